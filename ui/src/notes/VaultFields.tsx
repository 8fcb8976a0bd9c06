import { TextField } from "../controls/Field";
import { Notice } from "../controls/States";

export const NO_PASSWORDS = { current: "", next: "", repeated: "" };
export type Passwords = typeof NO_PASSWORDS;

interface VaultFieldsProps {
  passwords: Passwords;
  onChange: (passwords: Passwords) => void;
  askCurrent: boolean;
  askNew: boolean;
}

export function VaultFields({ passwords, onChange, askCurrent, askNew }: VaultFieldsProps) {
  const field = (key: keyof Passwords, label: string, first: boolean) => (
    <TextField
      password
      label={label}
      autofocus={first}
      value={passwords[key]}
      onChange={(value) => onChange({ ...passwords, [key]: value })}
    />
  );
  return (
    <>
      {askCurrent && field("current", "Mật khẩu két hiện tại", true)}
      {askNew && field("next", "Mật khẩu két mới", !askCurrent)}
      {askNew && field("repeated", "Nhập lại mật khẩu mới", false)}
    </>
  );
}

export function VaultWarning() {
  return (
    <Notice tone="warning">
      <b>Quên mật khẩu là mất nội dung</b>: không có cách nào khôi phục. Các bản sao lưu tạo trước khi khóa có thể vẫn
      chứa nội dung chưa mã hóa. Tiêu đề, thẻ và tệp đính kèm không được mã hóa.
    </Notice>
  );
}

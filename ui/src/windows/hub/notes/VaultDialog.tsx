import { useState } from "preact/hooks";
import { useQuery } from "../../../api/hooks";
import type { StickyNote } from "../../../api/notes";
import { setVaultPassword } from "../../../api/vault";
import { FormDialog, Loaded, Notice, Progress, Segmented, toast, toastError } from "../../../controls";
import { titleOf } from "../../../notes/store";
import { NO_PASSWORDS, VaultFields, VaultWarning } from "../../../notes/VaultFields";
import { changeVaultPassword, checkNewPassword, removeVaultPassword, vaultHasPassword } from "../../../notes/vault";

type Task = "create" | "change" | "remove";

const LABELS = { create: "Đặt mật khẩu", change: "Đổi mật khẩu", remove: "Gỡ mật khẩu" };
const CHOICES = (["change", "remove"] as const).map((value) => ({ value, label: LABELS[value] }));

function report(task: Task, unopened: StickyNote[]) {
  toast(`Đã ${LABELS[task].toLowerCase()} két`);
  if (unopened.length === 0) return;
  toastError(`Vẫn giữ mật khẩu riêng, vì được khóa bằng mật khẩu khác: ${unopened.map(titleOf).join(", ")}.`);
}

export function VaultDialog({ onClose }: { onClose: () => void }) {
  const hasPassword = useQuery(vaultHasPassword);
  const [choice, setChoice] = useState<"change" | "remove">("change");
  const [passwords, setPasswords] = useState(NO_PASSWORDS);
  const [progress, setProgress] = useState<number>();
  if (hasPassword.loading) return null;
  const task: Task = hasPassword.data ? choice : "create";

  async function submit() {
    const { current, next, repeated } = passwords;
    const onProgress = (done: number, total: number) => setProgress(done / total);
    if (task !== "remove") checkNewPassword(next, repeated);
    try {
      if (task === "create") await setVaultPassword(next, "");
      if (task === "change") report(task, await changeVaultPassword(current, next, onProgress));
      else report(task, task === "remove" ? await removeVaultPassword(current, onProgress) : []);
    } finally {
      setProgress(undefined);
    }
  }

  return (
    <FormDialog
      title="Két bảo mật"
      submitLabel={LABELS[task]}
      onSubmit={submit}
      onClose={() => progress === undefined && onClose()}
    >
      <Loaded query={hasPassword}>
        {(has) => (
          <>
            {has ? (
              <Segmented label="Việc cần làm" options={CHOICES} value={choice} onChange={setChoice} />
            ) : (
              <p class="muted">Ghi chú đã khóa được mã hóa và chỉ mở được bằng mật khẩu này.</p>
            )}
            <VaultFields passwords={passwords} onChange={setPasswords} askCurrent={has} askNew={task !== "remove"} />
            {task === "remove" ? (
              <Notice>Mọi ghi chú đã khóa sẽ được mở và lưu không mã hóa.</Notice>
            ) : (
              <VaultWarning />
            )}
            {progress !== undefined && <Progress label="Đang xử lý các ghi chú đã khóa" value={progress} />}
          </>
        )}
      </Loaded>
    </FormDialog>
  );
}

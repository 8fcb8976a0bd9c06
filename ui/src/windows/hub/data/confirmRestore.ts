import { confirm } from "../../../controls";

const nameOf = (path: string) => path.split(/[\\/]/).pop() ?? path;

/** Asks before a restore from this file, in the same words wherever the restore is started. */
export const confirmRestore = (path: string) =>
  confirm({
    title: "Khôi phục từ tệp này?",
    message: `Cài đặt và những mục có trong “${nameOf(path)}” sẽ ghi đè lên bản hiện tại. Các mục khác được giữ nguyên.`,
    action: "Khôi phục",
    danger: true,
  });

import { confirm } from "./Dialog";
import { attempt } from "./toast";

/** Asks, then deletes; a failure is shown as a toast. Answers whether the record is gone. */
export async function confirmDelete(kind: string, name: string, remove: () => Promise<unknown>, consequence = "") {
  const message = `“${name}” sẽ bị xóa vĩnh viễn. ${consequence}`;
  const agreed = await confirm({ title: `Xóa ${kind}?`, message, action: "Xóa", danger: true });
  return agreed && attempt(remove(), `Đã xóa ${kind}`);
}

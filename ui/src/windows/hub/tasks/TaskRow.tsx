import "../../../controls/Tick.css";
import { ExternalLink, Lightbulb, Trash2 } from "lucide-preact";
import { useState } from "preact/hooks";
import { openExternalUrl } from "../../../api/app";
import { deleteGoogleTask, type GoogleTaskItem, toggleGoogleTask } from "../../../api/google";
import { attempt, Badge, confirmDelete, IconButton, ListRow, Spinner } from "../../../controls";
import { today } from "../../../lib/clock";
import { formatDate, relativeDay } from "../../../lib/dates";
import { cx, details } from "../../../lib/text";
import { storedClient } from "../sync/activity";

export const isDone = (task: GoogleTaskItem) => task.status === "completed";

/** `owner` names the account where there are several. */
export function TaskRow({ task, owner }: { task: GoogleTaskItem; owner?: string }) {
  const { id, title, due_date: due, source_link: link } = task;
  const done = isDone(task);
  const [sending, setSending] = useState(false);

  // Google is asked first, so the tick changes only once it has agreed.
  async function toggle(event: Event) {
    event.preventDefault();
    if (sending) return;
    setSending(true);
    await attempt(toggleGoogleTask(id, !done, storedClient()));
    setSending(false);
  }

  const remove = () =>
    confirmDelete("công việc", title, () => deleteGoogleTask(id, storedClient()), "Trên Google Tasks cũng vậy.");

  return (
    <ListRow
      class={cx("task", done && "task-done")}
      leading={<input type="checkbox" class="tick" aria-label={`Đã xong: ${title}`} checked={done} onClick={toggle} />}
      title={title}
      subtitle={details(due && `Hạn ${formatDate(due)}`, task.task_list_title, owner, task.notes)}
    >
      {sending && <Spinner size={14} />}
      {task.is_from_keep && (
        <Badge tone="warning" icon={Lightbulb}>
          Keep
        </Badge>
      )}
      {due && !done && <Badge tone={due < today() ? "danger" : undefined}>{relativeDay(due, today())}</Badge>}
      {link && (
        <IconButton small icon={ExternalLink} label={`Mở ${link}`} onClick={() => attempt(openExternalUrl(link))} />
      )}
      <IconButton small icon={Trash2} label={`Xóa: ${title}`} onClick={remove} />
    </ListRow>
  );
}

import { CircleCheck, Upload } from "lucide-preact";
import { useEffect } from "preact/hooks";
import type { StartNotice } from "../../api/app";
import { useAction } from "../../api/hooks";
import { attempt, Button, Notice } from "../../controls";
import { dismiss, loadStartNotices, restoreFromNotice, startNotices } from "./unreadStartNotices";

// A notice tells each thing in a line of its own.
const lines = (notice: StartNotice, at: number) =>
  notice.text.split("\n").map((line, index) => <p key={`${at} ${index} ${line}`}>{line}</p>);

/** What opening the data did on its own, such as beginning anew after an empty file, until the user has read it. */
export function StartNotices() {
  useEffect(() => void loadStartNotices(), []);
  const { run, busy, error } = useAction();
  const notices = startNotices.value;
  if (!notices?.length) return null;
  return (
    <div class="start-notices">
      <Notice tone="warning">
        {notices.flatMap((notice, at) => [
          ...lines(notice, at),
          notice.restored && (
            <p key={`${at} restored`} class="start-notice-restored">
              <CircleCheck size={15} aria-hidden="true" />
              {notice.restored}
            </p>
          ),
        ])}
        <div class="start-notice-actions">
          {notices.map(
            (notice, at) =>
              notice.kept_backup &&
              !notice.restored && (
                <Button
                  key={at}
                  variant="primary"
                  icon={Upload}
                  busy={busy}
                  onClick={() => run(() => restoreFromNotice(at))}
                >
                  Khôi phục ngay
                </Button>
              ),
          )}
          <Button onClick={() => attempt(dismiss())}>Đã hiểu</Button>
        </div>
      </Notice>
      {error && <Notice tone="danger">{error}</Notice>}
    </div>
  );
}

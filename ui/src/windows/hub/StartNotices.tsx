import { useEffect } from "preact/hooks";
import { attempt, Button, Notice } from "../../controls";
import { dismiss, loadStartNotices, startNotices } from "./unreadStartNotices";

/** What opening the data did on its own, such as beginning anew after an empty file, until the user has read it. */
export function StartNotices() {
  useEffect(() => void loadStartNotices(), []);
  const notices = startNotices.value;
  if (!notices?.length) return null;
  return (
    <div class="start-notices">
      <Notice tone="warning">
        {/* A notice tells each thing in a line of its own. */}
        {notices
          .flatMap((text) => text.split("\n"))
          .map((line, index) => (
            <p key={`${index} ${line}`}>{line}</p>
          ))}
        <Button onClick={() => attempt(dismiss())}>Đã hiểu</Button>
      </Notice>
    </div>
  );
}

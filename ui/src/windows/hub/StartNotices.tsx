import { useState } from "preact/hooks";
import { getStartNotices } from "../../api/app";
import { useQuery } from "../../api/hooks";
import { Button, Notice } from "../../controls";

/** What opening the data did on its own at this start, such as beginning anew after an empty file. */
export function StartNotices() {
  const notices = useQuery(getStartNotices);
  const [read, setRead] = useState(false);
  if (read || !notices.data?.length) return null;
  return (
    <div class="start-notices">
      <Notice tone="warning">
        {notices.data.map((text) => (
          <p key={text}>{text}</p>
        ))}
        <Button onClick={() => setRead(true)}>Đã hiểu</Button>
      </Notice>
    </div>
  );
}

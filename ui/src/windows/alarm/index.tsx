import "../../theme/glass.css";
import "./alarm.css";
import { ChevronLeft, ChevronRight, X } from "lucide-preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { dragWindow } from "../../api/window";
import { IconButton } from "../../controls/Button";
import { useNow } from "../../lib/clock";
import { timeUntil } from "./describe";
import { dismiss, followReminders, reminders } from "./queue";
import { Reminder } from "./Reminder";

function TimeUntil(reminder: Parameters<typeof timeUntil>[0]) {
  return <p class="alarm-until">{timeUntil(reminder, useNow(60_000))}</p>;
}

export default function AlarmWindow() {
  useLayoutEffect(followReminders, []);
  const [page, setPage] = useState(0);
  const count = reminders.value.length;
  const index = Math.min(page, count - 1);
  const reminder = reminders.value[index];

  useLayoutEffect(() => setPage(Math.max(index, 0)), [index]);

  // No key but Esc answers a reminder: the window takes the focus while the user may be typing elsewhere.
  useLayoutEffect(() => {
    const dismissOnEscape = (event: KeyboardEvent) => event.key === "Escape" && reminder && dismiss(reminder);
    addEventListener("keydown", dismissOnEscape);
    return () => removeEventListener("keydown", dismissOnEscape);
  }, [reminder]);

  if (!reminder) return null;
  const turn = (step: number) => () => setPage((index + step + count) % count);

  return (
    <main class="alarm glass" aria-label="Nhắc nhở" onMouseDown={dragWindow}>
      <header>
        <TimeUntil {...reminder} />
        <span class="grow muted small ellipsis">
          {reminder.snoozed
            ? "Đã hoãn"
            : reminder.repeat_total > 1 && `Lần ${reminder.repeat_index}/${reminder.repeat_total}`}
        </span>
        {count > 1 && (
          <>
            <IconButton small icon={ChevronLeft} label="Nhắc nhở trước" onClick={turn(-1)} />
            <span class="mono small" aria-live="polite">
              {index + 1}/{count}
            </span>
            <IconButton small icon={ChevronRight} label="Nhắc nhở sau" onClick={turn(1)} />
          </>
        )}
        <IconButton small icon={X} label="Bỏ qua" onClick={(event) => event.detail < 2 && dismiss(reminder)} />
      </header>
      <Reminder key={`${reminder.event_id}@${reminder.occurrence_date}`} reminder={reminder} />
    </main>
  );
}

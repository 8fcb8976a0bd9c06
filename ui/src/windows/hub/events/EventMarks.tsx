import { Bell, Lock, Moon, Paperclip } from "lucide-preact";
import type { CalendarEvent } from "../../../api/events";
import { Badge } from "../../../controls";

type Marked = Pick<CalendarEvent, "calendar_type" | "alert_enabled" | "is_locked" | "attachments">;

export function EventMarks({ event }: { event: Marked }) {
  const marks = [
    { shown: event.attachments.length > 0, Icon: Paperclip, label: "Có tệp đính kèm" },
    { shown: event.is_locked, Icon: Lock, label: "Đã khóa" },
    { shown: event.alert_enabled, Icon: Bell, label: "Có nhắc nhở" },
  ].filter((mark) => mark.shown);
  return (
    <span class="row muted">
      {event.calendar_type === "lunar" && (
        <Badge tone="warning" icon={Moon}>
          Âm lịch
        </Badge>
      )}
      {marks.map(({ Icon, label }) => (
        <span key={label} class="row" role="img" aria-label={label} data-tip={label}>
          <Icon size={14} />
        </span>
      ))}
    </span>
  );
}

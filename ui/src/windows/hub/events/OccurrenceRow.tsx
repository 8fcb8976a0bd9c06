import "./events.css";
import { Check, Video } from "lucide-preact";
import { openExternalUrl } from "../../../api/app";
import { type EventOccurrence, toggleOccurrenceDone } from "../../../api/events";
import { attempt, EventIcon, IconButton, ListRow } from "../../../controls";
import { timeLabel } from "../../../lib/days";
import { cx, details } from "../../../lib/text";
import { EventMarks } from "./EventMarks";
import { editEventById } from "./editing";
import { describeRecurrence } from "./model";

export const occurrenceKey = (occurrence: EventOccurrence) => `${occurrence.occurrence_date} ${occurrence.event_id}`;

export function OccurrenceRow({ occurrence, compact }: { occurrence: EventOccurrence; compact?: boolean }) {
  const { event_id, occurrence_date, title, is_done, meeting_url } = occurrence;
  const repeats = !compact && occurrence.recurrence_type !== "once";
  return (
    <ListRow
      class={cx("occurrence", is_done && "occurrence-done", compact && "occurrence-compact")}
      leading={<EventIcon iconKey={occurrence.icon_key} color={occurrence.color} size={compact ? 30 : 34} />}
      title={title}
      subtitle={details(timeLabel(occurrence), repeats && describeRecurrence(occurrence), occurrence.location)}
      onOpen={() => editEventById(event_id)}
    >
      {!compact && <EventMarks event={occurrence} />}
      {meeting_url && (
        <IconButton
          small
          icon={Video}
          label={`Vào họp: ${meeting_url}`}
          onClick={() => attempt(openExternalUrl(meeting_url))}
        />
      )}
      <button
        type="button"
        role="checkbox"
        class="done-mark"
        aria-checked={is_done}
        aria-label={`Đã xong: ${title}`}
        data-tip={is_done ? "Bỏ đánh dấu đã xong" : "Đánh dấu đã xong"}
        onClick={() => attempt(toggleOccurrenceDone(event_id, occurrence_date, !is_done))}
      >
        <Check size={13} strokeWidth={3} />
      </button>
    </ListRow>
  );
}

import { CalendarDays, Plus, Trash2 } from "lucide-preact";
import { type CalendarEvent, listEvents } from "../../../api/events";
import { useQuery } from "../../../api/hooks";
import { Button, EmptyState, EventIcon, IconButton, ListRow, Loaded, SearchedList } from "../../../controls";
import { today } from "../../../lib/clock";
import { formatDate } from "../../../lib/dates";
import { timeLabel } from "../../../lib/days";
import { details } from "../../../lib/text";
import { EventMarks } from "./EventMarks";
import { addEvent, askToDeleteEvent, editEvent } from "./editing";
import { describeRecurrence } from "./model";

const textOf = (event: CalendarEvent) =>
  `${event.title} ${event.location} ${event.description} ${formatDate(event.start_date)}`;

function EventRow({ event }: { event: CalendarEvent }) {
  const repeats = event.recurrence_type !== "once";
  return (
    <ListRow
      leading={<EventIcon iconKey={event.icon_key} color={event.color} />}
      title={event.title}
      subtitle={details(
        formatDate(event.start_date),
        timeLabel(event),
        repeats && describeRecurrence(event),
        event.location,
      )}
      onOpen={() => editEvent(event)}
    >
      <EventMarks event={event} />
      <IconButton icon={Trash2} label={`Xóa ${event.title}`} onClick={() => askToDeleteEvent(event)} />
    </ListRow>
  );
}

export function AllEvents({ query, onClear }: { query: string; onClear: () => void }) {
  // The core lists them by date and time, as a reader of the list expects them.
  const events = useQuery(listEvents, [], ["events-changed"]);
  const empty = (
    <EmptyState icon={CalendarDays} text="Bạn chưa có sự kiện nào.">
      <Button icon={Plus} onClick={() => addEvent(today())}>
        Tạo sự kiện
      </Button>
    </EmptyState>
  );
  return (
    <Loaded query={events}>
      {(events) => (
        <SearchedList label="Tất cả sự kiện" items={events} {...{ query, onClear, textOf, empty }}>
          {(event) => <EventRow event={event} />}
        </SearchedList>
      )}
    </Loaded>
  );
}

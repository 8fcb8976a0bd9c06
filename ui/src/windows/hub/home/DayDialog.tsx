import { CalendarDays, Plus } from "lucide-preact";
import type { EventOccurrence } from "../../../api/events";
import { Button, Dialog, EmptyState, LIST_ROW_HEIGHT, VirtualList } from "../../../controls";
import { formatLongDate } from "../../../lib/dates";
import { addEvent } from "../events/editing";
import { OccurrenceRow, occurrenceKey } from "../events/OccurrenceRow";

const ROWS_IN_VIEW = 6.5;

/** All of a day's events, however many there are. */
export function DayDialog({ date, events, onClose }: { date: string; events: EventOccurrence[]; onClose: () => void }) {
  const add = (
    <Button variant="primary" icon={Plus} autofocus onClick={() => addEvent(date)}>
      Thêm sự kiện
    </Button>
  );
  return (
    <Dialog title={formatLongDate(date)} width={520} onClose={onClose} footer={add}>
      {events.length === 0 ? (
        <EmptyState icon={CalendarDays} text="Ngày này chưa có sự kiện nào." />
      ) : (
        <div
          class="day-events stack"
          style={{ height: `${Math.min(events.length, ROWS_IN_VIEW) * LIST_ROW_HEIGHT}px` }}
        >
          <VirtualList label="Sự kiện trong ngày" items={events} keyOf={occurrenceKey}>
            {(occurrence) => <OccurrenceRow occurrence={occurrence} />}
          </VirtualList>
        </div>
      )}
    </Dialog>
  );
}

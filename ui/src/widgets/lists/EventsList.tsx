import "./lists.css";
import { CalendarCheck, CalendarClock, Plus } from "lucide-preact";
import { useMemo } from "preact/hooks";
import { type EventOccurrence, toggleOccurrenceDone } from "../../api/events";
import { IconButton } from "../../controls/Button";
import { attempt } from "../../controls/toast";
import { VirtualList } from "../../controls/VirtualList";
import { today } from "../../lib/clock";
import { channels } from "../../lib/color";
import { addDays } from "../../lib/dates";
import { whenLabel } from "../../lib/days";
import { cx, details } from "../../lib/text";
import { useOccurrences } from "../../lib/useDays";
import { EVENTS_OPTIONS, readOptions } from "../options";
import { showInHub, Unanswered, WidgetHeader, WidgetMessage } from "../parts";
import type { WidgetProps } from "../types";

function EventRow({ event }: { event: EventOccurrence }) {
  const { event_id, occurrence_date, title, is_done } = event;
  return (
    <div class={cx("widget-row", is_done && "widget-row-done")}>
      <input
        type="checkbox"
        class="tick"
        style={{ "--tint": channels(event.color) }}
        aria-label={`Đã xong: ${title}`}
        checked={is_done}
        onClick={(click) => {
          // The mark shows what is stored, so it waits for the core.
          click.preventDefault();
          void attempt(toggleOccurrenceDone(event_id, occurrence_date, !is_done));
        }}
      />
      <button type="button" data-tip={title} onClick={() => showInHub(`home?date=${occurrence_date}`)}>
        <b class="ellipsis">{title}</b>
        <small class="ellipsis">
          {details(whenLabel(event, today()), event.calendar_type === "lunar" && event.lunar_label, event.location)}
        </small>
      </button>
    </div>
  );
}

export function EventsList({ settings }: WidgetProps) {
  const { days_ahead, hide_done } = readOptions(settings, EVENTS_OPTIONS);
  const days = Math.min(Math.max(Math.round(days_ahead), 1), 365);
  const query = useOccurrences(today(), addDays(today(), days - 1));
  const events = useMemo(
    () => query.data && [...query.data.values()].flat().filter((event) => !(hide_done && event.is_done)),
    [query.data, hide_done],
  );
  const add = () => showInHub("events?date=");

  return (
    <>
      <WidgetHeader icon={CalendarClock} title="Sắp tới">
        <IconButton icon={Plus} label="Sự kiện mới" onClick={add} />
      </WidgetHeader>
      {!events || query.error ? (
        <Unanswered query={query} />
      ) : events.length === 0 ? (
        <WidgetMessage
          icon={CalendarCheck}
          text={days === 1 ? "Hôm nay không có sự kiện nào." : `Không có sự kiện nào trong ${days} ngày tới.`}
          action="Thêm sự kiện"
          onAction={add}
        />
      ) : (
        <VirtualList
          label="Sự kiện sắp tới"
          items={events}
          rowHeight={45}
          keyOf={(event) => `${event.event_id}@${event.occurrence_date}`}
        >
          {(event) => <EventRow event={event} />}
        </VirtualList>
      )}
    </>
  );
}

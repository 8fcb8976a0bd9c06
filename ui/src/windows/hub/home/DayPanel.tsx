import "./day-panel.css";
import { PartyPopper } from "lucide-preact";
import type { EventOccurrence } from "../../../api/events";
import { Badge, Button } from "../../../controls";
import { today } from "../../../lib/clock";
import { formatMonth, relativeDay, splitIso, weekdayName, weekdayOf } from "../../../lib/dates";
import { type Day, lunarDayName } from "../../../lib/days";
import { cx } from "../../../lib/text";
import { OccurrenceRow } from "../events/OccurrenceRow";
import { Almanac } from "./Almanac";

const EVENTS_SHOWN = 3;

interface DayPanelProps {
  date: string;
  day?: Day;
  events: EventOccurrence[];
  onOpen: () => void;
}

export function DayPanel({ date, day, events, onOpen }: DayPanelProps) {
  return (
    <aside class="day-panel card" aria-label="Ngày đang chọn">
      <header class={cx("day-leaf", (weekdayOf(date) === 0 || day?.dayOff) && "day-leaf-off")}>
        <b>{splitIso(date).day}</b>
        <div class="grow">
          <h2>{weekdayName(date)}</h2>
          <p class="muted">{formatMonth(date)}</p>
        </div>
        <Badge tone={date === today() ? "accent" : undefined}>{relativeDay(date, today())}</Badge>
        <p class="day-leaf-lunar">
          {day && (
            <>
              <strong>{lunarDayName(day.info)}</strong> năm {day.info.can_chi_year}
            </>
          )}
        </p>
      </header>
      <div class="day-details" tabIndex={0} role="group" aria-label="Chi tiết ngày">
        {day?.holidays.map((holiday) => (
          <p key={holiday.id} class="day-holiday-line">
            <PartyPopper size={15} />
            <span class="grow">{holiday.name}</span>
            {day.dayOff && holiday === day.holidays[0] && <Badge tone="danger">Nghỉ lễ</Badge>}
          </p>
        ))}
        {events.length > 0 && (
          <section>
            <h3>Sự kiện</h3>
            {events.slice(0, EVENTS_SHOWN).map((occurrence) => (
              <OccurrenceRow key={occurrence.event_id} occurrence={occurrence} compact />
            ))}
            {events.length > EVENTS_SHOWN && (
              <Button small onClick={onOpen}>
                Xem cả {events.length} sự kiện
              </Button>
            )}
          </section>
        )}
        {day && <Almanac day={day} />}
      </div>
    </aside>
  );
}

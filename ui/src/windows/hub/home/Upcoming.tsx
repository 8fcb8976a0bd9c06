import { listOccurrences } from "../../../api/events";
import { useQuery } from "../../../api/hooks";
import { EventIcon, HolidayIcon, Notice } from "../../../controls";
import { today } from "../../../lib/clock";
import { addDays, daysBetween, formatDayMonth, relativeDay } from "../../../lib/dates";
import { details } from "../../../lib/text";
import { loadDays } from "../../../lib/useDays";
import { upcomingItems } from "./upcomingItems";

const SHOWN = 3;
// A full calendar has enough in the next days, and two months of it would be slow to fetch.
const HORIZONS = [1, 7, 60];

async function loadUpcoming(from: string) {
  let items: ReturnType<typeof upcomingItems> = [];
  for (const horizon of HORIZONS) {
    const to = addDays(from, horizon);
    const [occurrences, days] = await Promise.all([listOccurrences(from, to), loadDays(from, to)]);
    items = upcomingItems(occurrences, [...days.values()]);
    if (items.length >= SHOWN) break;
  }
  return items.slice(0, SHOWN);
}

export function Upcoming({ onSelect }: { onSelect: (date: string) => void }) {
  const from = today();
  const { data: items, error } = useQuery(() => loadUpcoming(from), [from], ["events-changed", "holidays-changed"]);
  return (
    <section class="upcoming" aria-label="Sắp tới">
      <header class="row">
        <h2 class="grow">Sắp tới</h2>
        <span>
          <i class="good-day-mark" /> Ngày hoàng đạo
        </span>
      </header>
      {error && <Notice tone="danger">{error}</Notice>}
      {items?.length === 0 && <p class="muted">Hai tháng tới chưa có sự kiện hay ngày lễ nào.</p>}
      <ul>
        {items?.map(({ date, title, color, event }) => (
          <li>
            <button type="button" class="card" data-tip={title} onClick={() => onSelect(date)}>
              {event ? <EventIcon iconKey={event.icon_key} color={color} /> : <HolidayIcon color={color} />}
              <span class="list-row-text">
                <span class="list-row-title ellipsis">{title}</span>
                <span class="muted small ellipsis">
                  {details(
                    relativeDay(date, from),
                    daysBetween(from, date) > 1 ? formatDayMonth(date) : event && !event.is_all_day && event.event_time,
                  )}
                </span>
              </span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

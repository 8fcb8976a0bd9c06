import "./calendar.css";
import { RotateCcw } from "lucide-preact";
import { IconButton } from "../../controls/Button";
import { MonthGrid } from "../../controls/MonthGrid";
import { MonthNav } from "../../controls/MonthNav";
import { today } from "../../lib/clock";
import { lunarDayName } from "../../lib/days";
import { details } from "../../lib/text";
import { useMonth } from "../../lib/useDays";
import { showInHub, Unanswered } from "../parts";
import { useChosenDay } from "./useChosenDay";

export function MonthWidget() {
  const [date, choose] = useChosenDay();
  const month = useMonth(date);
  const day = month.days?.get(date);
  const happenings = [
    ...(month.events?.get(date) ?? []).map((event) => event.title),
    ...(day?.holidays ?? []).map((holiday) => holiday.name),
  ];
  const caption = day && details(lunarDayName(day.info), happenings.join(", ") || `năm ${day.info.can_chi_year}`);

  return (
    <>
      <header class="widget-header month-widget-header">
        <MonthNav class="grow" date={date} onChange={choose} />
      </header>
      {month.error ? (
        <Unanswered query={month} />
      ) : (
        <div class="month-widget">
          <MonthGrid
            compact
            {...month}
            selected={date}
            onSelect={choose}
            onOpen={(day) => showInHub(`home?date=${day}`)}
          />
          <footer>
            <p class="grow ellipsis" data-tip={caption}>
              {caption}
            </p>
            {date !== today() && <IconButton icon={RotateCcw} label="Về hôm nay" onClick={() => choose(today())} />}
          </footer>
        </div>
      )}
    </>
  );
}

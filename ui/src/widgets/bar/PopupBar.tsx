import "./PopupBar.css";
import { CalendarPlus, LayoutGrid, SquarePen } from "lucide-preact";
import { openTrayMenu } from "../../api/app";
import { IconButton } from "../../controls/Button";
import { attempt } from "../../controls/toast";
import { today } from "../../lib/clock";
import { formatDayMonth, WEEK, weekdayOf } from "../../lib/dates";
import { lunarDayMonth } from "../../lib/days";
import { useToday } from "../../lib/useToday";
import { openNewNote } from "../../notes/store";
import { showInHub } from "../parts";

export function PopupBar() {
  const day = useToday();
  const weekday = WEEK.find(({ number }) => number === weekdayOf(today()) + 1);
  return (
    <div class="bar">
      <p class="bar-dates">
        <b>
          {weekday?.short} {formatDayMonth(today())}
        </b>{" "}
        {day && <span>{lunarDayMonth(day.info)} ÂL</span>}
      </p>
      <IconButton icon={CalendarPlus} label="Sự kiện mới" onClick={() => showInHub("events?date=")} />
      <IconButton icon={SquarePen} label="Ghi chú mới" onClick={() => attempt(openNewNote())} />
      <IconButton icon={LayoutGrid} label="Bảng nhanh" onClick={() => attempt(openTrayMenu())} />
    </div>
  );
}

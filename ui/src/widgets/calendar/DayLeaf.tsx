import "./calendar.css";
import { ChevronLeft, ChevronRight, RotateCcw } from "lucide-preact";
import type { LunarDayInfo } from "../../api/lunar";
import { IconButton } from "../../controls/Button";
import { today } from "../../lib/clock";
import { addDays, clampDate, formatMonth } from "../../lib/dates";
import { type Day, lunarDayName, splitHour } from "../../lib/days";
import { cx, details } from "../../lib/text";
import { useDays } from "../../lib/useDays";
import { showInHub, Unanswered } from "../parts";
import { useChosenDay } from "./useChosenDay";

function Solar({ day }: { day: Day }) {
  const { info, holidays } = day;
  const names = holidays.map((holiday) => holiday.name).join(" · ");
  return (
    <div class={cx("leaf-solar", (day.dayOff || info.day_of_week === 0) && "leaf-day-off")}>
      <button
        type="button"
        class="leaf-number"
        data-tip="Xem ngày này"
        onClick={() => showInHub(`home?date=${day.date}`)}
      >
        {info.solar_day}
      </button>
      <p class="leaf-weekday">{info.day_of_week_vi}</p>
      <p class={cx("leaf-occasion ellipsis", !names && "muted")} data-tip={names}>
        {names || `Tuần ${info.week_of_year}`}
      </p>
    </div>
  );
}

function Works({ name, works, tone }: { name: string; works: string[]; tone: string }) {
  const text = works.join(", ") || "Không có";
  return (
    <div class="leaf-works">
      <b class={`tone-${tone}`}>{name}</b>
      <p class="clamp" data-tip={text}>
        {text}
      </p>
    </div>
  );
}

function Almanac({ info }: { info: LunarDayInfo }) {
  const canChi = { Ngày: info.can_chi_day, Tháng: info.can_chi_month, Năm: info.can_chi_year };
  return (
    <div class="leaf-almanac">
      <div class="leaf-lunar">
        <h2>{lunarDayName(info)}</h2>
        <p class={info.hoang_dao_day ? "leaf-good" : "muted"}>
          {info.hoang_dao_day && <i class="good-day-mark" />}
          {details(info.hoang_dao_day ? "Hoàng đạo" : "Hắc đạo", info.hoang_dao_star.replace(/ H\S+ [Đđ]ạo$/, ""))}
        </p>
      </div>
      <dl class="leaf-can-chi">
        {Object.entries(canChi).map(([name, value]) => (
          <div key={name}>
            <dt>{name}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <p class="leaf-facts ellipsis" data-tip={info.ngu_hanh_nap_am}>
        {details(`Tiết ${info.tiet_khi}`, info.truc_name, info.ngu_hanh_nap_am.replace(/ \(.*/, ""))}
      </p>
      <section aria-label="Giờ hoàng đạo">
        <h3>Giờ hoàng đạo</h3>
        <ul class="leaf-hours">
          {info.hoang_dao_hours.map(splitHour).map(({ name, span }) => (
            <li key={name}>
              <b>{name}</b> <span>{span}</span>
            </li>
          ))}
        </ul>
      </section>
      <Works name="Nên" tone="good" works={info.good_works} />
      <Works name="Kỵ" tone="danger" works={info.bad_works} />
    </div>
  );
}

/** A leaf of a tear-off calendar: the solar day above the perforation, the almanac below it. */
export function DayLeaf() {
  const [date, choose] = useChosenDay();
  const query = useDays(date, date);
  // While the next leaf loads, the last one stays.
  const [day] = query.data?.values() ?? [];
  const turn = (days: number) => () => choose(clampDate(addDays(date, days)));

  return (
    <>
      <header class="widget-header">
        <h1 class="grow ellipsis leaf-month">{formatMonth(day?.date ?? date)}</h1>
        {date !== today() && <IconButton icon={RotateCcw} label="Về hôm nay" onClick={() => choose(today())} />}
        <IconButton icon={ChevronLeft} label="Ngày trước" onClick={turn(-1)} />
        <IconButton icon={ChevronRight} label="Ngày sau" onClick={turn(1)} />
      </header>
      {day && !query.error ? (
        <>
          <Solar day={day} />
          <Almanac info={day.info} />
        </>
      ) : (
        <Unanswered query={query} />
      )}
    </>
  );
}

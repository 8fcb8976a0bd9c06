import "../../theme/glass.css";
import "./tray-menu.css";
import { CalendarDays, CalendarPlus, Power, SquarePen } from "lucide-preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { openHubSection, quitApp } from "../../api/app";
import { useEvent } from "../../api/hooks";
import { thisWindow } from "../../api/window";
import { Button, IconButton } from "../../controls/Button";
import { attempt } from "../../controls/toast";
import { today } from "../../lib/clock";
import { channels } from "../../lib/color";
import { addDays, formatLongDate, timeOf } from "../../lib/dates";
import { lunarDayName, whenLabel } from "../../lib/days";
import { details } from "../../lib/text";
import { useOccurrences } from "../../lib/useDays";
import { useToday } from "../../lib/useToday";
import { openNewNote } from "../../notes/store";
import { WallpaperSwitch, WidgetSwitches } from "./Switches";

const DAYS_AHEAD = 30;
const EVENTS_SHOWN = 3;

const leaveFor = async (work: Promise<unknown>) => (await attempt(work)) && thisWindow.hide();
const showInHub = (place: string) => leaveFor(openHubSection(place));

function NextEvents({ now }: { now: Date }) {
  const { data, error, loading } = useOccurrences(today(), addDays(today(), DAYS_AHEAD));
  const next = [...(data?.values() ?? [])]
    .flat()
    .filter(({ is_done, is_all_day, occurrence_date, event_time }) => {
      const past = occurrence_date === today() && !is_all_day && event_time !== "" && event_time < timeOf(now);
      return !is_done && !past;
    })
    .slice(0, EVENTS_SHOWN);

  return (
    <section class="tray-events" aria-label="Sắp tới">
      {next.map((event) => (
        <button
          key={`${event.event_id}@${event.occurrence_date}`}
          type="button"
          style={{ "--tint": channels(event.color) }}
          onClick={() => showInHub(`home?date=${event.occurrence_date}`)}
        >
          <b class="ellipsis">{event.title}</b>
          <small class="ellipsis">{whenLabel(event, today())}</small>
        </button>
      ))}
      {next.length === 0 && !loading && (
        <p class="muted small">{error ?? `Không có sự kiện nào trong ${DAYS_AHEAD} ngày tới.`}</p>
      )}
    </section>
  );
}

export default function TrayMenuWindow() {
  const day = useToday();
  const [openedAt, setOpenedAt] = useState(() => new Date());
  useEvent("tray-menu-opened", () => {
    setOpenedAt(new Date());
    // The window is only hidden between uses, and would come back with the last button still focused.
    (document.activeElement as HTMLElement | null)?.blur();
  });

  useLayoutEffect(() => {
    const hideOnEscape = (event: KeyboardEvent) => event.key === "Escape" && thisWindow.hide();
    addEventListener("keydown", hideOnEscape);
    return () => removeEventListener("keydown", hideOnEscape);
  }, []);

  return (
    <main class="tray glass" aria-label="Bảng nhanh">
      <header>
        <h1>{formatLongDate(today())}</h1>
        <p class="ellipsis small">{day && details(lunarDayName(day.info), `năm ${day.info.can_chi_year}`)}</p>
      </header>
      <NextEvents now={openedAt} />
      <div class="columns">
        <Button small icon={CalendarPlus} onClick={() => showInHub("events?date=")}>
          Sự kiện mới
        </Button>
        <Button small icon={SquarePen} onClick={() => leaveFor(openNewNote())}>
          Ghi chú mới
        </Button>
      </div>
      <WidgetSwitches onConfigure={() => showInHub("widgets")} />
      <WallpaperSwitch onChoose={() => showInHub("wallpaper")} />
      <footer class="row">
        <Button variant="primary" class="grow" icon={CalendarDays} onClick={() => showInHub("home")}>
          Mở Orvane Pro
        </Button>
        <IconButton icon={Power} label="Thoát Orvane Pro" onClick={() => attempt(quitApp())} />
      </footer>
    </main>
  );
}

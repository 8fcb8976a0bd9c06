import "./home.css";
import { Plus } from "lucide-preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { Button, Card, ErrorState, MonthGrid, MonthNav } from "../../../controls";
import { today } from "../../../lib/clock";
import { useMonth } from "../../../lib/useDays";
import { addEvent } from "../events/editing";
import { dateParam, type SectionProps } from "../route";
import { DayDialog } from "./DayDialog";
import { DayPanel } from "./DayPanel";
import { Upcoming } from "./Upcoming";

export function Home({ params }: SectionProps) {
  // Until the user chooses a day the page stays on today, also past midnight.
  const [chosen, setChosen] = useState(dateParam(params));
  const [dayOpen, setDayOpen] = useState(false);
  useLayoutEffect(() => setChosen(dateParam(params)), [params]);

  const date = chosen ?? today();
  const choose = (next: string) => setChosen(next === today() ? undefined : next);
  const month = useMonth(date);
  const events = month.events?.get(date) ?? [];

  return (
    <div class="home">
      <h1 class="visually-hidden">Lịch tháng</h1>
      <header class="home-header row">
        <MonthNav date={date} onChange={choose} />
        <Button onClick={() => choose(today())}>Hôm nay</Button>
        <Button variant="primary" icon={Plus} onClick={() => addEvent(date)}>
          Thêm sự kiện
        </Button>
      </header>
      <Card flush class="home-month">
        {month.error ? (
          <ErrorState error={month.error} onRetry={month.reload} />
        ) : (
          <MonthGrid selected={date} onSelect={choose} onOpen={() => setDayOpen(true)} {...month} />
        )}
      </Card>
      <DayPanel date={date} day={month.days?.get(date)} events={events} onOpen={() => setDayOpen(true)} />
      <Upcoming onSelect={choose} />
      {dayOpen && <DayDialog date={date} events={events} onClose={() => setDayOpen(false)} />}
    </div>
  );
}

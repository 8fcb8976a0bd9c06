import { Plus } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { Button, Card, MonthNav, SearchBox, Section, Segmented } from "../../../controls";
import { today } from "../../../lib/clock";
import { dateParam, type SectionProps } from "../route";
import { Agenda } from "./Agenda";
import { AllEvents } from "./AllEvents";
import { addEvent, editEventById } from "./editing";

const VIEWS = [
  { value: "days", label: "Theo ngày" },
  { value: "all", label: "Tất cả" },
];

export function Events({ params }: SectionProps) {
  const [view, setView] = useState("days");
  const [query, setQuery] = useState("");
  const [date, setDate] = useState(today());

  useEffect(() => {
    const id = params.get("id");
    if (id) return editEventById(id);
    if (!params.has("date")) return;
    const asked = dateParam(params) ?? today();
    setDate(asked);
    addEvent(asked);
  }, [params]);

  const byDay = view === "days" && !query;
  function changeView(next: string) {
    setView(next);
    setQuery("");
  }

  return (
    <Section
      fill
      title="Sự kiện"
      subtitle="Lịch hẹn, ngày giỗ, sinh nhật và những việc cần nhắc"
      actions={
        <Button variant="primary" icon={Plus} onClick={() => addEvent(byDay ? date : today())}>
          Thêm sự kiện
        </Button>
      }
    >
      <div class="toolbar">
        <Segmented label="Cách xem" options={VIEWS} value={byDay ? "days" : "all"} onChange={changeView} />
        {byDay && <MonthNav date={date} onChange={setDate} />}
        <SearchBox label="Tìm sự kiện" value={query} onChange={setQuery} />
      </div>
      <Card flush>{byDay ? <Agenda date={date} /> : <AllEvents query={query} onClear={() => setQuery("")} />}</Card>
    </Section>
  );
}

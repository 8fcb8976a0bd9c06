import { useState } from "preact/hooks";
import { Card, MonthGrid, MonthNav, Section } from "../../../controls";
import { today } from "../../../lib/clock";
import { useMonth } from "../../../lib/useDays";

export function Home() {
  const [date, setDate] = useState(today());
  return (
    <Section fill title="Lịch tháng" actions={<MonthNav date={date} onChange={setDate} />}>
      <Card flush>
        <MonthGrid selected={date} onSelect={setDate} {...useMonth(date)} />
      </Card>
    </Section>
  );
}

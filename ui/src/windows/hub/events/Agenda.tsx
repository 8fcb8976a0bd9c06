import { CalendarDays, Plus } from "lucide-preact";
import { useMemo } from "preact/hooks";
import type { EventOccurrence } from "../../../api/events";
import { Badge, Button, EmptyState, LIST_ROW_HEIGHT, Loaded, VirtualList } from "../../../controls";
import { today } from "../../../lib/clock";
import { addDays, addMonths, firstOfMonth, formatLongDate, formatMonth } from "../../../lib/dates";
import { useOccurrences } from "../../../lib/useDays";
import { addEvent } from "./editing";
import { OccurrenceRow, occurrenceKey } from "./OccurrenceRow";

type Row = EventOccurrence | { date: string; lunar?: string };

const HEADING_HEIGHT = 38;

function Days({ days }: { days: Map<string, EventOccurrence[]> }) {
  const rows = useMemo(
    () => [...days].flatMap(([date, list]): Row[] => [{ date, lunar: list[0]?.lunar_label }, ...list]),
    [days],
  );
  const [first = ""] = days.keys();
  return (
    <VirtualList
      label="Sự kiện theo ngày"
      items={rows}
      keyOf={(row) => ("date" in row ? row.date : occurrenceKey(row))}
      rowHeight={(row) => ("date" in row ? HEADING_HEIGHT : LIST_ROW_HEIGHT)}
      resetKey={firstOfMonth(first)}
      startAt={Math.max(
        0,
        rows.findIndex((row) => "date" in row && row.date >= today()),
      )}
    >
      {(row) =>
        "date" in row ? (
          <h2 class="agenda-day row">
            {formatLongDate(row.date)}
            <span class="muted small">{row.lunar}</span>
            {row.date === today() && <Badge tone="accent">Hôm nay</Badge>}
          </h2>
        ) : (
          <OccurrenceRow occurrence={row} />
        )
      }
    </VirtualList>
  );
}

/** The occurrences of the month of `date`, under their days. */
export function Agenda({ date }: { date: string }) {
  const first = firstOfMonth(date);
  return (
    <Loaded query={useOccurrences(first, addDays(addMonths(first, 1), -1))}>
      {(days) =>
        days.size > 0 ? (
          <Days days={days} />
        ) : (
          <EmptyState icon={CalendarDays} text={`${formatMonth(date)} chưa có sự kiện nào.`}>
            <Button icon={Plus} onClick={() => addEvent(date)}>
              Tạo sự kiện
            </Button>
          </EmptyState>
        )
      }
    </Loaded>
  );
}

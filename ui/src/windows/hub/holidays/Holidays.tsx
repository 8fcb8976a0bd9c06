import { PartyPopper, Plus } from "lucide-preact";
import { useMemo, useState } from "preact/hooks";
import { type HolidayItem, listHolidays } from "../../../api/holidays";
import { useQuery } from "../../../api/hooks";
import {
  Badge,
  Button,
  Card,
  EmptyState,
  HolidayIcon,
  ListRow,
  Loaded,
  SearchBox,
  SearchedList,
  Section,
  Segmented,
} from "../../../controls";
import { today } from "../../../lib/clock";
import { addDays, formatLongDate, relativeDay } from "../../../lib/dates";
import { isVietnamese } from "../../../lib/days";
import { details } from "../../../lib/text";
import { loadDays } from "../../../lib/useDays";
import { BLANK_HOLIDAY, formatMonthDay, HolidayEditor } from "./HolidayEditor";

interface Entry {
  id: string;
  holiday: HolidayItem;
  /** Absent for a day that does not come within the year, such as 29 February. */
  next?: string;
}

const FILTERS: { value: string; label: string; keeps: (holiday: HolidayItem) => boolean }[] = [
  { value: "all", label: "Tất cả", keeps: () => true },
  { value: "off", label: "Được nghỉ", keeps: (holiday) => holiday.is_day_off && isVietnamese(holiday) },
  { value: "lunar", label: "Âm lịch", keeps: (holiday) => holiday.calendar_type === "lunar" },
  { value: "en", label: "Quốc tế", keeps: (holiday) => !isVietnamese(holiday) },
];

const LONGEST_LUNAR_YEAR = 385;

/** Every holiday, the next to come first. */
async function loadEntries(from: string) {
  const [holidays, days] = await Promise.all([listHolidays(), loadDays(from, addDays(from, LONGEST_LUNAR_YEAR))]);
  const dated = [...days.values()].flatMap((day) => day.holidays.map((holiday) => ({ holiday, next: day.date })));
  const entries = new Map<string, Entry>();
  for (const entry of [...dated, ...holidays.map((holiday) => ({ holiday }))]) {
    const { id } = entry.holiday;
    if (!entries.has(id)) entries.set(id, { id, ...entry });
  }
  return [...entries.values()];
}

const dayOf = (holiday: HolidayItem) =>
  `${formatMonthDay(holiday.date_str)} ${holiday.calendar_type === "lunar" ? "âm lịch" : "dương lịch"}`;
const textOf = ({ holiday }: Entry) => `${holiday.name} ${dayOf(holiday)}`;

function HolidayRow({ holiday, next, onOpen }: Entry & { onOpen: () => void }) {
  return (
    <ListRow
      leading={<HolidayIcon color={holiday.color} festival={holiday.is_festival} />}
      title={holiday.name}
      subtitle={details(next && formatLongDate(next), (!next || holiday.calendar_type === "lunar") && dayOf(holiday))}
      onOpen={onOpen}
    >
      {holiday.is_custom && <Badge tone="accent">Của bạn</Badge>}
      {isVietnamese(holiday) ? holiday.is_day_off && <Badge tone="danger">Nghỉ lễ</Badge> : <Badge>Quốc tế</Badge>}
      <span class="list-row-end muted small">{next && relativeDay(next, today())}</span>
    </ListRow>
  );
}

export function Holidays() {
  const from = today();
  const entries = useQuery(() => loadEntries(from), [from], ["holidays-changed"]);
  const [filter, setFilter] = useState("all");
  const [query, setQuery] = useState("");
  const [edited, setEdited] = useState<HolidayItem | null>(null);
  const keeps = FILTERS.find((option) => option.value === filter)?.keeps;
  const shown = useMemo(() => entries.data?.filter((entry) => keeps?.(entry.holiday)) ?? [], [entries.data, keeps]);

  const empty = (
    <EmptyState icon={PartyPopper} text="Chưa có ngày lễ nào ở đây.">
      <Button icon={Plus} onClick={() => setEdited(BLANK_HOLIDAY)}>
        Tạo ngày lễ
      </Button>
    </EmptyState>
  );

  return (
    <Section
      fill
      title="Ngày lễ"
      subtitle="Lễ tết và ngày kỷ niệm hiện trên lịch, ngày gần nhất xếp trước"
      actions={
        <Button variant="primary" icon={Plus} onClick={() => setEdited(BLANK_HOLIDAY)}>
          Thêm ngày lễ
        </Button>
      }
    >
      <div class="toolbar">
        <Segmented label="Lọc ngày lễ" options={FILTERS} value={filter} onChange={setFilter} />
        <SearchBox label="Tìm ngày lễ" value={query} onChange={setQuery} />
      </div>
      <Card flush>
        <Loaded query={entries}>
          {() => (
            <SearchedList
              key={filter}
              label="Ngày lễ"
              items={shown}
              onClear={() => setQuery("")}
              {...{ query, textOf, empty }}
            >
              {(entry) => <HolidayRow {...entry} onOpen={() => setEdited(entry.holiday)} />}
            </SearchedList>
          )}
        </Loaded>
      </Card>
      {edited && <HolidayEditor holiday={edited} onClose={() => setEdited(null)} />}
    </Section>
  );
}

import { CalendarDays } from "lucide-preact";
import { useState } from "preact/hooks";
import { today } from "../lib/clock";
import { formatDate, isValidDate, MAX_YEAR, MIN_YEAR, parseDate, splitIso } from "../lib/dates";
import { monthSpan, useDays } from "../lib/useDays";
import { IconButton } from "./Button";
import type { FieldProps } from "./Field";
import { Popover } from "./Layer";
import { MonthGrid } from "./MonthGrid";
import { MonthNav } from "./MonthNav";
import { ParsedField } from "./ParsedField";

function DatePicker({ initial, onPick }: { initial: string; onPick: (date: string) => void }) {
  const [date, setDate] = useState(initial);
  const days = useDays(...monthSpan(date));
  return (
    <div class="date-picker">
      <MonthNav date={date} onChange={setDate} />
      <MonthGrid compact picker selected={date} onSelect={setDate} onOpen={onPick} days={days.data} />
    </div>
  );
}

interface DateFieldProps extends FieldProps<string> {
  /** The value is a lunar date, which is only typed. */
  lunar?: boolean;
  /** May be left empty, which is the value "". */
  optional?: boolean;
}

/** Typed as dd/mm/yyyy whatever the system's language, or picked from a month. The value is "yyyy-mm-dd". */
export function DateField({ lunar, optional, ...props }: DateFieldProps) {
  const [anchor, setAnchor] = useState<Element | null>(null);
  const label = `Chọn ${props.label.toLowerCase()} trên lịch`;
  return (
    <>
      <ParsedField
        {...props}
        placeholder="dd/mm/yyyy"
        expected={`hãy nhập một ngày có thật dạng dd/mm/yyyy, từ năm ${MIN_YEAR} đến ${MAX_YEAR}`}
        format={(date) => date && formatDate(date)}
        parse={(text) => (optional && !text.trim() ? "" : parseDate(text, lunar))}
      >
        {!lunar && (
          <IconButton
            small
            icon={CalendarDays}
            label={label}
            disabled={props.disabled}
            onClick={(e) => setAnchor(e.currentTarget.parentElement)}
          />
        )}
      </ParsedField>
      {anchor && (
        <Popover label={label} anchor={anchor} onClose={() => setAnchor(null)}>
          <DatePicker
            initial={isValidDate(splitIso(props.value)) ? props.value : today()}
            onPick={(date) => {
              setAnchor(null);
              props.onChange(date);
            }}
          />
        </Popover>
      )}
    </>
  );
}

import { deleteHoliday, type HolidayItem, saveHoliday } from "../../../api/holidays";
import { ColorField, confirmDelete, FormDialog, ParsedField, Select, Switch, TextField } from "../../../controls";
import { parseDate } from "../../../lib/dates";
import { useDraft } from "../../../lib/useDraft";
import { CALENDARS } from "../otherCalendar";

export const BLANK_HOLIDAY: HolidayItem = {
  id: "",
  date_str: "",
  name: "",
  calendar_type: "solar",
  country: "vi",
  is_festival: false,
  is_day_off: false,
  color: "#fb7185",
  is_custom: true,
};

const LISTS = [
  { value: "vi", label: "Việt Nam" },
  { value: "en", label: "Quốc tế" },
];

/** The stored "mm-dd" as "dd/mm". */
export const formatMonthDay = (stored: string) => stored.split("-").reverse().join("/");

// Read in a leap year, so that 29 February is a day.
const parseMonthDay = (text: string, lunar: boolean) => parseDate(`${text.trim()}/2000`, lunar)?.slice(5) ?? null;

export function HolidayEditor({ holiday, onClose }: { holiday: HolidayItem; onClose: () => void }) {
  const { draft, bind, dirty } = useDraft(holiday);
  const parse = (text: string) => parseMonthDay(text, draft.calendar_type === "lunar");

  function save() {
    // The day may be missing, or have been typed for the other calendar.
    if (!parse(formatMonthDay(draft.date_str))) throw new Error("Hãy nhập một ngày có thật dạng dd/mm.");
    return saveHoliday({ ...draft, name: draft.name.trim() });
  }

  return (
    <FormDialog
      title={holiday.id ? "Sửa ngày lễ" : "Ngày lễ mới"}
      dirty={dirty}
      onClose={onClose}
      onSubmit={save}
      onDelete={holiday.id ? () => confirmDelete("ngày lễ", holiday.name, () => deleteHoliday(holiday.id)) : undefined}
    >
      <TextField label="Tên ngày lễ" required autofocus {...bind("name")} />
      <div class="columns">
        <ParsedField
          label="Ngày/tháng"
          placeholder="dd/mm"
          expected="hãy nhập một ngày có thật dạng dd/mm"
          format={formatMonthDay}
          parse={parse}
          {...bind("date_str")}
        />
        <Select label="Theo" options={CALENDARS} {...bind("calendar_type")} />
        <Select label="Danh sách" options={LISTS} {...bind("country")} />
      </div>
      <ColorField label="Màu" {...bind("color")} />
      <Switch label="Là lễ hội" {...bind("is_festival")} />
      <Switch
        label="Được nghỉ"
        hint="Ngày nghỉ trong danh sách Việt Nam được tô đỏ trên lịch."
        {...bind("is_day_off")}
      />
    </FormDialog>
  );
}

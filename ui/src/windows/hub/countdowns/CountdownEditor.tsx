import { type CountdownItem, deleteCountdown, saveCountdown } from "../../../api/countdowns";
import {
  attempt,
  CountdownCard,
  confirmDelete,
  DateField,
  FormDialog,
  Segmented,
  Switch,
  TextField,
  TimeField,
} from "../../../controls";
import { addMonths } from "../../../lib/dates";
import { useDraft } from "../../../lib/useDraft";
import { CALENDARS, toOtherCalendar, useOtherCalendar } from "../otherCalendar";
import { CountdownLook, LOOKS } from "./CountdownLook";

export const blankCountdown = (today: string): CountdownItem => ({
  id: "",
  title: "",
  subject: "event",
  target_date: addMonths(today, 1),
  target_time: "00:00",
  is_lunar: false,
  show_title: true,
  ...LOOKS[0].colors,
  outline_color: "#000000",
  outline_width: 0,
  opacity: 0.9,
  bg_image: "",
});

export function CountdownEditor({ countdown, onClose }: { countdown: CountdownItem; onClose: () => void }) {
  const form = useDraft(countdown);
  const { draft, update, bind } = form;

  async function changeCalendar() {
    const { date, leap } = await toOtherCalendar(draft.target_date, draft.is_lunar);
    if (leap && !draft.is_lunar) throw new Error("Ngày này thuộc tháng nhuận, nên chỉ đếm ngược được theo dương lịch.");
    update({ is_lunar: !draft.is_lunar, target_date: date });
  }

  return (
    <FormDialog
      title={countdown.id ? "Sửa đếm ngược" : "Đếm ngược mới"}
      width={780}
      dirty={form.dirty}
      onClose={onClose}
      onSubmit={() => saveCountdown({ ...draft, title: draft.title.trim() })}
      onDelete={
        countdown.id
          ? () => confirmDelete("đếm ngược", countdown.title, () => deleteCountdown(countdown.id))
          : undefined
      }
    >
      <div class="countdown-form columns">
        <div class="stack">
          <TextField label="Tiêu đề" required autofocus {...bind("title")} />
          <Switch label="Hiện tiêu đề trên thẻ" {...bind("show_title")} />
          <Segmented
            label="Loại lịch"
            options={CALENDARS}
            value={draft.is_lunar ? "lunar" : "solar"}
            onChange={() => attempt(changeCalendar())}
          />
          <DateField
            label="Ngày"
            lunar={draft.is_lunar}
            hint={useOtherCalendar(draft.target_date, draft.is_lunar)}
            {...bind("target_date")}
          />
          <TimeField label="Giờ" {...bind("target_time")} />
        </div>
        <div class="stack">
          <div class="countdown-stage" role="group" aria-label="Xem trước">
            <CountdownCard countdown={draft} />
          </div>
          <CountdownLook {...form} />
        </div>
      </div>
    </FormDialog>
  );
}

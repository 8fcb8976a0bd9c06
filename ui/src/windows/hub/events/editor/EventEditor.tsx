import "./editor.css";
import { ChevronDown, ChevronUp } from "lucide-preact";
import { useState } from "preact/hooks";
import { type CalendarEvent, saveEvent } from "../../../../api/events";
import { Button, FormDialog, TextField, toast } from "../../../../controls";
import { useDraft } from "../../../../lib/useDraft";
import { askToDeleteEvent, editedEvent, findEvent } from "../editing";
import { mergeEdit } from "../model";
import { DetailFields } from "./DetailFields";
import { LookButton } from "./LookButton";
import { RecurrenceFields, RecurrenceSelect } from "./RecurrenceFields";
import { isPresetReminder, ReminderFields, ReminderSelect } from "./ReminderFields";
import { WhenFields } from "./WhenFields";

const hasDetails = (event: CalendarEvent) =>
  !!(event.location || event.meeting_url || event.description || event.email_list || event.mobile_list) ||
  (event.recurrence_type === "once" && !!event.end_date) ||
  event.attachments.length > 0 ||
  event.is_locked;

function EventForm({ event }: { event: CalendarEvent }) {
  const form = useDraft(event);
  const { draft } = form;
  const [showDetails, setShowDetails] = useState(hasDetails(event));
  const [customReminder, setCustomReminder] = useState(!isPresetReminder(event));
  const [leapRuleChosen, setLeapRuleChosen] = useState(false);

  async function save() {
    if (draft.end_date && draft.end_date < draft.start_date)
      throw new Error("Ngày kết thúc không thể trước ngày bắt đầu.");
    await saveEvent(mergeEdit(event, draft, event.id ? await findEvent(event.id) : undefined));
    toast("Đã lưu sự kiện");
  }

  return (
    <FormDialog
      title={event.id ? "Sửa sự kiện" : "Sự kiện mới"}
      width={600}
      dirty={form.dirty || (!event.id && !!draft.title)}
      onSubmit={save}
      onDelete={event.id ? () => askToDeleteEvent(event) : undefined}
      onClose={() => {
        editedEvent.value = null;
      }}
    >
      <div class="event-title row">
        <LookButton {...form} />
        <TextField label="Tên sự kiện" hideLabel placeholder="Tên sự kiện" required autofocus {...form.bind("title")} />
      </div>
      <WhenFields {...form} onLeapRule={() => setLeapRuleChosen(true)} />
      <div class="columns">
        <RecurrenceSelect {...form} leapRuleChosen={leapRuleChosen} />
        <ReminderSelect {...form} custom={customReminder} onCustom={setCustomReminder} />
      </div>
      {draft.recurrence_type !== "once" && <RecurrenceFields {...form} />}
      {customReminder && <ReminderFields {...form} />}
      <Button
        small
        variant="ghost"
        class="event-more"
        icon={showDetails ? ChevronUp : ChevronDown}
        aria-expanded={showDetails}
        onClick={() => setShowDetails(!showDetails)}
      >
        Địa điểm, ghi chú, người liên quan, tệp đính kèm
      </Button>
      {showDetails && <DetailFields {...form} />}
    </FormDialog>
  );
}

export function EventEditor() {
  const event = editedEvent.value;
  return event && <EventForm key={event} event={event} />;
}

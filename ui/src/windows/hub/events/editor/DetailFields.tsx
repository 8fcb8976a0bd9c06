import { type ContactItem, listContactGroups, listContacts } from "../../../../api/contacts";
import type { CalendarEvent } from "../../../../api/events";
import { useQuery } from "../../../../api/hooks";
import { AttachmentDrop, AttachmentList, DateField, Select, Switch, TextArea, TextField } from "../../../../controls";
import { byName } from "../../../../lib/text";
import type { Draft } from "../../../../lib/useDraft";
import { addToList } from "../model";

type Form = Draft<CalendarEvent>;

async function loadAddressBook() {
  const [groups, contacts] = await Promise.all([listContactGroups(), listContacts()]);
  const entry = (value: string, label: string, people: ContactItem[]) => ({ value, label, people });
  return [
    ...groups.sort(byName).map(({ id, name }) =>
      entry(
        `group:${id}`,
        `Cả nhóm ${name}`,
        contacts.filter((c) => c.group_id === id),
      ),
    ),
    ...contacts.sort(byName).map((contact) => entry(contact.id, contact.name, [contact])),
  ].filter(({ people }) => people.length > 0);
}

function AddressBook({ draft, update }: Form) {
  const { data: entries = [], error } = useQuery(loadAddressBook);
  function add(value: string) {
    const people = entries.find((entry) => entry.value === value)?.people ?? [];
    update({
      email_list: addToList(
        draft.email_list,
        people.map((person) => person.email),
      ),
      mobile_list: addToList(
        draft.mobile_list,
        people.map((person) => person.phone),
      ),
    });
  }
  const prompt = { value: "", label: entries.length > 0 ? "Chọn người hoặc nhóm…" : "Danh bạ còn trống" };
  return (
    <Select
      label="Thêm từ danh bạ"
      hint={error}
      disabled={entries.length === 0}
      options={[prompt, ...entries]}
      value=""
      onChange={add}
    />
  );
}

export function DetailFields(form: Form) {
  const { draft, update, bind } = form;
  const maySpanDays = draft.recurrence_type === "once" && draft.calendar_type !== "lunar";
  return (
    <>
      <div class="columns">
        <TextField label="Địa điểm" {...bind("location")} />
        <TextField label="Liên kết họp" placeholder="https://" {...bind("meeting_url")} />
      </div>
      <TextArea label="Ghi chú" {...bind("description")} />
      <div class="columns">
        <TextField label="Email" placeholder="Cách nhau bằng dấu phẩy" {...bind("email_list")} />
        <TextField label="Điện thoại" placeholder="Cách nhau bằng dấu phẩy" {...bind("mobile_list")} />
      </div>
      <div class="columns">
        <AddressBook {...form} />
        {maySpanDays && <DateField label="Kéo dài đến ngày" optional {...bind("end_date")} />}
      </div>
      <AttachmentList
        files={draft.attachments}
        onRemove={(file) => update({ attachments: draft.attachments.filter((other) => other !== file) })}
      />
      <AttachmentDrop
        onAdd={(staged) =>
          update((now) => ({
            attachments: [...now.attachments, ...staged.map((file) => ({ ...file, event_id: now.id }))],
          }))
        }
      />
      <Switch label="Khóa sự kiện" hint="Sự kiện đã khóa không được gửi lên Google Lịch." {...bind("is_locked")} />
    </>
  );
}

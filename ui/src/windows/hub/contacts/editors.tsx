import {
  type ContactGroup,
  type ContactItem,
  deleteContact,
  deleteContactGroup,
  saveContact,
  saveContactGroup,
} from "../../../api/contacts";
import { confirmDelete, FormDialog, Select, TextField } from "../../../controls";
import { useDraft } from "../../../lib/useDraft";

export function ContactEditor({
  contact,
  groups,
  onClose,
}: {
  contact: ContactItem;
  groups: ContactGroup[];
  onClose: () => void;
}) {
  const inKnownGroup = groups.some((group) => group.id === contact.group_id);
  const { draft, bind, dirty } = useDraft(inKnownGroup ? contact : { ...contact, group_id: "" });
  const options = [
    { value: "", label: "Không thuộc nhóm nào" },
    ...groups.map(({ id, name }) => ({ value: id, label: name })),
  ];
  return (
    <FormDialog
      title={contact.id ? "Sửa liên hệ" : "Liên hệ mới"}
      dirty={dirty}
      onClose={onClose}
      onSubmit={() =>
        saveContact({ ...draft, name: draft.name.trim(), email: draft.email.trim(), phone: draft.phone.trim() })
      }
      onDelete={contact.id ? () => confirmDelete("liên hệ", contact.name, () => deleteContact(contact.id)) : undefined}
    >
      <TextField label="Họ tên" required autofocus {...bind("name")} />
      <div class="columns">
        <TextField label="Điện thoại" {...bind("phone")} />
        <TextField label="Email" {...bind("email")} />
      </div>
      <Select label="Nhóm" options={options} {...bind("group_id")} />
    </FormDialog>
  );
}

export function GroupEditor({
  group,
  members,
  onClose,
}: {
  group: ContactGroup;
  members: number;
  onClose: () => void;
}) {
  const { draft, bind, dirty } = useDraft(group);
  const consequence = members > 0 ? `${members} liên hệ trong nhóm cũng bị xóa theo.` : "";
  return (
    <FormDialog
      title={group.id ? "Sửa nhóm" : "Nhóm mới"}
      width={380}
      dirty={dirty}
      onClose={onClose}
      onSubmit={() => saveContactGroup({ ...draft, name: draft.name.trim() })}
      onDelete={
        group.id ? () => confirmDelete("nhóm", group.name, () => deleteContactGroup(group.id), consequence) : undefined
      }
    >
      <TextField label="Tên nhóm" required autofocus {...bind("name")} />
    </FormDialog>
  );
}

import { Pencil, Plus } from "lucide-preact";
import type { ContactGroup, ContactItem } from "../../../api/contacts";
import { Card, IconButton } from "../../../controls";

interface GroupListProps {
  groups: ContactGroup[];
  contacts: ContactItem[];
  /** Empty for everybody. */
  current: string;
  onSelect: (id: string) => void;
  onEdit: (group: ContactGroup) => void;
}

export function GroupList({ groups, contacts, current, onSelect, onEdit }: GroupListProps) {
  const add = <IconButton small icon={Plus} label="Thêm nhóm" onClick={() => onEdit({ id: "", name: "" })} />;
  return (
    <Card flush title="Nhóm" class="contact-groups" actions={add}>
      <ul>
        {[{ id: "", name: "Tất cả" }, ...groups].map((group) => (
          <li key={group.id}>
            <button
              type="button"
              class="row grow"
              aria-current={group.id === current}
              onClick={() => onSelect(group.id)}
            >
              <span class="grow ellipsis">{group.name}</span>
              <span class="small">
                {contacts.filter((contact) => !group.id || contact.group_id === group.id).length}
              </span>
            </button>
            {group.id && group.id === current && (
              <IconButton small icon={Pencil} label={`Sửa nhóm ${group.name}`} onClick={() => onEdit(group)} />
            )}
          </li>
        ))}
      </ul>
    </Card>
  );
}

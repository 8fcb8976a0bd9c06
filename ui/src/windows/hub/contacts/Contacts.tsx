import "./contacts.css";
import { BookUser, Mail, Plus } from "lucide-preact";
import { useMemo, useState } from "preact/hooks";
import { openExternalUrl } from "../../../api/app";
import { type ContactGroup, type ContactItem, listContactGroups, listContacts } from "../../../api/contacts";
import { useQuery } from "../../../api/hooks";
import {
  attempt,
  Badge,
  Button,
  Card,
  EmptyState,
  IconButton,
  ListRow,
  Loaded,
  SearchBox,
  SearchedList,
  Section,
} from "../../../controls";
import { byName, details } from "../../../lib/text";
import { ContactEditor, GroupEditor } from "./editors";
import { GroupList } from "./GroupList";

async function loadBook() {
  const [groups, contacts] = await Promise.all([listContactGroups(), listContacts()]);
  return { groups: groups.sort(byName), contacts: contacts.sort(byName) };
}

const textOf = ({ name, email, phone }: ContactItem) => `${name} ${email} ${phone} ${phone.replace(/\D/g, "")}`;

/** Vietnamese are called by the last word of their name. */
const initialOf = (name: string) => [...(name.trim().split(/\s+/).at(-1) ?? "")][0]?.toUpperCase();

// Encoded, so that an address from a restored backup cannot add a subject, a body or further recipients.
const mailLink = (email: string) => `mailto:${encodeURIComponent(email.trim()).replace("%40", "@")}`;

export function Contacts() {
  const book = useQuery(loadBook);
  const { groups = [], contacts = [] } = book.data ?? {};
  const [groupId, setGroupId] = useState("");
  const [query, setQuery] = useState("");
  const [contact, setContact] = useState<ContactItem | null>(null);
  const [editedGroup, setEditedGroup] = useState<ContactGroup | null>(null);

  const group = groups.find(({ id }) => id === groupId);
  const membersOf = (id: string) => contacts.filter((other) => other.group_id === id);
  const shown = useMemo(() => (group ? membersOf(group.id) : contacts), [book.data, group]);
  const add = () => setContact({ id: "", name: "", email: "", phone: "", group_id: group?.id ?? "" });

  // Contacts have no change event.
  function closeEditor() {
    setContact(null);
    setEditedGroup(null);
    book.reload();
  }

  const empty = (
    <EmptyState icon={BookUser} text={group ? "Nhóm này chưa có ai." : "Danh bạ của bạn còn trống."}>
      <Button icon={Plus} onClick={add}>
        Tạo liên hệ
      </Button>
    </EmptyState>
  );

  function row(person: ContactItem) {
    const groupName = !group && groups.find(({ id }) => id === person.group_id)?.name;
    return (
      <ListRow
        leading={<span class="tile avatar">{initialOf(person.name)}</span>}
        title={person.name}
        subtitle={details(person.phone, person.email)}
        onOpen={() => setContact(person)}
      >
        {groupName && <Badge>{groupName}</Badge>}
        <IconButton
          icon={Mail}
          label={`Gửi thư cho ${person.name}`}
          disabled={!person.email}
          onClick={() => attempt(openExternalUrl(mailLink(person.email)))}
        />
      </ListRow>
    );
  }

  return (
    <Section
      fill
      title="Danh bạ"
      subtitle="Người thân, bạn bè và đồng nghiệp để gắn vào sự kiện"
      actions={
        <Button variant="primary" icon={Plus} onClick={add}>
          Thêm liên hệ
        </Button>
      }
    >
      <div class="contacts">
        <GroupList {...{ groups, contacts }} current={group?.id ?? ""} onSelect={setGroupId} onEdit={setEditedGroup} />
        <SearchBox label="Tìm theo tên, số điện thoại, email" value={query} onChange={setQuery} />
        <Card flush>
          <Loaded query={book}>
            {() => (
              <SearchedList
                key={group?.id}
                label="Liên hệ"
                items={shown}
                onClear={() => setQuery("")}
                {...{ query, textOf, empty }}
              >
                {row}
              </SearchedList>
            )}
          </Loaded>
        </Card>
      </div>
      {contact && <ContactEditor contact={contact} groups={groups} onClose={closeEditor} />}
      {editedGroup && (
        <GroupEditor group={editedGroup} members={membersOf(editedGroup.id).length} onClose={closeEditor} />
      )}
    </Section>
  );
}

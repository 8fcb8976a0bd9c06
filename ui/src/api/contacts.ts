import { call } from "./host";

export interface ContactGroup {
  id: string;
  name: string;
}

export interface ContactItem {
  id: string;
  name: string;
  email: string;
  phone: string;
  group_id: string;
}

// Contacts have no change event: reload the query after a save or a delete.
export const listContactGroups = () => call<ContactGroup[]>("list_contact_groups");
export const saveContactGroup = (group: ContactGroup) => call<ContactGroup>("save_contact_group", { group });
export const deleteContactGroup = (id: string) => call("delete_contact_group", { id });
export const listContacts = () => call<ContactItem[]>("list_contacts");
export const saveContact = (contact: ContactItem) => call<ContactItem>("save_contact", { contact });
export const deleteContact = (id: string) => call("delete_contact", { id });

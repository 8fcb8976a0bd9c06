import { signal } from "@preact/signals";
import { type CalendarEvent, deleteEvent, listEvents } from "../../../api/events";
import { confirmDelete, toastError } from "../../../controls";
import { blankEvent } from "./model";

/** The event in the editor, which any section may open. */
export const editedEvent = signal<CalendarEvent | null>(null);

export function editEvent(event: CalendarEvent) {
  editedEvent.value = event;
}

export const addEvent = (date: string, fields?: Partial<CalendarEvent>) =>
  editEvent({ ...blankEvent(date), ...fields });

export const findEvent = async (id: string) => (await listEvents()).find((event) => event.id === id);

export function editEventById(id: string) {
  findEvent(id).then((event) => (event ? editEvent(event) : toastError("Sự kiện này không còn nữa.")), toastError);
}

export function askToDeleteEvent(event: CalendarEvent) {
  const consequence = event.recurrence_type === "once" ? "" : "Mọi lần lặp lại của sự kiện cũng bị xóa theo.";
  return confirmDelete("sự kiện", event.title, () => deleteEvent(event.id), consequence);
}

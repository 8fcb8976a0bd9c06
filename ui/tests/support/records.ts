import type { CalendarEvent } from "../../src/api/events";
import { blankEvent } from "../../src/windows/hub/events/model";

/** Without a reminder unless asked, since the core would really ring it. */
export function anEvent(fields: Partial<CalendarEvent> & Pick<CalendarEvent, "title" | "start_date">): CalendarEvent {
  return { ...blankEvent(fields.start_date), alert_enabled: false, ...fields };
}

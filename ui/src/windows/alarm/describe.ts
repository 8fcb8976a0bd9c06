import type { AlarmPayload } from "../../api/alarms";
import { momentOf } from "../../lib/dates";

function duration(minutes: number) {
  const [days, hours] = [Math.floor(minutes / 1440), Math.floor(minutes / 60) % 24];
  if (days > 0) return hours ? `${days} ngày ${hours} giờ` : `${days} ngày`;
  if (hours > 0) return minutes % 60 ? `${hours} giờ ${minutes % 60} phút` : `${hours} giờ`;
  return `${minutes} phút`;
}

/** Read from the clock: a reminder may stand unanswered for hours, long after its `minutes_remaining`. */
export function timeUntil(reminder: Pick<AlarmPayload, "occurrence_date" | "event_time">, now: Date) {
  const start = momentOf(reminder.occurrence_date, reminder.event_time.trim() || "08:00");
  const minutes = Math.ceil((start.getTime() - now.getTime()) / 60_000);
  if (minutes === 0) return "Đến giờ rồi";
  return minutes > 0 ? `Còn ${duration(minutes)}` : `Đã qua ${duration(-minutes)}`;
}

/** The host that a meeting link really leads to; nothing for a text that is no web link. */
export function meetingHost(link: string) {
  try {
    const url = new URL(link.trim());
    return /^https?:$/.test(url.protocol) ? url.host : undefined;
  } catch {
    return undefined;
  }
}

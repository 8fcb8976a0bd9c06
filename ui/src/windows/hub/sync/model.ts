import type { GoogleCalendarEntry, GoogleSyncOptions, OAuthClient } from "../../../api/google";
import type { AppSettings } from "../../../api/settings";

const PRIMARY = "primary";
export const LUNAR_CALENDAR = "Lịch Âm — Orvane";

// The settings are read as the automatic sync reads them: a value of another type counts as absent.
const textOr = (value: unknown) => (typeof value === "string" ? value : "");

export const clientOf = (settings: AppSettings): OAuthClient => ({
  clientId: textOr(settings.google_client_id),
  clientSecret: textOr(settings.google_client_secret),
});

export function optionsOf(settings: AppSettings): GoogleSyncOptions {
  const stored = settings.google_selected_calendars;
  const selected = Array.isArray(stored) ? stored.filter((id) => typeof id === "string") : [];
  return {
    selected_calendars: selected.length > 0 ? selected : [PRIMARY],
    sync_lunar_calendar: settings.google_sync_lunar_calendar !== false,
    sync_tasks: settings.google_sync_tasks !== false,
    sync_drive_notes: settings.google_sync_drive_notes !== false,
  };
}

export function intervalOf({ google_sync_interval_min: minutes = -1 }: AppSettings) {
  return Number.isInteger(minutes) && minutes >= 0 ? Math.min(Math.max(minutes, 5), 240) : 15;
}

export interface CalendarChoice {
  id: string;
  name: string;
  color?: string;
  readOnly: boolean;
  /** Selected, but not in this account: another account's, or removed at Google. */
  missing?: boolean;
}

/** The primary calendar goes by its alias, which is right for every account. The lunar mirror is no choice. */
export function calendarChoices(entries: GoogleCalendarEntry[], selected: string[]): CalendarChoice[] {
  const listed = entries
    .filter((entry) => entry.summary !== LUNAR_CALENDAR)
    .sort((a, b) => Number(b.primary) - Number(a.primary))
    .map((entry) => ({
      id: entry.primary ? PRIMARY : entry.id,
      name: entry.primary ? "Lịch chính" : entry.summary,
      color: entry.background_color,
      readOnly: entry.access_role !== "owner" && entry.access_role !== "writer",
    }));
  const missing = selected.filter((id) => !listed.some((choice) => choice.id === id));
  return [...listed, ...missing.map((id) => ({ id, name: id, readOnly: true, missing: true }))];
}

/** Without the primary calendar new events go to the first, so those that can be written come first. */
export function toggleCalendar(selected: string[], id: string, choices: CalendarChoice[]) {
  const isReadOnly = (other: string) => Number(choices.find((choice) => choice.id === other)?.readOnly ?? true);
  const next = selected.includes(id) ? selected.filter((other) => other !== id) : [...selected, id];
  return next.sort((a, b) => isReadOnly(a) - isReadOnly(b));
}

export const targetCalendar = (selected: string[]) => (selected.includes(PRIMARY) ? PRIMARY : selected[0]);

/** Goes by how the core's texts begin, since further on they may quote anything. */
export const needsSignIn = (error: string | undefined) =>
  /^(Phiên đăng nhập Google|Thông tin Client ID|Google yêu cầu Client Secret|Vui lòng nhập Google OAuth)/.test(
    error ?? "",
  );

/** From the file that Google Cloud Console offers for download. */
export function readClientFile(text: string): OAuthClient {
  let file: { installed?: { client_id?: unknown; client_secret?: unknown }; web?: unknown } | null = null;
  try {
    file = JSON.parse(text);
  } catch {
    // Told below, like any other file that names no client.
  }
  const clientId = textOr(file?.installed?.client_id);
  if (clientId) return { clientId, clientSecret: textOr(file?.installed?.client_secret) };
  if (file?.web) throw new Error("Tệp này thuộc loại “Web application”. Hãy tạo OAuth Client loại “Desktop app”.");
  throw new Error("Đây không phải tệp JSON xác thực của Google Cloud Console.");
}

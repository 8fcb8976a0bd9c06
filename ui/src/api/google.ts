import { call } from "./host";

/** Its tokens never reach a page. */
export interface SyncAccount {
  id: string;
  email: string;
  display_name: string;
  last_sync_at: string;
}

export interface GoogleCalendarEntry {
  id: string;
  summary: string;
  background_color: string;
  primary: boolean;
  access_role: string;
}

export interface GoogleSyncOptions {
  selected_calendars: string[];
  sync_lunar_calendar: boolean;
  sync_tasks: boolean;
  sync_drive_notes: boolean;
}

export interface GoogleSyncResult {
  pulled: number;
  pushed: number;
  deleted: number;
  lunar_exported: number;
  tasks_synced: number;
  keep_reminders_count: number;
  drive_notes_merged: number;
  drive_uploaded: boolean;
  email: string;
  synced_at: string;
  message: string;
  warnings: string[];
}

export interface GoogleTaskItem {
  id: string;
  account_id: string;
  task_list_id: string;
  task_list_title: string;
  title: string;
  notes: string;
  due_date: string;
  status: "needsAction" | "completed";
  source_link: string;
  source_type: string;
  is_from_keep: boolean;
  updated_at: string;
}

/** The user's own OAuth client. Connecting with an empty id goes through the sign-in broker. */
export interface OAuthClient {
  clientId: string;
  clientSecret: string;
}

export interface NewTask {
  accountId: string;
  title: string;
  notes: string;
  dueDate: string;
}

declare module "./host" {
  interface Events {
    /** Also follows every sync run and every disconnection. */
    "tasks-changed": null;
    "google-sync-status": GoogleSyncResult;
  }
}

declare module "./settings" {
  interface AppSettings {
    google_auto_sync?: boolean;
    google_sync_interval_min?: number;
    google_client_id?: string;
    google_client_secret?: string;
    google_selected_calendars?: string[];
    google_sync_lunar_calendar?: boolean;
    google_sync_tasks?: boolean;
    google_sync_drive_notes?: boolean;
  }
}

/** A build that was given no broker has an address under ".invalid". */
export const hasSignInBroker = /^https:\/\/(?![^/]*\.invalid(\/|$))/.test(import.meta.env.VITE_SIGN_IN_BROKER ?? "");

export const listSyncAccounts = () => call<SyncAccount[]>("list_sync_accounts");
export const deleteSyncAccount = (id: string) => call("delete_sync_account", { id });
/** Answers only when the user has finished in the browser, or after minutes. */
export const connectGoogleCalendar = (client: OAuthClient) => call<SyncAccount>("connect_google_calendar", client);
export const listGoogleCalendars = (accountId: string, client: OAuthClient) =>
  call<GoogleCalendarEntry[]>("list_google_calendars", { accountId, ...client });
export const syncGoogleCalendar = (accountId: string, client: OAuthClient, options: GoogleSyncOptions) =>
  call<GoogleSyncResult>("sync_google_calendar", { accountId, ...client, options });

export const listGoogleTasks = () => call<GoogleTaskItem[]>("list_google_tasks");
export const createGoogleTask = (task: NewTask, client: OAuthClient) =>
  call<GoogleTaskItem>("create_google_task", { ...task, ...client });
export const toggleGoogleTask = (taskId: string, completed: boolean, client: OAuthClient) =>
  call<GoogleTaskItem>("toggle_google_task", { taskId, completed, ...client });
export const deleteGoogleTask = (taskId: string, client: OAuthClient) =>
  call("delete_google_task", { taskId, ...client });

import { call } from "./host";

export interface LocalBackupStatus {
  backup_dir: string;
  snapshot_count: number;
  /** "dd/mm/yyyy hh:mm", or empty before the first backup. */
  last_backup_at: string;
  total_size_kb: number;
  db_integrity_ok: boolean;
  lunar_engine_label: string;
  /** Empty unless the readable copy beside the snapshots is too long to be restored. */
  latest_document_warning: string;
}

declare module "./settings" {
  interface AppSettings {
    /** On unless it is false. */
    auto_backup_enabled?: boolean;
    /** Empty or unsafe means the default folder. */
    backup_folder?: string;
  }
}

export const getLocalBackupStatus = () => call<LocalBackupStatus>("get_local_backup_status");
export const runLocalBackupNow = () => call<LocalBackupStatus>("run_local_backup_now");
export const openLocalBackupFolder = () => call<string>("open_local_backup_folder");

export const exportBackupJson = () => call<string>("export_backup_json");
/** What a document of this many bytes, once saved, tells the user: null, or that no restore would take it. */
export const backupSizeWarning = (bytes: number) => call<string | null>("backup_size_warning", { bytes });
/** Shows the file dialog, which offers only backups. Answers the chosen path, or null. */
export const pickBackupFile = () => call<string | null>("pick_backup_file");
/** The core reads the file itself. Answers a sentence for the user. */
export const restoreBackupFile = (path: string) => call<string>("restore_backup_file", { path });

export const exportIcsText = () => call<string>("export_ics_text");
/** Answers the number of events saved. */
export const importIcsText = (icsText: string) => call<number>("import_ics_text", { icsText });

/** Shows the file dialog, and answers the number of notes imported. */
export const pickAndImportKeepTakeout = () => call<number>("pick_and_import_keep_takeout");
/** One Takeout note or a list of them. Answers the number imported. */
export const importKeepTakeoutJson = (jsonStr: string) => call<number>("import_google_keep_takeout_json", { jsonStr });
export const openGoogleKeepViewer = () => call("open_google_keep_viewer");

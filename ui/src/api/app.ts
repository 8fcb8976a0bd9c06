import { call } from "./host";
import type { RenderMode } from "./settings";

export interface WindowsEnv {
  os_name: string;
  major: number;
  minor: number;
  build: number;
  is_legacy_windows: boolean;
  is_win11: boolean;
  dwm_enabled: boolean;
  supports_spotlight: boolean;
  recommended_render_mode: RenderMode;
}

export interface DiagnosticsReport {
  app_version: string;
  generated_at: string;
  os_name: string;
  os_build: number;
  is_legacy_windows: boolean;
  dwm_enabled: boolean;
  recommended_render_mode: RenderMode;
  db_size_kb: number;
  events_count: number;
  notes_count: number;
  widgets_enabled: number;
  data_dir: string;
}

export interface UpdateCheckResult {
  current_version: string;
  latest_version: string;
  has_update: boolean;
  release_notes: string;
  download_url: string;
  sha256: string;
  checked_url: string;
}

/** What opening the data did on its own, told until the user has read it. */
export interface StartNotice {
  /** A line for each thing to hear. */
  text: string;
  /** The kept copy of the last backup that holds data, or empty. */
  kept_backup: string;
  /** What its restore answered, once it is done. */
  restored: string;
}

declare module "./host" {
  interface Events {
    /** A section of the hub, perhaps with a query, as in "events?date=2025-01-29". */
    "hub-navigate": string;
    "tray-menu-opened": null;
  }
}

export const getAppVersion = () => call<string>("plugin:app/version");
export const getWindowsEnv = () => call<WindowsEnv>("get_windows_env");
export const getStartNotices = () => call<StartNotice[]>("get_start_notices");
export const dismissStartNotices = () => call("dismiss_start_notices");
/** The core takes the file that the stored notice names. Answers what the restore says. */
export const restoreStartNoticeBackup = (index: number) => call<string>("restore_start_notice_backup", { index });
export const getDiagnosticsReport = () => call<DiagnosticsReport>("get_diagnostics_report");
export const checkAppUpdates = (manifestUrl: string) => call<UpdateCheckResult>("check_app_updates", { manifestUrl });
export const openHubSection = (tab: string) => call("open_hub_section", { tab });
export const openTrayMenu = () => call("open_tray_menu");
export const openExternalUrl = (url: string) => call("open_external_url", { url });
export const quitApp = () => call("quit_app");

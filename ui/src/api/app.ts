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

declare module "./host" {
  interface Events {
    /** A section of the hub, perhaps with a query, as in "events?date=2025-01-29". */
    "hub-navigate": string;
    "tray-menu-opened": null;
  }
}

export const getAppVersion = () => call<string>("plugin:app/version");
export const getWindowsEnv = () => call<WindowsEnv>("get_windows_env");
export const getStartNotices = () => call<string[]>("get_start_notices");
export const dismissStartNotices = () => call("dismiss_start_notices");
export const getDiagnosticsReport = () => call<DiagnosticsReport>("get_diagnostics_report");
export const checkAppUpdates = (manifestUrl: string) => call<UpdateCheckResult>("check_app_updates", { manifestUrl });
export const openHubSection = (tab: string) => call("open_hub_section", { tab });
export const openTrayMenu = () => call("open_tray_menu");
export const openExternalUrl = (url: string) => call("open_external_url", { url });
export const quitApp = () => call("quit_app");

import { call } from "./host";

export type ScheduleMode = "single" | "playlist" | "day_cycle";
export type PauseReason = "" | "manual" | "battery" | "fullscreen" | "maximized";

export interface LiveWallpaperConfig {
  enabled: boolean;
  active_id: string;
  active_title: string;
  video_path: string;
  stream_url: string;
  volume: number;
  playback_rate: number;
  /** "cover", "contain" or "fill"; anything else is shown as "cover". */
  fit_mode: string;
  brightness: number;
  blur_px: number;
  dim_opacity: number;
  /** Any text but "all" is the primary screen. */
  monitor_mode: string;
  pause_on_fullscreen: boolean;
  pause_on_maximized: boolean;
  pause_on_battery: boolean;
  manual_paused: boolean;
  auto_start: boolean;
  catalog_url: string;
  schedule_mode: ScheduleMode;
  playlist_interval_min: number;
}

export interface LiveWallpaperStatus {
  config: LiveWallpaperConfig;
  /** False although `config.enabled` when the wallpaper was not started with the application. */
  window_active: boolean;
  /** Follows `config.manual_paused` half a second late, announced by "live-wallpaper-pause". */
  effective_paused: boolean;
  pause_reason: PauseReason;
  desktop_layer: string;
  cache_size_mb: number;
  downloaded_count: number;
}

export interface LiveWallpaperCatalogItem {
  id: string;
  title: string;
  subtitle: string;
  category: string;
  video_url: string;
  thumb_url: string;
  preview_url: string;
  resolution: string;
  fps: number;
  duration_sec: number;
  size_bytes: number;
  sha256: string;
  featured: boolean;
  badge: string;
  is_custom: boolean;
  is_downloaded: boolean;
  local_path: string;
  stream_url: string;
}

export interface LiveWallpaperDownloadProgress {
  id: string;
  downloaded_bytes: number;
  /** 0 when the size is not known. */
  total_bytes: number;
  percent: number;
}

declare module "./host" {
  interface Events {
    "live-wallpaper-config": LiveWallpaperConfig;
    "live-wallpaper-status-changed": LiveWallpaperStatus;
    "live-wallpaper-pause": { paused: boolean; reason: PauseReason };
    "live-wallpaper-download-progress": LiveWallpaperDownloadProgress;
  }
}

declare module "./settings" {
  interface AppSettings {
    wallpaper_auto_change?: boolean;
    wallpaper_interval_min?: number;
    wallpaper_folder?: string;
    wallpaper_use_spotlight?: boolean;
  }
}

export const getLiveWallpaperStatus = () => call<LiveWallpaperStatus>("get_live_wallpaper_status");
export const applyLiveWallpaper = (id: string) => call<LiveWallpaperStatus>("apply_live_wallpaper", { id });
export const nextLiveWallpaper = () => call<LiveWallpaperStatus>("next_live_wallpaper");
export const stopLiveWallpaper = () => call<LiveWallpaperStatus>("stop_live_wallpaper");
export const toggleLiveWallpaperPause = (paused?: boolean) =>
  call<LiveWallpaperStatus>("toggle_live_wallpaper_pause", { paused });
/** With `enabled`, this also starts the video that the configuration names. */
export const updateLiveWallpaperConfig = (config: LiveWallpaperConfig) =>
  call<LiveWallpaperStatus>("update_live_wallpaper_config", { config });

export const getLiveWallpaperCatalog = () => call<LiveWallpaperCatalogItem[]>("get_live_wallpaper_catalog");
export const downloadLiveWallpaper = (id: string) => call<LiveWallpaperCatalogItem>("download_live_wallpaper", { id });
export const deleteLiveWallpaperCache = (id: string) =>
  call<LiveWallpaperStatus>("delete_live_wallpaper_cache", { id });
export const pickLocalVideoWallpaper = () => call<LiveWallpaperCatalogItem | null>("pick_local_video_wallpaper");
export const addDroppedLiveWallpapers = (paths: string[]) =>
  call<LiveWallpaperCatalogItem[]>("add_dropped_live_wallpapers", { paths });
export const saveLiveWallpaperThumb = (id: string, dataUrl: string) =>
  call<string>("save_live_wallpaper_thumb", { id, dataUrl });

/** Answers the path of the picture that was set. */
export const nextDesktopWallpaper = (folder: string, useSpotlight: boolean) =>
  call<string>("next_desktop_wallpaper", { folder, useSpotlight });

/** On Linux the pages come from a scheme of their own, and GStreamer plays their videos. */
export const playsThroughGStreamer = () => location.protocol === "orvane:";

/** The core writes video and thumbnail addresses in their http form; where the pages have a scheme, so have these. */
export function mediaAddress(url: string): string {
  if (!playsThroughGStreamer()) return url;
  return url.replace(/^http:\/\/orvvideo\.localhost\//, "orvvideo://localhost/");
}

/** Why the video stands still, without waiting for the core's next check to catch up with a manual pause. */
export function pauseReasonOf({ config, pause_reason }: LiveWallpaperStatus): PauseReason {
  if (config.manual_paused) return "manual";
  return pause_reason === "manual" ? "" : pause_reason;
}

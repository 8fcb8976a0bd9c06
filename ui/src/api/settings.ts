import { call } from "./host";
import type { QuotationLang } from "./quotations";
import type { ZMode } from "./widgets";

export type RenderMode = "full" | "balanced" | "lite";

/** Stored whole, so keys unknown here must be kept. An area adds its keys with `declare module "./settings"`. */
export interface AppSettings {
  onboarding_completed?: boolean;
  render_mode?: RenderMode;
  run_at_startup?: boolean;
  theme_preset?: string;
  quotation_lang?: QuotationLang;
  /** While this is present, every save applies the three global options to all widgets. */
  global_z_mode?: ZMode;
  global_locked?: boolean;
  global_opacity?: number;
  update_manifest_url?: string;
}

declare module "./host" {
  interface Events {
    "settings-changed": AppSettings;
  }
}

/** A restored backup can leave any JSON value in place of the settings. */
export function asSettings(value: unknown): AppSettings {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? value : {};
}

export const getSettings = () => call<unknown>("get_settings").then(asSettings);
export const saveSettings = (settings: AppSettings) => call("save_settings", { settings });
export const broadcastSettingsPreview = (settings: AppSettings) => call("broadcast_settings_preview", { settings });

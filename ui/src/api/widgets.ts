import { call } from "./host";

export type ZMode = "desktop" | "normal" | "topmost";

export interface WidgetConfig {
  widget_id: string;
  enabled: boolean;
  x: number;
  y: number;
  width: number;
  height: number;
  opacity: number;
  /** Any text but "desktop" and "topmost" is an ordinary window. */
  z_mode: string;
  locked: boolean;
  /** The widget's own options; a restored backup can put any JSON value here. */
  settings: unknown;
}

declare module "./host" {
  interface Events {
    "widgets-changed": null;
  }
}

export const listWidgets = () => call<WidgetConfig[]>("list_widgets");
export const updateWidget = (config: WidgetConfig) => call<WidgetConfig>("update_widget", { config });
export const applyWidgetPack = (enabledIds: string[]) => call<WidgetConfig[]>("apply_widget_pack", { enabledIds });
export const autoArrangeAllWidgets = () => call<WidgetConfig[]>("auto_arrange_all_widgets");

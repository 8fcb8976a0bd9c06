import "virtual:fonts.css";
import "./theme/base.css";
import { type ComponentType, render } from "preact";
import { installTooltips } from "./controls/Tooltip";
import { loadFonts } from "./theme/fonts";
import { followSettings } from "./theme/settings";

/** A window's page. `id` is what follows the slash in "#note/…" and "#widget/…". */
type Page = { default: ComponentType<{ id: string }> };

// Loaded on demand: many windows share one web process, and each should pay only for its own page.
const PAGES: Record<string, () => Promise<Page>> = {
  hub: () => import("./windows/hub"),
  widget: () => import("./windows/widget"),
  note: () => import("./windows/note"),
  alarm: () => import("./windows/alarm"),
  "tray-menu": () => import("./windows/tray-menu"),
  "live-wallpaper": () => import("./windows/live-wallpaper"),
};

async function start() {
  const [name = "", ...rest] = location.hash.slice(1).split("/");
  const load = PAGES[name];
  const root = document.getElementById("root");
  if (!load || !root) return;
  const [{ default: Window }] = await Promise.all([load(), followSettings(), loadFonts()]);
  installTooltips();
  render(<Window id={decodeURIComponent(rest.join("/"))} />, root);
}

void start();

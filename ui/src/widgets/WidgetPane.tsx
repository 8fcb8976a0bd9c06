import "../theme/glass.css";
import "./widget.css";
import type { ComponentChildren } from "preact";
import type { WidgetConfig } from "../api/widgets";
import { cx } from "../lib/text";
import { widgetPane } from "../theme/pane";
import { preset, renderMode } from "../theme/settings";
import type { WidgetKind } from "./catalog";
import type { WidgetProps } from "./types";

interface WidgetPaneProps extends Omit<WidgetProps, "settings" | "opacity"> {
  kind: WidgetKind;
  config: WidgetConfig;
  children?: ComponentChildren;
}

/** A widget on its pane of glass. It fills its parent, and its font size follows, so views measure in em. */
export function WidgetPane({ kind, config, children, ...mode }: WidgetPaneProps) {
  // An opaque pane needs no inks of its own.
  const { coat, inks } = widgetPane(preset.value, renderMode.value === "lite" ? 1 : config.opacity);
  const style: Record<string, string | number> = {
    "--opacity": coat,
    "--width": kind.size[0],
    "--height": kind.size[1],
  };
  for (const [name, ink] of Object.entries(inks)) style[`--${name}-rgb`] = ink.join(" ");
  return (
    <div class="widget glass" style={style}>
      <div class={cx("widget-face", !kind.list && "widget-scaled")}>
        <kind.view settings={config.settings} opacity={config.opacity} {...mode} />
        {children}
      </div>
    </div>
  );
}

import "../theme/glass.css";
import "./widget.css";
import type { ComponentChildren } from "preact";
import type { WidgetConfig } from "../api/widgets";
import { cx } from "../lib/text";
import type { WidgetKind } from "./catalog";
import type { WidgetProps } from "./types";

interface WidgetPaneProps extends Omit<WidgetProps, "settings"> {
  kind: WidgetKind;
  config: WidgetConfig;
  children?: ComponentChildren;
}

/** A widget on its pane of glass. It fills its parent, and its font size follows, so views measure in em. */
export function WidgetPane({ kind, config, children, ...mode }: WidgetPaneProps) {
  const style = { "--opacity": config.opacity, "--width": kind.size[0], "--height": kind.size[1] };
  return (
    <div class="widget glass" style={style}>
      <div class={cx("widget-face", !kind.list && "widget-scaled")}>
        <kind.view settings={config.settings} {...mode} />
        {children}
      </div>
    </div>
  );
}

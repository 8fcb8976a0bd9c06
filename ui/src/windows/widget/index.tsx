import "./window.css";
import { EllipsisVertical, Puzzle } from "lucide-preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { dragWindow } from "../../api/window";
import { IconButton } from "../../controls/Button";
import { attempt } from "../../controls/toast";
import { widgetKind } from "../../widgets/catalog";
import { Unanswered, WidgetMessage } from "../../widgets/parts";
import { changeWidget, useWidgets } from "../../widgets/store";
import { WidgetPane } from "../../widgets/WidgetPane";
import { WidgetMenu } from "./WidgetMenu";

export default function WidgetWindow({ id }: { id: string }) {
  const query = useWidgets();
  const config = query.data?.find((candidate) => candidate.widget_id === id);
  const kind = widgetKind(id);
  const [menuOpen, setMenuOpen] = useState(false);
  const locked = config?.locked ?? false;

  // The shell resizes from the edges unless it finds this.
  useLayoutEffect(() => void document.documentElement.toggleAttribute("data-no-resize", locked), [locked]);

  if (query.loading) return null;
  if (!kind || !config) {
    const hide = () => attempt(changeWidget(id, { enabled: false }));
    return (
      <main class="glass widget-face" onMouseDown={dragWindow}>
        {query.error ? (
          <Unanswered query={query} />
        ) : (
          <WidgetMessage icon={Puzzle} text="Phiên bản này không có widget này." action="Ẩn" onAction={hide} />
        )}
      </main>
    );
  }

  function onContextMenu(event: MouseEvent) {
    event.preventDefault();
    setMenuOpen(true);
  }

  return (
    <main
      class="widget-window"
      aria-label={kind.name}
      onMouseDown={locked ? undefined : dragWindow}
      {...{ onContextMenu }}
    >
      <WidgetPane kind={kind} config={config}>
        <IconButton
          small
          class="widget-menu-button widget-on-hover"
          icon={EllipsisVertical}
          label="Tùy chọn widget"
          aria-haspopup="menu"
          onClick={() => setMenuOpen(true)}
        />
      </WidgetPane>
      {menuOpen && <WidgetMenu config={config} onClose={() => setMenuOpen(false)} />}
    </main>
  );
}

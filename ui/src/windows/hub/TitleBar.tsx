import { Copy, Minus, Square, X } from "lucide-preact";
import type { ComponentChildren, RefObject } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { dragWindow, thisWindow } from "../../api/window";
import { IconButton } from "../../controls";

function useMaximized() {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    const ask = () => thisWindow.isMaximized().then(setMaximized, () => {});
    addEventListener("resize", ask);
    return () => removeEventListener("resize", ask);
  }, []);
  // The style sheet squares the window's corners by this.
  useEffect(() => void document.documentElement.toggleAttribute("data-maximized", maximized), [maximized]);
  return maximized;
}

/** An open dialog covers the bar too, but the window should still move by it. */
function useDragThroughDialogs(bar: RefObject<HTMLElement | null>) {
  useEffect(() => {
    function drag(event: MouseEvent) {
      const overBar = event.clientY < (bar.current?.offsetHeight ?? 0);
      if (overBar && event.button === 0 && (event.target as Element).matches(".dialog-scrim"))
        void thisWindow.startDrag();
    }
    addEventListener("mousedown", drag, true);
    return () => removeEventListener("mousedown", drag, true);
  }, []);
}

export function TitleBar({ children }: { children?: ComponentChildren }) {
  const bar = useRef<HTMLElement>(null);
  useDragThroughDialogs(bar);
  const maximized = useMaximized();
  const maximizeOnBar = (event: MouseEvent) =>
    (event.target as Element).closest("button, [data-no-drag]") || thisWindow.toggleMaximize();
  return (
    <header ref={bar} class="title-bar" onMouseDown={dragWindow} onDblClick={maximizeOnBar}>
      <div class="brand">
        <img src="/brand-logo.png" alt="" width={26} height={26} draggable={false} />
        <span>
          Orvane <b>Pro</b>
        </span>
      </div>
      {children}
      <div class="window-buttons">
        <IconButton icon={Minus} label="Thu nhỏ" onClick={thisWindow.minimize} />
        <IconButton
          class="window-maximize"
          icon={maximized ? Copy : Square}
          label={maximized ? "Khôi phục" : "Phóng to"}
          onClick={thisWindow.toggleMaximize}
        />
        <IconButton class="window-close" icon={X} label="Ẩn xuống khay hệ thống" onClick={thisWindow.close} />
      </div>
    </header>
  );
}

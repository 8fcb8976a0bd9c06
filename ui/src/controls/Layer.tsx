import "./Layer.css";
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { isComposing } from "../lib/keys";
import { cx } from "../lib/text";

interface LayerProps {
  label: string;
  class?: string;
  onClose: () => void;
  closeOnOutsideClick?: boolean;
  children: ComponentChildren;
}

/** Covers the window while it is mounted, holds the focus and gives it back. Esc closes the topmost layer only. */
export function Layer({ label, onClose, closeOnOutsideClick, children, ...props }: LayerProps) {
  const ref = useRef<HTMLDialogElement>(null);

  useLayoutEffect(() => {
    const opener = document.activeElement as HTMLElement | null;
    const dialog = ref.current;
    dialog?.showModal();
    // Older engines honour the attribute on form controls only.
    dialog?.querySelector<HTMLElement>("[autofocus]")?.focus();
    return () => {
      dialog?.close();
      opener?.focus({ preventScroll: true });
    };
  }, []);

  function onKeyDown(event: KeyboardEvent) {
    // What lies beneath is the layer's parent in the page, and must not act on these keys.
    event.stopPropagation();
    if (event.key !== "Escape" || isComposing(event)) return;
    event.preventDefault();
    onClose();
  }

  function onMouseDown(event: MouseEvent) {
    event.stopPropagation();
    if (event.target !== ref.current) return;
    event.preventDefault();
    if (closeOnOutsideClick) onClose();
  }

  // Esc arrives this way when the focused control has just been removed.
  function onCancel(event: Event) {
    if (event.target !== ref.current) return;
    event.preventDefault();
    onClose();
  }

  return (
    <dialog ref={ref} class={cx("layer", props.class)} aria-label={label} {...{ onKeyDown, onMouseDown, onCancel }}>
      {children}
    </dialog>
  );
}

/** An element to hang from, or a point such as that of a right click. */
export type Anchor = Element | { x: number; y: number };

const MARGIN = 6;

/** A small panel beside its anchor, kept inside the window. */
export function Popover({ anchor, children, ...layer }: Omit<LayerProps, "closeOnOutsideClick"> & { anchor: Anchor }) {
  const ref = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    const panel = ref.current;
    if (!panel) return;
    const at = anchor instanceof Element ? anchor.getBoundingClientRect() : new DOMRect(anchor.x, anchor.y);
    const { offsetWidth: width, offsetHeight: height } = panel;
    const left = at.left + width <= innerWidth - MARGIN ? at.left : at.right - width;
    const top = at.bottom + height + 2 * MARGIN <= innerHeight ? at.bottom + MARGIN : at.top - height - MARGIN;
    panel.style.left = `${Math.max(MARGIN, left)}px`;
    panel.style.top = `${Math.max(MARGIN, top)}px`;
  });

  return (
    <Layer label={layer.label} onClose={layer.onClose} closeOnOutsideClick>
      <div ref={ref} class={cx("popover", layer.class)}>
        {children}
      </div>
    </Layer>
  );
}

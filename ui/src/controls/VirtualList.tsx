import "./VirtualList.css";
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { cx } from "../lib/text";
import { useElementHeight } from "../lib/useElementHeight";
import { LIST_ROW_HEIGHT } from "./Section";

interface VirtualListProps<T> {
  label: string;
  items: readonly T[];
  keyOf: (item: T) => string;
  /** In pixels. A function is asked again only when `items` changes. */
  rowHeight?: number | ((item: T) => number);
  /** When it changes, as with a new search, the list returns to `startAt`. */
  resetKey?: unknown;
  startAt?: number;
  class?: string;
  children: (item: T) => ComponentChildren;
}

// Rows beyond the edges let Tab walk on, since the browser scrolls the next one into view.
const OVERSCAN = 240;

/** The index of the row that covers `y`. */
function rowAt(tops: number[], y: number) {
  let [low, high] = [0, tops.length - 1];
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if ((tops[middle] ?? 0) <= y) low = middle;
    else high = middle - 1;
  }
  return low;
}

/** Fills its flex parent and renders only the rows in view. */
export function VirtualList<T>(props: VirtualListProps<T>) {
  const { label, items, keyOf, rowHeight = LIST_ROW_HEIGHT, resetKey, startAt = 0, children } = props;
  const ref = useRef<HTMLDivElement>(null);
  const height = useElementHeight(ref);
  const [scrollTop, setScrollTop] = useState(0);

  const tops = useMemo(() => {
    let y = 0;
    return [0, ...items.map((item) => (y += typeof rowHeight === "number" ? rowHeight : rowHeight(item)))];
  }, [items, typeof rowHeight === "number" && rowHeight]);

  useLayoutEffect(() => {
    if (!ref.current) return;
    ref.current.scrollTop = tops[startAt] ?? 0;
    setScrollTop(ref.current.scrollTop);
  }, [resetKey]);

  const first = rowAt(tops, scrollTop - OVERSCAN);
  const last = rowAt(tops, scrollTop + height + OVERSCAN);
  return (
    <div ref={ref} class={cx("virtual-list", props.class)} onScroll={(e) => setScrollTop(e.currentTarget.scrollTop)}>
      <ul aria-label={label} style={{ height: `${tops.at(-1)}px`, paddingTop: `${tops[first]}px` }}>
        {items.slice(first, last + 1).map((item, offset) => {
          const index = first + offset;
          const style = { height: `${(tops[index + 1] ?? 0) - (tops[index] ?? 0)}px` };
          return (
            <li key={keyOf(item)} style={style} aria-posinset={index + 1} aria-setsize={items.length}>
              {children(item)}
            </li>
          );
        })}
      </ul>
    </div>
  );
}

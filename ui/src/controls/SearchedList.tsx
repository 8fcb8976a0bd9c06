import type { ComponentChildren } from "preact";
import { useMemo } from "preact/hooks";
import { searcher } from "../lib/text";
import { NoMatch } from "./States";
import { VirtualList } from "./VirtualList";

interface SearchedListProps<T> {
  label: string;
  items: T[];
  query: string;
  onClear: () => void;
  textOf: (item: T) => string;
  /** Shown when there is nothing to search in. */
  empty: ComponentChildren;
  children: (item: T) => ComponentChildren;
}

/** The rows that match a search box, with the two ways of there being none. */
export function SearchedList<T extends { id: string }>(props: SearchedListProps<T>) {
  const { label, items, query, onClear, textOf, empty, children } = props;
  const find = useMemo(() => searcher(items, textOf), [items]);
  const found = useMemo(() => find(query), [find, query]);
  if (items.length === 0) return empty;
  if (found.length === 0) return <NoMatch query={query} onClear={onClear} />;
  return (
    <VirtualList label={label} items={found} keyOf={(item) => item.id} resetKey={query}>
      {children}
    </VirtualList>
  );
}

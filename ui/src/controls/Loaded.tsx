import type { ComponentChildren } from "preact";
import type { Query } from "../api/hooks";
import { ErrorState, Loading } from "./States";

/** A query's error with a retry, a spinner until its first answer, and then the content. */
export function Loaded<T>({ query, children }: { query: Query<T>; children: (data: T) => ComponentChildren }) {
  if (query.error) return <ErrorState error={query.error} onRetry={query.reload} />;
  return query.data === undefined ? <Loading /> : children(query.data);
}

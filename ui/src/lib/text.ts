/** Lower case without diacritics, for searching: "Giỗ Đức" becomes "gio duc". */
export const fold = (text: string) =>
  text
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .toLowerCase()
    .replaceAll("đ", "d");

/** Finds the items whose text holds every word of a query, in any order. The texts are folded once, when first needed. */
export function searcher<T>(items: T[], textOf: (item: T) => string) {
  let texts: string[] | undefined;
  return (query: string) => {
    const words = fold(query).split(/\s+/).filter(Boolean);
    if (words.length === 0) return items;
    texts ??= items.map((item) => fold(textOf(item)));
    return items.filter((_, index) => words.every((word) => texts?.[index]?.includes(word)));
  };
}

export const search = <T>(items: T[], query: string, textOf: (item: T) => string) => searcher(items, textOf)(query);

let collator: Intl.Collator | undefined;

/** Vietnamese alphabetical order; the core sorts by bytes, which puts "Ánh" after "Yến". */
export function compareText(a: string, b: string) {
  collator ??= new Intl.Collator("vi");
  return collator.compare(a, b);
}

export const byName = (a: { name: string }, b: { name: string }) => compareText(a.name, b.name);

export function formatBytes(bytes: number) {
  const units = ["B", "KB", "MB", "GB", "TB"];
  const power = Math.min(Math.floor(Math.log2(Math.max(bytes, 1)) / 10), units.length - 1);
  const value = bytes / 1024 ** power;
  return `${String(Number(value.toFixed(value < 100 ? 1 : 0))).replace(".", ",")} ${units[power]}`;
}

export const formatPercent = (fraction: number) => `${Math.round(fraction * 100)}%`;

/** Joins the class names that apply. */
export const cx = (...names: unknown[]) => names.filter((name) => typeof name === "string" && name).join(" ");

/** Joins the details that are present with a middle dot. */
export const details = (...parts: unknown[]) => parts.filter(Boolean).join(" · ");

/** The core looks up no more than this. */
export const MOST_SYMBOLS = 20;

export function cleanSymbols(symbols: unknown[]): string[] {
  const texts = symbols.filter((symbol) => typeof symbol === "string").map((symbol) => symbol.trim().toUpperCase());
  return [...new Set(texts)].filter(Boolean).slice(0, MOST_SYMBOLS);
}

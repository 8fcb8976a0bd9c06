/** The fonts that we ship, with the cuts that the styles use. The build declares their faces; each page loads them. */
export const FONT_FAMILIES = [
  {
    name: "Be Vietnam Pro",
    id: "be-vietnam-pro",
    cuts: ["400-normal", "400-italic", "500-normal", "600-normal", "700-normal", "800-normal"],
  },
  { name: "JetBrains Mono", id: "jetbrains-mono", cuts: ["500-normal", "700-normal"] },
] as const;

export type FontFamily = (typeof FONT_FAMILIES)[number];

/** The subsets that each page waits for before it renders, each with a character that makes the page ask for it. */
export const AWAITED_SUBSETS = { latin: "a", vietnamese: "ạ" } as const;

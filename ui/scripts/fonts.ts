import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { HtmlTagDescriptor, Plugin } from "vite";
import { AWAITED_SUBSETS, FONT_FAMILIES, type FontFamily } from "../src/theme/fontFamilies";

// Where the ranges overlap the last rule wins, so Vietnamese text never pulls in the extended Latin file.
const SUBSETS = ["latin-ext", "vietnamese", "latin"];
const MODULE = "virtual:fonts.css";

const locate = createRequire(import.meta.url).resolve;
const fileName = (id: string, subset: string, cut: string) => `${id}-${subset}-${cut}.woff2`;

function fontFaces({ name, id, cuts }: FontFamily): string[] {
  const ranges = JSON.parse(readFileSync(locate(`@fontsource/${id}/unicode.json`), "utf8"));
  return cuts.flatMap((cut) => {
    const [weight, style] = cut.split("-");
    return SUBSETS.map((subset) => {
      const file = locate(`@fontsource/${id}/files/${fileName(id, subset, cut)}`);
      return `@font-face { font-family: "${name}"; font-weight: ${weight}; font-style: ${style}; font-display: swap;
        src: url("${file}") format("woff2"); unicode-range: ${ranges[subset]}; }`;
    });
  });
}

// Asked for as the page is parsed, the files that each page waits for are there sooner than when its script asks.
const awaitedFiles = ({ id, cuts }: FontFamily) =>
  cuts.flatMap((cut) => Object.keys(AWAITED_SUBSETS).map((subset) => `fonts/${fileName(id, subset, cut)}`));

const preload = (file: string): HtmlTagDescriptor => ({
  tag: "link",
  attrs: { rel: "preload", as: "font", type: "font/woff2", crossorigin: "", href: `/${file}` },
  injectTo: "head",
});

/** Declares only the cuts we ship; the packages' own style sheets would add WOFF copies and other scripts. */
export function fonts(): Plugin {
  return {
    name: "fonts",
    resolveId: (id) => (id === MODULE ? `/${MODULE}` : null),
    load: (id) => (id === `/${MODULE}` ? FONT_FAMILIES.flatMap(fontFaces).join("\n") : null),
    // Only the build gives the files their names; the development server serves them from their packages.
    transformIndexHtml: {
      order: "post",
      handler: (_html, { bundle }) =>
        bundle
          ? FONT_FAMILIES.flatMap(awaitedFiles)
              .filter((file) => file in bundle)
              .map(preload)
          : [],
    },
  };
}

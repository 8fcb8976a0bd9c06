import { AWAITED_SUBSETS, FONT_FAMILIES } from "./fontFamilies";

// One character of each awaited subset, so that each of their files is asked for.
const SAMPLE = Object.values(AWAITED_SUBSETS).join("");

/**
 * Settles once our faces have loaded, or failed to. Laid out while a face is still loading, a page takes a stand-in
 * from the system's fonts for each size and weight, and looking those up costs the hub far more than the files do.
 */
export function loadFonts() {
  const faces = FONT_FAMILIES.flatMap(({ name, cuts }) =>
    cuts.map((cut) => {
      const [weight, style] = cut.split("-");
      return document.fonts.load(`${style} ${weight} 1em "${name}"`, SAMPLE);
    }),
  );
  return Promise.allSettled(faces);
}

import { contrast, parseColor, type Rgb } from "../lib/color";
import { BLACK, LEAST_CONTRAST, over, type PaneLook, readablePane, WHITE } from "../lib/readable";
import { type Preset, signalColors } from "./presets";

/** The faintest that a widget can be set. */
export const LEAST_OPACITY = 0.2;

/** The colours of a widget's text. */
export const inksOf = (preset: Preset) => ({
  text: preset.text,
  muted: preset.muted,
  accent: preset.accent,
  ...signalColors(preset.dark),
});

export type InkName = keyof ReturnType<typeof inksOf>;

/** What shows behind a pane's text over a wallpaper: the top and the bottom of its gradient, laid on it in two coats. */
export function paneGrounds({ back, surface }: Preset, coat: number, wallpaper: Rgb): Rgb[] {
  const base = over(parseColor(back), coat, wallpaper);
  return [surface, back].map((color) => over(parseColor(color), coat, base));
}

/**
 * Whether an ink reads at 4.5:1 over a white and a black wallpaper and whatever lies between them, also on the coat
 * that it is shown on in boxes: text and muted on the fill of a box, a tone on a tint of its own as in a badge.
 */
export function readsOnPane(preset: Preset, coat: number, name: InkName, ink: Rgb) {
  const box =
    name === "text" || name === "muted" ? { color: parseColor(preset.text), alpha: 0.08 } : { color: ink, alpha: 0.12 };
  return [WHITE, BLACK].every((wallpaper) =>
    paneGrounds(preset, coat, wallpaper).every(
      (ground) =>
        contrast(ink, ground) >= LEAST_CONTRAST && contrast(ink, over(box.color, box.alpha, ground)) >= LEAST_CONTRAST,
    ),
  );
}

/** A widget's pane at the opacity it is set to: the coat that is laid on and the inks of its text. */
export function widgetPane(preset: Preset, opacity: number): PaneLook<InkName> {
  // It depends on these two alone, and every render of every widget asks for it.
  const known = looks.get(preset) ?? new Map<number, PaneLook<InkName>>();
  looks.set(preset, known);
  const look = known.get(opacity) ?? readablePane(textPaneOf(preset), opacity);
  known.set(opacity, look);
  return look;
}

const looks = new WeakMap<Preset, Map<number, PaneLook<InkName>>>();

const textPaneOf = (preset: Preset) => ({
  inks: Object.fromEntries(Object.entries(inksOf(preset)).map(([name, hex]) => [name, parseColor(hex)])) as Record<
    InkName,
    Rgb
  >,
  far: preset.dark ? WHITE : BLACK,
  reads: (coat: number, name: InkName, ink: Rgb) => readsOnPane(preset, coat, name, ink),
  least: LEAST_OPACITY,
});

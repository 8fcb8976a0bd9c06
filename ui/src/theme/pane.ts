import { contrast, parseColor, type Rgb } from "../lib/color";
import { type Preset, signalColors } from "./presets";

/** The faintest that a widget can be set. */
export const LEAST_OPACITY = 0.2;
// From here up a pane has the opacity that it is given; below, it fades only as far as its text allows.
const KEPT_FROM = 0.62;
const STEP = 0.01;
const WHITE: Rgb = [255, 255, 255];
const BLACK: Rgb = [0, 0, 0];

export const over = (top: Rgb, alpha: number, under: Rgb) =>
  top.map((value, index) => value * alpha + (under[index] ?? 0) * (1 - alpha)) as Rgb;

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
      (ground) => contrast(ink, ground) >= 4.5 && contrast(ink, over(box.color, box.alpha, ground)) >= 4.5,
    ),
  );
}

// How far an ink may move from its own colour: half of it is left, so that a Sunday still shows red.
const FURTHEST_MOVE = 0.5;

const farOf = (preset: Preset) => (preset.dark ? WHITE : BLACK);

/** The least coat at which every ink reads once moved as far as it may. */
function leastCoat(preset: Preset) {
  const moved = Object.entries(inksOf(preset)).map(
    ([name, hex]) => [name as InkName, over(farOf(preset), FURTHEST_MOVE, parseColor(hex))] as const,
  );
  let coat = LEAST_OPACITY;
  while (coat < 1 && !moved.every(([name, ink]) => readsOnPane(preset, coat, name, ink))) coat += STEP;
  return Math.min(coat, 1);
}

/**
 * A widget's pane at the opacity it is set to: the coat that is laid on and the inks of its text. A faint pane lets
 * the wallpaper decide what shows behind the letters, so the coat stays where its text can read, the slider still
 * fading it a little, and each ink that would be lost moves towards black, or white in a dark theme, as far as needed.
 */
export function widgetPane(preset: Preset, opacity: number): WidgetPaneLook {
  // It depends on these two alone, and every render of every widget asks for it.
  const known = looks.get(preset) ?? new Map<number, WidgetPaneLook>();
  looks.set(preset, known);
  const look = known.get(opacity) ?? workedOutPane(preset, opacity);
  known.set(opacity, look);
  return look;
}

type WidgetPaneLook = { coat: number; inks: Record<InkName, Rgb> };
const looks = new WeakMap<Preset, Map<number, WidgetPaneLook>>();

function workedOutPane(preset: Preset, opacity: number): WidgetPaneLook {
  const given = Math.min(Math.max(opacity, LEAST_OPACITY), 1);
  const least = leastCoat(preset);
  const rising = least + ((given - LEAST_OPACITY) * (KEPT_FROM - least)) / (KEPT_FROM - LEAST_OPACITY);
  const coat = given >= KEPT_FROM ? given : Math.max(given, rising);
  const far = farOf(preset);
  const inks = Object.entries(inksOf(preset)).map(([name, hex]) => {
    const own = parseColor(hex);
    const reads = (ink: Rgb) => readsOnPane(preset, coat, name as InkName, ink);
    let ink = own;
    for (let toward = STEP; !reads(ink) && toward <= 1; toward += STEP)
      ink = over(far, toward, own).map(Math.round) as Rgb;
    return [name, reads(ink) ? ink : far];
  });
  return { coat, inks: Object.fromEntries(inks) };
}

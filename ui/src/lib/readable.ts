import { contrast, type Rgb } from "./color";

export const WHITE: Rgb = [255, 255, 255];
export const BLACK: Rgb = [0, 0, 0];
export const LEAST_CONTRAST = 4.5;

/** `top` laid at `alpha` on `under`. */
export const over = (top: Rgb, alpha: number, under: Rgb) =>
  top.map((value, index) => value * alpha + (under[index] ?? 0) * (1 - alpha)) as Rgb;

/** Black or white, whichever stands out more on `color`. */
export const farFrom = (color: Rgb) => (contrast(BLACK, color) >= contrast(WHITE, color) ? BLACK : WHITE);

/** A see-through pane with text on it. */
export interface TextPane<Name extends string> {
  /** The colours of its text, as they were chosen. */
  inks: Record<Name, Rgb>;
  /** Where an ink moves to when it would be lost: black on a light pane, white on a dark one. */
  far: Rgb;
  /** Whether an ink reads on the pane laid at `coat`, whatever shows through it. */
  reads: (coat: number, name: Name, ink: Rgb) => boolean;
  /** The faintest that its slider goes. */
  least: number;
}

export type PaneLook<Name extends string> = { coat: number; inks: Record<Name, Rgb> };

// From here up a pane has the opacity that it is given; below, it fades only as far as its text allows.
const KEPT_FROM = 0.62;
const STEP = 0.01;
// How far an ink may move from its own colour: half of it is left, so that a Sunday still shows red.
const FURTHEST_MOVE = 0.5;

/** The least coat at which every ink reads once moved as far as it may. */
function leastCoat<Name extends string>({ inks, far, reads, least }: TextPane<Name>) {
  const moved = Object.entries<Rgb>(inks).map(([name, ink]) => [name as Name, over(far, FURTHEST_MOVE, ink)] as const);
  let coat = least;
  while (coat < 1 && !moved.every(([name, ink]) => reads(coat, name, ink))) coat += STEP;
  return Math.min(coat, 1);
}

/**
 * A pane at the opacity it is set to: the coat that is laid on and the inks of its text. A faint pane lets what lies
 * behind it decide what shows behind the letters, so the coat stays where its text can read, the slider still fading
 * it a little, and each ink that would be lost moves towards black, or white on a dark pane, as far as needed.
 */
export function readablePane<Name extends string>(pane: TextPane<Name>, opacity: number): PaneLook<Name> {
  const given = Math.min(Math.max(opacity, pane.least), 1);
  const least = leastCoat(pane);
  const rising = least + ((given - pane.least) * (KEPT_FROM - least)) / (KEPT_FROM - pane.least);
  let coat = given >= KEPT_FROM || least >= KEPT_FROM ? Math.max(given, least) : Math.max(given, rising);
  // A user's own colours may not read even moved all the way: the coat then rises, and on a full one the far one reads.
  const farReads = () => Object.keys(pane.inks).every((name) => pane.reads(coat, name as Name, pane.far));
  while (coat < 1 && !farReads()) coat = Math.min(coat + STEP, 1);
  const inks = Object.entries<Rgb>(pane.inks).map(([name, own]) => {
    const reads = (ink: Rgb) => pane.reads(coat, name as Name, ink);
    let ink = own;
    for (let toward = STEP; !reads(ink) && toward <= 1; toward += STEP)
      ink = over(pane.far, toward, own).map(Math.round) as Rgb;
    return [name, reads(ink) ? ink : pane.far];
  });
  return { coat, inks: Object.fromEntries(inks) };
}

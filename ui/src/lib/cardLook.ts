import type { CountdownItem } from "../api/countdowns";
import { contrast, parseColor, type Rgb } from "./color";
import { BLACK, farFrom, LEAST_CONTRAST, over, type PaneLook, readablePane, WHITE } from "./readable";

export type CardInk = "title" | "time" | "label";

/** What lies beneath a countdown card where it is shown. */
export interface CardPlace {
  /** How far the widget darkens the wallpaper under the card. */
  dim: number;
  /** Whether the card is drawn opaque, as in the lite render mode. */
  solid: boolean;
}

/**
 * The coat of a countdown card's own colour and the inks of its text, which read at 4.5:1 over a white and a black
 * wallpaper at any opacity, as on a widget's pane. A picture of its own hides what is beneath and may be either.
 */
export function cardLook(countdown: CountdownItem, { dim, solid }: CardPlace): PaneLook<CardInk> {
  const back = parseColor(countdown.back_color);
  const picture = countdown.bg_image.startsWith("data:image/");
  const beneath = [WHITE, BLACK].map((wallpaper) => (picture ? wallpaper : over(BLACK, dim, wallpaper)));
  const pane = {
    inks: {
      title: parseColor(countdown.title_color),
      time: parseColor(countdown.time_color),
      label: parseColor(countdown.label_color),
    },
    far: farFrom(back),
    reads: (coat: number, _: CardInk, ink: Rgb) =>
      beneath.every((under) => contrast(ink, over(back, coat, under)) >= LEAST_CONTRAST),
    least: 0,
  };
  // The lite mode lays the card's colour solid under a card without a picture.
  return readablePane(pane, solid && !picture ? 1 : countdown.opacity);
}

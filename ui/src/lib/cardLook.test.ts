import { expect, test } from "vitest";
import type { CountdownItem } from "../api/countdowns";
import { type CardInk, cardLook } from "./cardLook";
import { contrast, parseColor, type Rgb } from "./color";
import { BLACK, over, WHITE } from "./readable";

const OPACITIES = Array.from({ length: 11 }, (_, step) => step / 10);

/** Colours drawn the same way at every run. */
function* randomColours(count: number) {
  let seed = 7;
  const next = () => {
    seed = (seed * 48271) % 2147483647;
    return seed;
  };
  for (let index = 0; index < count; index++) {
    yield Array.from({ length: 4 }, () => `#${(next() % 0x1000000).toString(16).padStart(6, "0")}`);
  }
}

const card = ([back_color, time_color, label_color, title_color]: string[], fields: Partial<CountdownItem> = {}) =>
  ({ back_color, time_color, label_color, title_color, bg_image: "", opacity: 1, ...fields }) as CountdownItem;

/** The lowest contrast of its text over a white and a black wallpaper, as the card lays its coats on. */
function lowest(countdown: CountdownItem, dim: number, { coat, inks }: ReturnType<typeof cardLook>) {
  const picture = countdown.bg_image !== "";
  const grounds = [WHITE, BLACK].map((wallpaper: Rgb) =>
    over(parseColor(countdown.back_color), coat, picture ? wallpaper : over(BLACK, dim, wallpaper)),
  );
  return Math.min(...Object.values(inks).flatMap((ink) => grounds.map((ground) => contrast(ink, ground))));
}

test("a countdown's text reads at any opacity over any wallpaper, in colours of any choice", () => {
  const rose = ["#ffe4e9", "#9f1239", "#6b2138", "#4c0519"];
  for (const colours of [rose, ...randomColours(24)]) {
    for (const fields of [{}, { bg_image: "data:image/jpeg;base64,AA" }]) {
      for (const dim of [0, 0.12, 0.6]) {
        const cards = OPACITIES.map((opacity) => card(colours, { ...fields, opacity }));
        const looks = cards.map((countdown) => cardLook(countdown, { dim, solid: false }));
        for (const [step, look] of looks.entries()) {
          const name = `${colours} ${JSON.stringify(fields)} dimmed ${dim} at ${OPACITIES[step]}`;
          expect(lowest(cards[step] as CountdownItem, dim, look), name).toBeGreaterThanOrEqual(4.5);
          expect(look.coat, name).toBeGreaterThanOrEqual(OPACITIES[step] ?? 0);
          expect(look.coat, name).toBeGreaterThanOrEqual(looks[step - 1]?.coat ?? 0);
        }
      }
    }
  }
});

test("colours that read keep their own look and opacity; the lite mode lays the card solid", () => {
  const night = ["#0f172a", "#fbbf24", "#cbd5e1", "#f8fafc"];
  const own = { time: parseColor("#fbbf24"), label: parseColor("#cbd5e1"), title: parseColor("#f8fafc") };
  for (const opacity of [0.8, 0.9, 1]) {
    expect(cardLook(card(night, { opacity }), { dim: 0.6, solid: false })).toEqual({ coat: opacity, inks: own });
  }
  expect(cardLook(card(night, { opacity: 0.1 }), { dim: 0, solid: true })).toEqual({ coat: 1, inks: own });
  // A label in the card's own colour turns to the one that reads on it.
  const hidden = cardLook(card(["#ffe4e9", "#9f1239", "#ffe4e9", "#4c0519"]), { dim: 0, solid: false });
  expect(hidden.inks.label satisfies Rgb).not.toEqual(parseColor("#ffe4e9"));
  expect(contrast(hidden.inks.label, parseColor("#ffe4e9"))).toBeGreaterThanOrEqual(4.5);
  expect(Object.keys(hidden.inks).sort()).toEqual(["label", "time", "title"] satisfies CardInk[]);
});

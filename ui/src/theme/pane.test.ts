import { expect, test } from "vitest";
import { parseColor } from "../lib/color";
import { type InkName, inksOf, LEAST_OPACITY, readsOnPane, widgetPane } from "./pane";
import { PRESETS } from "./presets";

const OPACITIES = Array.from({ length: 81 }, (_, step) => LEAST_OPACITY + step / 100);

test.each(PRESETS)("a widget's text reads in $id at every opacity, over any wallpaper", (preset) => {
  for (const opacity of OPACITIES) {
    const { coat, inks } = widgetPane(preset, opacity);
    for (const [name, ink] of Object.entries(inks)) {
      expect.soft(readsOnPane(preset, coat, name as InkName, ink), `${name} at ${opacity.toFixed(2)}`).toBe(true);
    }
  }
});

test.each(PRESETS)("a widget in $id fades with its slider, and keeps its look where it reads", (preset) => {
  const coats = OPACITIES.map((opacity) => widgetPane(preset, opacity).coat);
  for (const [step, coat] of coats.entries()) {
    const opacity = OPACITIES[step] ?? 0;
    expect(coat).toBeGreaterThanOrEqual(opacity);
    if (step > 0) expect(coat).toBeGreaterThan(coats[step - 1] ?? 1);
    if (opacity >= 0.62) expect(coat).toBe(opacity);
  }
  const own = Object.fromEntries(Object.entries(inksOf(preset)).map(([name, hex]) => [name, parseColor(hex)]));
  for (const opacity of [0.85, 0.92, 1]) expect(widgetPane(preset, opacity).inks).toEqual(own);
});

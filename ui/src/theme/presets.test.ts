import { expect, test } from "vitest";
import { contrast, parseColor, type Rgb } from "../lib/color";
import { PRESETS, presetOf, signalColors } from "./presets";

const over = (top: Rgb, alpha: number, under: Rgb) =>
  top.map((v, i) => v * alpha + (under[i] ?? 0) * (1 - alpha)) as Rgb;

test("the light presets are those whose windows the core styles as light", () => {
  const light =
    "ceramic-light crystal frosted-light linen-warm mica-light nordic-ice pearl platinum sage-mist warm-sand";
  expect(
    PRESETS.filter(({ dark }) => !dark)
      .map(({ id }) => id)
      .sort(),
  ).toEqual(light.split(" "));
  expect([undefined, "Pearl", 7].map((id) => presetOf(id).dark)).toEqual([true, true, true]);
});

test.each(PRESETS)("$id is readable over a white and a black wallpaper", (preset) => {
  const inks = { text: preset.text, muted: preset.muted, accent: preset.accent, ...signalColors(preset.dark) };
  const windows = ["#000000", "#ffffff"].map((wallpaper) => over(parseColor(preset.back), 0.99, parseColor(wallpaper)));
  for (const [name, ink] of Object.entries(inks)) {
    for (const ground of [...windows, parseColor(preset.surface)]) {
      // On a tint of its own colour, as in a badge, which is the worst that a text meets.
      expect.soft(contrast(parseColor(ink), over(parseColor(ink), 0.12, ground)), name).toBeGreaterThanOrEqual(4.5);
    }
  }
});

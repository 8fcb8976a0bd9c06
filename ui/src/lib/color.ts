export type Rgb = [number, number, number];

const GREY: Rgb = [128, 128, 128];

/** Stored colours are not checked by the core; anything but "#rrggbb" reads as grey. */
export function parseColor(hex: string): Rgb {
  if (!/^#[0-9a-f]{6}$/i.test(hex)) return GREY;
  return [1, 3, 5].map((at) => Number.parseInt(hex.slice(at, at + 2), 16)) as Rgb;
}

/** "r g b", for `rgb(var(--name) / alpha)`: Chromium 109 has no color-mix(). */
export const channels = (hex: string) => parseColor(hex).join(" ");

export const withAlpha = (hex: string, alpha: number) => `rgb(${channels(hex)} / ${alpha})`;

function luminance(color: Rgb) {
  const [r, g, b] = color.map((v) => (v <= 10 ? v / 3294.6 : ((v / 255 + 0.055) / 1.055) ** 2.4)) as Rgb;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

/** The WCAG contrast ratio, 1 to 21. */
export function contrast(a: Rgb, b: Rgb) {
  const [first, second] = [luminance(a) + 0.05, luminance(b) + 0.05];
  return Math.max(first / second, second / first);
}

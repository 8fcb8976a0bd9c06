const kindOf = (value: unknown) => (Array.isArray(value) ? "array" : value === null ? "null" : typeof value);

/** A widget's stored settings can hold anything. Gives each option's stored value if it is of the default's kind. */
export function readOptions<Options extends object>(settings: unknown, defaults: Options): Options {
  const stored = storedOptions(settings);
  const entries = Object.entries(defaults).map(([key, fallback]) => [
    key,
    kindOf(stored[key]) === kindOf(fallback) ? stored[key] : fallback,
  ]);
  return Object.fromEntries(entries);
}

export function storedOptions(settings: unknown): Record<string, unknown> {
  return kindOf(settings) === "object" ? (settings as Record<string, unknown>) : {};
}

export const CLOCK_OPTIONS = { show_seconds: false };
export const EVENTS_OPTIONS = { days_ahead: 14, hide_done: false };
export const WEATHER_OPTIONS = { location_name: "Hà Nội", latitude: 21.0285, longitude: 105.8542, unit: "C" };
export const STOCK_OPTIONS = { symbols: ["FPT.VN", "VNM.VN", "AAPL", "BTC-USD"] as unknown[] };
export const COUNTDOWN_OPTIONS = { countdown_id: "" };
export const POMODORO_OPTIONS = { focus_minutes: 25, break_minutes: 5, long_break_minutes: 15, chime: true };
export const QUOTATION_OPTIONS = { change_minutes: 60 };

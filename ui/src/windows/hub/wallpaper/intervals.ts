import { formatInterval } from "../../../lib/dates";

/** The usual times between two wallpapers, up to `longest` minutes, with the stored one among them. */
export function intervalOptions(stored: number, longest: number) {
  const usual = [1, 5, 10, 15, 30, 60, 180, 360, 720, 1440, 10080].filter((minutes) => minutes <= longest);
  return [...new Set([...usual, stored])]
    .sort((a, b) => a - b)
    .map((value) => ({ value, label: formatInterval(value) }));
}

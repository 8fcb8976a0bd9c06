import type { CountdownItem } from "../api/countdowns";
import { convertLunarToSolar } from "../api/lunar";
import { isValidDate, splitIso } from "./dates";
import { solarDateOf } from "./days";

/** The solar day that a countdown aims at. */
export async function targetDateOf({ target_date, is_lunar }: CountdownItem) {
  const date = splitIso(target_date);
  if (!isValidDate(date, is_lunar)) throw new Error("Ngày đích không hợp lệ.");
  return is_lunar ? solarDateOf(await convertLunarToSolar(date.year, date.month, date.day, false)) : target_date;
}

/** Null once the target is reached. */
export function timeLeft(target: Date, now: Date) {
  const total = Math.ceil((target.getTime() - now.getTime()) / 1000);
  if (total <= 0) return null;
  const whole = (seconds: number) => Math.floor(total / seconds);
  return { days: whole(86_400), hours: whole(3600) % 24, minutes: whole(60) % 60, seconds: total % 60 };
}

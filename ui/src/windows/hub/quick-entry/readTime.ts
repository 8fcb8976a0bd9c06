import { pad2 } from "../../../lib/dates";
import { GAP, type Phrase, says } from "./Phrase";
import { PART_OF_DAY } from "./readDay";

const CLOCK = "(\\d{1,2})(?::(\\d\\d)|(?:h|g| ?giờ)(?: ?(\\d\\d?)(?: ?(?:p|phút))?| (rưỡi))?)";
const UNTIL = " ?(?:-|–|đến) ?";
const MEAL = "(?<!\\p{L})(?:ăn|bữa|cơm|tiệc) ";
const USUAL_HOURS = { sáng: 8, trưa: 12, chiều: 15, tối: 19, đêm: 22 };

/** "Chiều" counts when it stands beside the day or the time; in "ăn tối" it counts and stays in the title. */
function readPartOfDay(phrase: Phrase) {
  const beside = `(?<!${MEAL})(?:vào )?(?:buổi )?(?:${PART_OF_DAY})(?= ${GAP})`;
  const match =
    phrase.take(`(?<=${GAP} )(?:buổi )?(?:${PART_OF_DAY})`) ??
    phrase.take(beside) ??
    phrase.find(`${MEAL}(?:${PART_OF_DAY})`);
  return Object.entries(USUAL_HOURS).find(([part]) => match && says(match[0], part));
}

/** Minutes since midnight; NaN for a time that no clock shows. */
function minutesOf([hourText, colonMinutes, minuteText, half]: (string | undefined)[], part?: string) {
  let hours = Number(hourText);
  const minutes = half ? 30 : Number(colonMinutes ?? minuteText ?? 0);
  if (part === "đêm" && hours === 12) hours = 0;
  else if (
    hours < 12 &&
    (part === "chiều" || part === "tối" || (part === "trưa" && hours < 4) || (part === "đêm" && hours > 5))
  )
    hours += 12;
  return hours < 24 && minutes < 60 ? hours * 60 + minutes : Number.NaN;
}

/** "9h", "14:30", "7 giờ rưỡi tối", "9h-11h". Null for an impossible time, undefined for none. */
export function readTime(phrase: Phrase): { time: string; duration?: number } | null | undefined {
  const match = phrase.take(`(?:vào )?(?:lúc |từ )?(?:(?:${CLOCK}|(\\d{1,2}))${UNTIL})?${CLOCK}`);
  const [part, usualHour] = readPartOfDay(phrase) ?? [];
  if (!match) return usualHour ? { time: `${pad2(usualHour)}:00` } : undefined;
  // In "9-11h" the start is a bare number.
  const from = match[1] ? match.slice(1, 5) : match[5] ? [match[5]] : undefined;
  const last = minutesOf(match.slice(6), part);
  const start = from ? minutesOf(from, part) : last;
  if (Number.isNaN(start)) return null;
  const length = last - start;
  return { time: `${pad2(Math.floor(start / 60))}:${pad2(start % 60)}`, duration: length > 0 ? length : undefined };
}

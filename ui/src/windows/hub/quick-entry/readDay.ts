import { addDays, isValidDate, mondayOf, toIso, weekdayOf, type Ymd } from "../../../lib/dates";
import { fold } from "../../../lib/text";
import { type Phrase, says } from "./Phrase";

/** A date as it was written, perhaps without its year or month. */
export interface WrittenDate {
  day: number;
  month?: number;
  year?: number;
  /** "Rằm" and "mùng" are said of lunar days only. */
  lunar: boolean;
}

const ON = "(?:vào )?(?:ngày )?";
const MONTH_WORDS = "giêng hai ba tư năm sáu bảy tám chín mười".split(" ");
const MONTH = ` tháng (\\d{1,2}|mười một|mười hai|chạp|một|${MONTH_WORDS.join("|")})(?: năm (\\d{4}))?`;
const SLASHED = "[/-](\\d{1,2})(?:[/-](\\d{4}|\\d\\d))?";

function monthNumber(word: string) {
  const folded = fold(word);
  const others: Record<string, number> = { mot: 1, "muoi mot": 11, "muoi hai": 12, chap: 12 };
  return /\d/.test(word) ? Number(word) : (others[folded] ?? MONTH_WORDS.map(fold).indexOf(folded) + 1);
}

export function readWrittenDate(phrase: Phrase): WrittenDate | undefined {
  const match =
    phrase.find(`${ON}(?:mùng |mồng )?(\\d{1,2})${SLASHED}(?! ?(?:h|giờ|:)(?!\\p{L}))`) ??
    phrase.find(`${ON}(?:mùng |mồng )?(\\d{1,2}|rằm|(?<=mùng |mồng )một)${MONTH}`) ??
    phrase.find(`${ON}(?:mùng|mồng|ngày) (\\d{1,2}|(?<=mùng |mồng )một)(?! ?(?:h|giờ|:)(?!\\p{L}))`) ??
    phrase.find(`${ON}(rằm)`);
  if (!match) return;
  const [written, day = "", month, year] = match;
  const fullMoon = says(day, "rằm");
  const lunar = fullMoon || says(written, "mùng|mồng|giêng|chạp");
  // "Cúng rằm" would be a poor title without its last word.
  phrase.remove(match, fullMoon ? written : "");
  return {
    day: fullMoon ? 15 : /\d/.test(day) ? Number(day) : 1,
    month: month ? monthNumber(month) : undefined,
    year: year ? Number(year.padStart(4, "20")) : undefined,
    lunar,
  };
}

/** The first such date from `from` on, in the calendar that both are written in; none if there is no such day. */
export function nextDate({ day, month, year }: WrittenDate, from: Ymd, lunar: boolean) {
  if (year && month) return isValidDate({ year, month, day }, lunar) ? toIso(year, month, day) : undefined;
  // Eight years reach the next 29 February from anywhere.
  for (let index = from.month - 1; index < from.month + 96; index++) {
    const date = { year: from.year + Math.floor(index / 12), month: (index % 12) + 1, day };
    const passed = index === from.month - 1 && day < from.day;
    if (!passed && (month ?? date.month) === date.month && isValidDate(date, lunar))
      return toIso(date.year, date.month, day);
  }
}

const WEEKDAY_WORDS = "hai ba tư năm sáu bảy".split(" ");
export const WEEKDAY = `(?<!lần )(?:thứ ?(?:[2-7]|${WEEKDAY_WORDS.join("|")})|t[2-7]|chủ nhật|cn)(?! triệu| nghìn| ngàn)`;

/** As events store them: 1 is Sunday, and "thứ hai" is 2. */
export function readWeekdays(phrase: Phrase) {
  const list =
    phrase.take(`(?:vào )?(?:các )?${WEEKDAY}(?:(?:, ?| và | )${WEEKDAY}|(?:, ?| và )[2-7](?! giờ|:))*`)?.[0] ?? "";
  const words = fold(list).match(/[2-7]|\b(?:hai|ba|tu|nam|sau|bay|nhat|cn)\b/g) ?? [];
  const numbers = words.map((word) => Number(word) || WEEKDAY_WORDS.map(fold).indexOf(word) + 2);
  return [...new Set(numbers)].sort();
}

/** The nearest of the weekdays from `today` on, or the first of them in the week that the phrase names. */
export function readWeek(phrase: Phrase, weekdays: number[], today: string) {
  const week = phrase.take("tuần (sau|tới|này)")?.[1];
  const from = week ? addDays(mondayOf(today), says(week, "này") ? 0 : 7) : today;
  return addDays(from, Math.min(...weekdays.map((weekday) => (weekday + 6 - weekdayOf(from)) % 7)));
}

export const PART_OF_DAY = "sáng|trưa|chiều|tối|đêm";

/** "Hôm nay", "mai", "ngày kia", "3 ngày nữa". */
export function readRelativeDay(phrase: Phrase, today: string) {
  if (phrase.take(`(?:vào )?hôm nay|(?<=(?:${PART_OF_DAY}) )nay`)) return today;
  if (phrase.take("(?:vào )?ngày (?:kia|mốt)")) return addDays(today, 2);
  if (phrase.take("(?:vào )?tuần (?:sau|tới)")) return addDays(today, 7);
  const later = phrase.take("(\\d{1,3}) (ngày|tuần) nữa");
  if (later) return addDays(today, Number(later[1]) * (says(later[0], "tuần") ? 7 : 1));
  if (phrase.take("(?:vào )?ngày mai")) return addDays(today, 1);
  // With a capital in mid-sentence, Mai is somebody's name.
  const tomorrow = phrase.find("(?<!(?:hoa|cây|chị|cô|em|bé|dì|bà|bạn) )mai(?! táng| mối)");
  if (!tomorrow || (tomorrow.index > 0 && tomorrow[0] === "Mai")) return;
  phrase.remove(tomorrow);
  return addDays(today, 1);
}

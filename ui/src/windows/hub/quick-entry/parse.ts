import type { CalendarEvent, RecurrenceType } from "../../../api/events";
import { addDays, splitIso, type Ymd } from "../../../lib/dates";
import { blankEvent, MAX_LEAD, type Reminder, usualLeapRule } from "../events/model";
import { GAP, Phrase, says } from "./Phrase";
import { nextDate, readRelativeDay, readWeek, readWeekdays, readWrittenDate, WEEKDAY } from "./readDay";
import { readTime } from "./readTime";

export interface Now {
  date: string;
  time: string;
  lunar: Ymd;
  inLeapMonth: boolean;
}

export interface Understood {
  event: CalendarEvent;
  /** Why it cannot be saved as it stands. */
  problem?: string;
}

const EVERY = "(?:hàng|hằng|mỗi)";
const RECURRENCES: [string, RecurrenceType][] = [
  ["(?:từ )?(?:thứ (?:2|hai)|t2) ?(?:đến|-) ?(?:thứ (?:6|sáu)|t6)", "workdays_fri"],
  ["(?:từ )?(?:thứ (?:2|hai)|t2) ?(?:đến|-) ?(?:thứ (?:7|bảy)|t7)", "workdays_sat"],
  // In "giao hàng ngày 15" and "đặt hàng tuần sau", "hàng" means goods.
  [`${EVERY} ngày(?! (?:mai|kia|mốt|\\d{1,2}(?![\\dhg:]| giờ)))`, "daily"],
  [`${EVERY} tuần(?! sau| tới| này)|mỗi(?= ${WEEKDAY})`, "weekly"],
  [`${EVERY} tháng`, "monthly"],
  [`${EVERY} năm`, "yearly"],
];

const LOOKS: [string, Pick<CalendarEvent, "icon_key" | "color">][] = [
  ["giỗ|cúng|thắp hương", { icon_key: "memorial", color: "#fb923c" }],
  ["sinh nhật", { icon_key: "birthday", color: "#fb7185" }],
  ["họp", { icon_key: "meeting", color: "#818cf8" }],
];

function readReminder(phrase: Phrase): Partial<Reminder> | undefined {
  if (phrase.take("không (?:cần )?nhắc")) return { alert_enabled: false };
  if (phrase.take("(?:nhắc|báo)(?: tôi| nhở)? đúng giờ")) return { alert_enabled: true, alert_value: 0 };
  const match = phrase.take("(?:nhắc|báo)(?: tôi| nhở)? (trước|sau) (\\d{1,5}|một) ?(phút|p|giờ|tiếng|h|ngày|tuần)");
  if (!match) return;
  const [, mode = "", amount, unit = ""] = match;
  return {
    alert_mode: says(mode, "sau") ? "after" : "before",
    alert_value: (Number.isNaN(Number(amount)) ? 1 : Number(amount)) * (says(unit, "tuần") ? 7 : 1),
    alert_unit: says(unit, "ngày|tuần") ? "day" : says(unit, "phút|p") ? "minute" : "hour",
  };
}

/** Reads a sentence such as "Giỗ ông 15/7 âm lịch nhắc trước 2 ngày" as an event. */
export function parseQuickEntry(text: string, now: Now): Understood {
  const phrase = new Phrase(text);
  const reminder = readReminder(phrase);
  const [recurrence] = RECURRENCES.filter(([words]) => phrase.take(words)).map(([, kind]) => kind);
  const written = readWrittenDate(phrase);
  const takeCalendar = (words: string) => !!written && !!phrase.take(words);
  const saidLunar = takeCalendar(`âm lịch|lịch âm|(?<=${GAP} ?(?:nhuận )?\\(?)(?:âm|âl)`);
  const saidSolar = takeCalendar(`dương lịch|lịch dương|(?<=${GAP} ?\\(?)(?:dương|dl)`);
  const leap = takeCalendar("(?:tháng )?nhuận");
  const weekdays = readWeekdays(phrase);
  const spokenDay = written
    ? undefined
    : weekdays.length > 0
      ? readWeek(phrase, weekdays, now.date)
      : readRelativeDay(phrase, now.date);
  const clock = readTime(phrase);
  const title = phrase.rest;

  // A death anniversary is kept by the moon unless the sentence says otherwise.
  const byTheMoon = !!written?.month && says(title, "^(?:ngày |đám )?giỗ");
  const lunar = !!written && !saidSolar && (saidLunar || leap || written.lunar || byTheMoon);
  const anniversary = !!written?.month && says(title, "^(?:ngày |đám )?(?:giỗ|sinh nhật|kỷ niệm|kỉ niệm)");
  const kind = recurrence ?? (anniversary ? "yearly" : weekdays.length > 1 ? "weekly" : "once");
  const nextFree = clock && clock.time < now.time ? addDays(now.date, 1) : now.date;
  // In a leap month the ordinary month of that number is over, and a bare "rằm" is the leap month's own.
  const lunarFrom = now.inLeapMonth && written?.month && !leap ? { ...now.lunar, day: 31 } : now.lunar;
  const date = written ? nextDate(written, lunar ? lunarFrom : splitIso(now.date), lunar) : (spokenDay ?? nextFree);
  const onLeap = leap || (now.inLeapMonth && !written?.month && splitIso(date ?? "").month === now.lunar.month);

  const event: CalendarEvent = {
    ...blankEvent(date ?? now.date),
    title,
    recurrence_type: kind,
    weekdays: kind === "weekly" ? weekdays : [],
    ...(lunar &&
      date && { calendar_type: "lunar", leap_rule: onLeap && kind === "once" ? "on_leap" : usualLeapRule(kind) }),
    ...(clock
      ? { event_time: clock.time, duration_minutes: clock.duration ?? 60 }
      : { is_all_day: true, event_time: "08:00", alert_value: 0 }),
    ...LOOKS.find(([words]) => says(title, words))?.[1],
    ...reminder,
  };
  const problems = [
    !date && "Không có ngày này trong lịch.",
    clock === null && "Giờ không hợp lệ.",
    event.alert_value > MAX_LEAD[event.alert_unit] && `Chỉ có thể nhắc cách sự kiện tối đa ${MAX_LEAD.day} ngày.`,
    !title && "Hãy thêm tên sự kiện.",
  ];
  return { event, problem: problems.find(Boolean) || undefined };
}

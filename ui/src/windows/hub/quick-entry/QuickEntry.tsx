import "./quick-entry.css";
import { Bell, CalendarDays, Clock, Moon, Repeat, Sparkles } from "lucide-preact";
import { useState } from "preact/hooks";
import { saveEvent } from "../../../api/events";
import { useAction, useQuery } from "../../../api/hooks";
import { errorText } from "../../../api/host";
import { Button, EventIcon, Notice, toast } from "../../../controls";
import { formatLongDate, isoOf, splitIso, timeOf } from "../../../lib/dates";
import { formatLunarDate, lunarDateOf, solarDateOf, timeLabel } from "../../../lib/days";
import { isComposing } from "../../../lib/keys";
import { editEvent } from "../events/editing";
import { describeRecurrence, describeReminder } from "../events/model";
import { lookUpDate } from "../otherCalendar";
import { parseQuickEntry } from "./parse";

async function understand(text: string) {
  const now = new Date();
  const today = await lookUpDate(isoOf(now), false);
  const { event, problem } = parseQuickEntry(text, {
    date: isoOf(now),
    time: timeOf(now),
    lunar: splitIso(lunarDateOf(today)),
    inLeapMonth: today.is_leap,
  });
  try {
    const day = await lookUpDate(event.start_date, event.calendar_type === "lunar", event.leap_rule === "on_leap");
    return { event, problem, day };
  } catch (error) {
    return { event, problem: errorText(error) };
  }
}

function Preview({ event, problem, day }: Awaited<ReturnType<typeof understand>>) {
  if (problem || !day) return <Notice tone="warning">{problem}</Notice>;
  const solar = { Icon: CalendarDays, text: formatLongDate(solarDateOf(day)) };
  const lunar = { Icon: Moon, text: formatLunarDate(day) };
  const facts = [
    ...(event.calendar_type === "lunar" ? [lunar, solar] : [solar, lunar]),
    { Icon: Clock, text: timeLabel(event) },
    {
      Icon: Repeat,
      text: `${describeRecurrence(event)}${event.calendar_type === "lunar" && event.recurrence_type !== "once" ? " theo âm lịch" : ""}`,
    },
    {
      Icon: Bell,
      text:
        event.is_all_day && event.alert_enabled && !event.alert_value
          ? `Nhắc lúc ${event.event_time}`
          : describeReminder(event),
    },
  ];
  return (
    <>
      <div class="row">
        <EventIcon iconKey={event.icon_key} color={event.color} />
        <strong class="grow ellipsis">{event.title}</strong>
      </div>
      <ul class="quick-facts">
        {facts.map(({ Icon, text }) => (
          <li key={text} class="row">
            <Icon size={14} />
            {text}
          </li>
        ))}
      </ul>
    </>
  );
}

/** One sentence in, one event out; what was understood shows under the box before anything is saved. */
export function QuickEntry() {
  const [text, setText] = useState("");
  const { data: understood, error } = useQuery(async () => (text.trim() ? understand(text) : null), [text]);
  const saving = useAction();

  function change(next: string) {
    setText(next);
    saving.clearError();
  }

  // Both read the text again: the preview may be a keystroke behind.
  async function save() {
    const { event, problem } = await understand(text);
    if (problem) return;
    await saveEvent(event);
    setText("");
    toast(`Đã thêm “${event.title}”`);
  }

  async function refine() {
    editEvent((await understand(text)).event);
    setText("");
  }

  return (
    <form
      class="quick-entry"
      aria-label="Thêm nhanh"
      data-no-drag
      onSubmit={(event) => {
        event.preventDefault();
        if (text.trim()) void saving.run(save);
      }}
      onKeyDown={(event) => event.key === "Escape" && !isComposing(event) && change("")}
    >
      <div class="input-box search-box">
        <Sparkles class="input-mark" size={15} />
        <input
          class="input"
          aria-label="Thêm nhanh sự kiện"
          placeholder="Thêm nhanh: Giỗ ông 15/7 âm lịch nhắc trước 2 ngày"
          autocomplete="off"
          spellcheck={false}
          value={text}
          onInput={(event) => change(event.currentTarget.value)}
        />
      </div>
      {text.trim() && (understood || error) && (
        // A click inside must leave the focus in the box, or the panel would vanish under the pointer.
        <div class="quick-panel popover stack" onMouseDown={(event) => event.preventDefault()}>
          <div class="stack" aria-live="polite">
            {understood && <Preview {...understood} />}
            {(saving.error ?? error) && <Notice tone="danger">{saving.error ?? error}</Notice>}
          </div>
          <div class="row">
            <span class="grow muted small">Enter để lưu, Esc để bỏ</span>
            <Button small onClick={() => saving.run(refine)}>
              Sửa chi tiết
            </Button>
            <Button small type="submit" variant="primary" busy={saving.busy}>
              Lưu sự kiện
            </Button>
          </div>
        </div>
      )}
    </form>
  );
}

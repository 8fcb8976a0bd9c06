import "./CountdownCard.css";
import type { CountdownItem } from "../api/countdowns";
import { useQuery } from "../api/hooks";
import { cardLook } from "../lib/cardLook";
import { useNow } from "../lib/clock";
import { withAlpha } from "../lib/color";
import { targetDateOf, timeLeft } from "../lib/countdown";
import { formatDayMonth, formatLongDate, momentOf, pad2 } from "../lib/dates";
import { details } from "../lib/text";
import { renderMode } from "../theme/settings";

const UNITS = [
  ["days", "ngày"],
  ["hours", "giờ"],
  ["minutes", "phút"],
  ["seconds", "giây"],
] as const;

function TimeLeft({ target }: { target: Date }) {
  const left = timeLeft(target, useNow(1000));
  if (!left) return <p class="countdown-reached">Đã đến ngày!</p>;
  return (
    <div class="countdown-units" role="timer">
      {UNITS.map(([unit, name]) => (
        <div key={unit}>
          <b class="mono">{pad2(left[unit])}</b> <span>{name}</span>
        </div>
      ))}
    </div>
  );
}

/** A ring of shadows: a text stroke would eat into the letters. */
function outline(color: string, width: number) {
  const radius = Math.min(width, 6);
  if (radius <= 0) return undefined;
  const angles = Array.from({ length: 16 }, (_, step) => (step * Math.PI) / 8);
  return angles
    .map((a) => `${(Math.cos(a) * radius).toFixed(2)}px ${(Math.sin(a) * radius).toFixed(2)}px ${color}`)
    .join();
}

const rgb = (channels: readonly number[]) => `rgb(${channels.join(" ")})`;

/**
 * Fills its parent, which must have a height, and scales with it. `dim` darkens what lies beneath it, as a widget on
 * the desktop does; its text reads over whatever that is.
 */
export function CountdownCard({ countdown, dim = 0 }: { countdown: CountdownItem; dim?: number }) {
  const { target_date, target_time, is_lunar, bg_image } = countdown;
  const { data: date, error } = useQuery(() => targetDateOf(countdown), [target_date, is_lunar]);
  const solid = renderMode.value === "lite";
  const { coat, inks } = cardLook(countdown, { dim, solid });
  const style = {
    "--dim": dim,
    "--back": withAlpha(countdown.back_color, coat),
    "--back-solid": withAlpha(countdown.back_color, 1),
    "--time": rgb(inks.time),
    "--title": rgb(inks.title),
    color: rgb(inks.label),
    // Its own colours read without the rim that a widget gives its letters in the colour of the theme.
    textShadow: outline(countdown.outline_color, countdown.outline_width) ?? "none",
  };
  return (
    <div class="countdown" style={style}>
      {bg_image.startsWith("data:image/") && <img src={bg_image} alt="" draggable={false} />}
      <div class="countdown-face">
        {countdown.show_title && <p class="countdown-title ellipsis">{countdown.title}</p>}
        {error && <p>{error}</p>}
        {date && !error && (
          <>
            <TimeLeft target={momentOf(date, target_time)} />
            <p class="countdown-date ellipsis">
              {details(
                formatLongDate(date),
                target_time !== "00:00" && target_time,
                is_lunar && `${formatDayMonth(target_date)} âm lịch`,
              )}
            </p>
          </>
        )}
      </div>
    </div>
  );
}

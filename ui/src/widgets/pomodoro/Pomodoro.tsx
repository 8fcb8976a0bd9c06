import "./Pomodoro.css";
import { Pause, Play, RotateCcw, SkipForward } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { Button, IconButton } from "../../controls/Button";
import { everyTick } from "../../lib/clock";
import { pad2 } from "../../lib/dates";
import { cx } from "../../lib/text";
import { POMODORO_OPTIONS, readOptions } from "../options";
import type { WidgetProps } from "../types";
import { chime } from "./chime";
import {
  FRESH_TIMER,
  leftMs,
  lengthMs,
  nextPhase,
  parseTimer,
  ROUNDS_PER_SET,
  startOrPause,
  type Timer,
} from "./timer";

const PHASE_NAMES = { focus: "Tập trung", break: "Nghỉ ngắn", long_break: "Nghỉ dài" };
// Not in the widget's settings: saving those places the window anew.
const STORAGE_KEY = "pomodoro";
/** An end that passed while the computer slept is not announced. */
const CHIME_WITHIN_MS = 90_000;

function useTimer(preview: boolean | undefined, chimes: boolean) {
  const [timer, setTimer] = useState(() => (preview ? FRESH_TIMER : parseTimer(localStorage.getItem(STORAGE_KEY))));
  const [, setTick] = useState(0);

  function change(next: Timer) {
    setTimer(next);
    localStorage.setItem(STORAGE_KEY, JSON.stringify(next));
  }

  useEffect(() => {
    const { endsAt } = timer;
    if (endsAt === undefined) return;
    let ended = false;
    const check = () => {
      const now = Date.now();
      setTick(now);
      if (ended || now < endsAt) return;
      ended = true;
      change(nextPhase(timer));
      if (chimes && now - endsAt < CHIME_WITHIN_MS) chime();
    };
    // The ticks rest while the window is hidden, but the end must still be heard.
    const end = setTimeout(check, endsAt - Date.now() + 20);
    const stopTicks = everyTick(1000, check);
    return () => {
      clearTimeout(end);
      stopTicks();
    };
  }, [timer, chimes]);

  return [timer, change] as const;
}

export function Pomodoro({ settings, preview }: WidgetProps) {
  const options = readOptions(settings, POMODORO_OPTIONS);
  const [timer, change] = useTimer(preview, options.chime);
  const { phase, rounds } = timer;
  const left = leftMs(timer, Date.now(), options);
  const seconds = Math.ceil(left / 1000);
  const running = timer.endsAt !== undefined;
  const untouched = !running && timer.leftMs === undefined;

  return (
    <div class={cx("pomodoro", phase !== "focus" && "pomodoro-break")}>
      <div class="pomodoro-dial">
        <svg viewBox="-50 -50 100 100" aria-hidden="true">
          <circle r="46" />
          <circle r="46" pathLength={1} stroke-dasharray={`${left / lengthMs(phase, options)} 1`} />
        </svg>
        <b class="mono" role="timer">
          {pad2(Math.floor(seconds / 60))}:{pad2(seconds % 60)}
        </b>
      </div>
      <div class="pomodoro-side">
        <h1 aria-live="polite">{PHASE_NAMES[phase]}</h1>
        <p class="pomodoro-rounds" role="img" aria-label={`Đã xong ${rounds}/${ROUNDS_PER_SET} lượt`}>
          {Array.from({ length: ROUNDS_PER_SET }, (_, round) => (
            <i key={round} data-done={round < rounds} />
          ))}
        </p>
        <Button
          variant="primary"
          icon={running ? Pause : Play}
          onClick={() => change(startOrPause(timer, Date.now(), options))}
        >
          {running ? "Tạm dừng" : untouched ? "Bắt đầu" : "Tiếp tục"}
        </Button>
        <div>
          <IconButton
            icon={RotateCcw}
            label="Đặt lại"
            onClick={() => change(untouched ? FRESH_TIMER : { phase, rounds })}
          />
          <IconButton icon={SkipForward} label="Sang lượt kế" onClick={() => change(nextPhase(timer))} />
        </div>
      </div>
    </div>
  );
}

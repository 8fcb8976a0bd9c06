import type { POMODORO_OPTIONS } from "../options";

export type Phase = "focus" | "break" | "long_break";
type Options = typeof POMODORO_OPTIONS;

/** Running while `endsAt` is set, paused while `leftMs` is, and else waiting at the start of its phase. */
export interface Timer {
  phase: Phase;
  /** Stretches of focus finished since the last long break. */
  rounds: number;
  endsAt?: number;
  leftMs?: number;
}

export const ROUNDS_PER_SET = 4;
export const FRESH_TIMER: Timer = { phase: "focus", rounds: 0 };

export const lengthMs = (phase: Phase, options: Options) =>
  Math.min(Math.max(options[`${phase}_minutes`], 1), 180) * 60_000;

export function leftMs(timer: Timer, now: number, options: Options): number {
  if (timer.endsAt !== undefined) return Math.max(timer.endsAt - now, 0);
  return timer.leftMs ?? lengthMs(timer.phase, options);
}

export function startOrPause(timer: Timer, now: number, options: Options): Timer {
  const { phase, rounds } = timer;
  const left = leftMs(timer, now, options);
  return timer.endsAt === undefined ? { phase, rounds, endsAt: now + left } : { phase, rounds, leftMs: left };
}

export function nextPhase({ phase, rounds }: Timer): Timer {
  if (phase === "focus") return { phase: rounds + 1 < ROUNDS_PER_SET ? "break" : "long_break", rounds: rounds + 1 };
  return { phase: "focus", rounds: phase === "long_break" ? 0 : rounds };
}

export function parseTimer(text: string | null): Timer {
  try {
    const timer: Timer = JSON.parse(text ?? "");
    const sound = ["focus", "break", "long_break"].includes(timer.phase) && Number.isInteger(timer.rounds);
    return sound ? timer : FRESH_TIMER;
  } catch {
    return FRESH_TIMER;
  }
}

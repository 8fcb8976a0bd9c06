import { setTimeout as pause } from "node:timers/promises";
import { inspect, isDeepStrictEqual } from "node:util";

const described = (seen) =>
  seen instanceof Error ? seen.message : inspect(seen, { breakLength: Infinity, maxStringLength: 400 });

/**
 * Looks until `pick` finds its answer in what is seen, and gives that answer. An exception counts as "not yet". A
 * timeout tells what was seen last, so that a failure says what the screen showed in place of what was awaited.
 */
export async function untilSeen(what, look, pick, seconds = 60) {
  let seen;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await pause(50)) {
    try {
      seen = await look();
      const answer = pick(seen);
      if (answer) return answer;
    } catch (error) {
      seen = error;
    }
  }
  throw new Error(`timed out waiting for ${what}; last seen: ${described(seen)}`);
}

/** Asks until the answer is truthy, and gives it. */
export const until = (what, ask, seconds) => untilSeen(what, ask, (answer) => answer, seconds);

export const untilEqual = (what, ask, expected) =>
  untilSeen(`${what} to be ${inspect(expected)}`, ask, (seen) => isDeepStrictEqual(seen, expected));

import { setTimeout as pause } from "node:timers/promises";
import { inspect, isDeepStrictEqual } from "node:util";

/** Asks until the answer is truthy, and gives it. An exception counts as "not yet". */
export async function until(what, ask, seconds = 60) {
  let last;
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await pause(50)) {
    try {
      if ((last = await ask())) return last;
    } catch (error) {
      last = error;
    }
  }
  throw new Error(`timed out waiting for ${what}; last seen: ${last?.message ?? inspect(last)}`);
}

export function untilEqual(what, ask, expected) {
  return until(`${what} to be ${inspect(expected)}`, async () => {
    const seen = await ask();
    if (!isDeepStrictEqual(seen, expected)) throw new Error(inspect(seen));
    return true;
  });
}

// What a program and the processes that it started cost, as /proc tells it.
import { readdirSync, readFileSync } from "node:fs";

function statOf(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ").at(-1).split(" ");
  return { group: Number(fields[2]), cpuSeconds: (Number(fields[11]) + Number(fields[12])) / 100 };
}

function sumOverGroup(leader, measure) {
  let sum = 0;
  for (const pid of readdirSync("/proc").filter(Number)) {
    try {
      if (statOf(pid).group === leader) sum += measure(pid);
    } catch {
      // it ended meanwhile
    }
  }
  return sum;
}

/** `kind` is "Pss" or "Rss". */
export const mebibytes = (leader, kind) =>
  sumOverGroup(leader, (pid) => readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(`\n${kind}: +(\\d+)`)[1] / 1024);

export const cpuSeconds = (leader) => sumOverGroup(leader, (pid) => statOf(pid).cpuSeconds);

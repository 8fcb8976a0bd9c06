// What a program and the processes that it started cost, as /proc tells it.
import { closeSync, openSync, readdirSync, readFileSync, readSync } from "node:fs";

const pageSize = 4096;

function statOf(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ").at(-1).split(" ");
  return { group: Number(fields[2]), cpuSeconds: (Number(fields[11]) + Number(fields[12])) / 100 };
}

function groupMembers(leader) {
  return readdirSync("/proc")
    .filter(Number)
    .filter((pid) => {
      try {
        return statOf(pid).group === leader;
      } catch {
        return false; // it ended meanwhile
      }
    });
}

function sumOverGroup(leader, measure) {
  let sum = 0;
  for (const pid of groupMembers(leader)) {
    try {
      sum += measure(pid);
    } catch {
      // it ended meanwhile
    }
  }
  return sum;
}

/** `kind` is "Pss" or "Rss". */
export const mebibytes = (leader, kind) =>
  sumOverGroup(leader, (pid) => readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(`\n${kind}: +(\\d+)`)[1] / 1024);

/** Adds the physical frames behind the resident pages of a process; false when the system hides them. */
function addFrames(pid, frames) {
  const ranges = [...readFileSync(`/proc/${pid}/smaps`, "utf8").matchAll(/^([0-9a-f]+)-([0-9a-f]+) .*\n(?:.*\n)*?Rss: +(\d+)/gm)]
    .filter((range) => range[3] !== "0")
    .map((range) => [Number.parseInt(range[1], 16) / pageSize, Number.parseInt(range[2], 16) / pageSize]);
  const map = openSync(`/proc/${pid}/pagemap`, "r");
  const chunk = Buffer.alloc(8 * 65536);
  let hidden = false;
  try {
    for (const [first, end] of ranges) {
      for (let page = first; page < end; page += chunk.length / 8) {
        const count = Math.min(end - page, chunk.length / 8);
        readSync(map, chunk, 0, count * 8, page * 8);
        for (let at = 0; at < count * 8; at += 8) {
          const high = chunk.readUInt32LE(at + 4);
          if (!(high & 0x80000000)) continue; // not present
          const frame = (high & 0x7fffff) * 2 ** 32 + chunk.readUInt32LE(at);
          if (frame === 0) hidden = true;
          else frames.add(frame);
        }
      }
    }
  } finally {
    closeSync(map);
  }
  return !hidden;
}

/**
 * The memory of the program's processes with each physical page counted once: their PSS as it would be if nothing
 * else ran. Plain PSS splits a library's pages with every other program that maps it, so it moves with whatever else
 * runs on the machine. Undefined where the frames are hidden, which they are to all but root.
 */
export function mebibytesAlone(leader) {
  const frames = new Set();
  for (const pid of groupMembers(leader)) {
    try {
      if (!addFrames(pid, frames)) return undefined;
    } catch (error) {
      if (error.code !== "ENOENT" && error.code !== "ESRCH") throw error;
    }
  }
  return (frames.size * pageSize) / 2 ** 20;
}

/** The program's memory and what was measured: PSS alone where the frames can be read, else plain PSS. */
export function programMebibytes(leader) {
  const alone = mebibytesAlone(leader);
  return alone === undefined ? [mebibytes(leader, "Pss"), "PSS"] : [alone, "PSS alone"];
}

export const cpuSeconds = (leader) => sumOverGroup(leader, (pid) => statOf(pid).cpuSeconds);

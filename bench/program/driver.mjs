// driver.mjs: one program of the headless driver, and a call that waits for the answer to each command.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

/** Starts `command` with `args`; `call(cmd, args)` answers the command's result or throws its error. */
export function startDriver(command, args, options = {}) {
  const core = spawn(command, args, { ...options, stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface(core.stdout)[Symbol.asyncIterator]();
  let id = 0;
  const call = async (cmd, callArgs = {}) => {
    core.stdin.write(`${JSON.stringify({ id: ++id, cmd, args: callArgs })}\n`);
    for (;;) {
      const { value: line, done } = await lines.next();
      if (done) throw new Error(`the program ended during ${cmd}`);
      if (line.startsWith(`{"id":${id},"ok"`)) return JSON.parse(line).ok;
      if (line.startsWith(`{"id":${id}`)) throw new Error(line.slice(0, 300));
    }
  };
  const end = () => {
    core.stdin.end();
    return new Promise((resolve) => core.once("exit", resolve));
  };
  return { core, call, end };
}

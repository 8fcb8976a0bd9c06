import { spawn } from "node:child_process";
import { once } from "node:events";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { expect, onTestFinished } from "vitest";
import type { App } from "./app";
import { DRIVER } from "./core";

const PROGRAM = process.env.ORVANE_GOOGLE_STAND_IN ?? join(dirname(DRIVER), "orvane-google-stand-in");
const ORIGINS = ["https://oauth2.googleapis.com", "https://www.googleapis.com", "https://tasks.googleapis.com"];

/** The only client that the stand-in knows. */
export const CLIENT = { clientId: "1234-orvane.apps.googleusercontent.com", clientSecret: "stand-in secret/+" };

/** Runs the stand-in of tests/google_stand_in until the test ends. Give `reroute` to `startApp`. */
export async function startGoogle() {
  const server = spawn(PROGRAM, { stdio: ["pipe", "pipe", "inherit"] });
  onTestFinished(() => void server.stdin.end());
  const [origin] = (await once(createInterface({ input: server.stdout }), "line")) as [string];

  return {
    reroute: Object.fromEntries(ORIGINS.map((real) => [real, origin])),
    /** Plays the user who agrees on the page that the core opens next. */
    async consent(app: App) {
      await expect.poll(() => app.core.opened).toHaveLength(1);
      const { pathname, search } = new URL(app.core.opened.pop() ?? "");
      await (await fetch(origin + pathname + search)).text();
    },
    revokeAccess: () => fetch(`${origin}/revoke`, { method: "POST" }),
  };
}

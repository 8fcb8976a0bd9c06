import { execFile } from "node:child_process";
import { promisify } from "node:util";
import type { Route } from "playwright-core";
import type { Core } from "./core";

/** Makes a moving test picture. Lossless and noisy when `large`, so that it takes several of the scheme's ranges. */
export async function makeVideo(path: string, { seconds = 2, large = false } = {}) {
  const source = `testsrc2=size=480x270:rate=12:duration=${seconds}${large ? ",noise=alls=60:allf=t" : ""}`;
  const encoding = ["-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "6", "-crf", large ? "1" : "25"];
  await promisify(execFile)("ffmpeg", ["-v", "error", "-f", "lavfi", "-i", source, ...encoding, path]);
  return path;
}

/** Answers a page's request for "http://orvvideo.localhost/…" from the core's own handler, as the shell does. */
export async function serveVideoScheme(route: Route, core: Core, pageOrigin: string) {
  const request = route.request();
  const args = { scheme: "orvvideo", path: new URL(request.url()).pathname, range: request.headers().range };
  const { status, headers, body } = await core.call<{ status: number; headers: object; body: string }>(
    "driver:fetch",
    args,
  );
  // The pages of a test come from a loopback port, which the core rightly does not know.
  const allowed = { ...headers, "Access-Control-Allow-Origin": pageOrigin };
  await route.fulfill({ status, headers: allowed, body: Buffer.from(body, "base64") });
}

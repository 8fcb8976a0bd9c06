import { randomUUID } from "node:crypto";
import { once } from "node:events";
import { readFile } from "node:fs/promises";
import { createServer, type IncomingMessage, type RequestListener } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, join } from "node:path";
import { text } from "node:stream/consumers";
import { onTestFinished } from "vitest";

const DIST = join(import.meta.dirname, "../../dist");

/** The policy that the shell sends with the pages. */
const POLICY = [
  "default-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
  "img-src 'self' data: blob: https: http://orvvideo.localhost https://orvvideo.localhost orvvideo:",
  "media-src 'self' blob: https: http://orvvideo.localhost https://orvvideo.localhost orvvideo:",
  "style-src 'self' 'unsafe-inline'",
  "font-src 'self' data:",
  "script-src 'self'",
  "connect-src 'self' ipc: http://ipc.localhost https://ipc.localhost http://orvvideo.localhost https://orvvideo.localhost",
].join("; ");

const CONTENT_TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
};

/** Serves on the loopback address until the test ends. Gives the origin. */
async function serve(listener: RequestListener): Promise<string> {
  const server = createServer(listener).listen(0, "127.0.0.1");
  await once(server, "listening");
  onTestFinished(() => {
    server.closeAllConnections();
    server.close();
  });
  return `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
}

const urlOf = (request: IncomingMessage) => new URL(request.url ?? "/", "http://127.0.0.1");

const parked = new Map<string, Buffer>();

/** Gives a path on the pages' origin from which `text` can be fetched once. */
export function park(text: string): string {
  const path = `/parked/${randomUUID()}`;
  parked.set(path, Buffer.from(text));
  return path;
}

export function servePages(): Promise<string> {
  return serve(async (request, response) => {
    const { pathname } = urlOf(request);
    const body = parked.get(pathname) ?? (await readFile(join(DIST, pathname)).catch(() => undefined));
    parked.delete(pathname);
    if (!body) return response.writeHead(pathname === "/favicon.ico" ? 204 : 404).end();
    const type = CONTENT_TYPES[extname(pathname)] ?? "application/octet-stream";
    response.writeHead(200, { "content-type": type, "content-security-policy": POLICY }).end(body);
  });
}

export interface StandInRequest {
  method: string;
  url: URL;
  body: string;
}

/** What an answer returns to drop the connection unanswered, as a network that is down does. */
export const REFUSE = Symbol("refuse");

/**
 * Stands in for an outside service; give its origin to `startApp({ reroute })`.
 * `answer` returns a status number, a Buffer, `REFUSE`, or any other value to be sent as JSON.
 */
export function standIn(answer: (request: StandInRequest) => unknown): Promise<string> {
  return serve(async (request, response) => {
    const reply = await answer({ method: request.method ?? "GET", url: urlOf(request), body: await text(request) });
    if (reply === REFUSE) request.socket.destroy();
    else if (typeof reply === "number") response.writeHead(reply).end();
    else if (Buffer.isBuffer(reply)) response.end(reply);
    else response.setHeader("content-type", "application/json").end(JSON.stringify(reply));
  });
}

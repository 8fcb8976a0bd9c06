#include "shell/bridge_script.h"

#include "json/json.h"

namespace orvane {

// Edges are numbered as `Edge` is.
constexpr std::string_view bridge = R"js(
(origin, label, resizesByEdges, makeTransport) => {
  if (window !== window.top || `${location.protocol}//${location.host}` !== origin) return;
  const transport = makeTransport();
  const waiting = new Map();
  const handlers = [];
  // A late answer to the page before a reload must match none of this page's calls.
  let nextId = Math.floor(Math.random() * 2 ** 40);

  transport.receive((text) => {
    const message = JSON.parse(text);
    if ("event" in message) return handlers.forEach((handler) => handler(message.event, message.payload));
    const call = waiting.get(message.id);
    waiting.delete(message.id);
    if ("error" in message) call?.reject(message.error);
    else call?.resolve(message.ok);
  });

  // Half a surrogate pair, as cutting a text can leave, would make the whole message unreadable.
  const withWholeCharacters = (json) => json.replace(/\\\\|\\ud[89a-f]../g, (s) => (s === "\\\\" ? s : "\ufffd"));

  const call = (cmd, args) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      const bytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
      const text = JSON.stringify(bytes ? { id, cmd, bytes } : { id, cmd, args });
      waiting.set(id, { resolve, reject });
      transport.send(withWholeCharacters(text));
    });

  const onEvent = (handler) => void handlers.push(handler);
  Object.defineProperty(window, "orvaneHost", { value: Object.freeze({ label, call, onEvent }) });

  addEventListener("contextmenu", (event) => {
    if (!event.target.closest?.("input, textarea, [contenteditable]")) event.preventDefault();
  });

  if (!resizesByEdges) return;
  const edges = ["n", "ne", "e", "se", "s", "sw", "w", "nw"];
  const edgeAt = ({ clientX: x, clientY: y }) => {
    if (document.documentElement.hasAttribute("data-no-resize")) return "";
    const sides = (reach) =>
      (y < reach ? "n" : y >= innerHeight - reach ? "s" : "") + (x < reach ? "w" : x >= innerWidth - reach ? "e" : "");
    return sides(5) && sides(14); // corners are easier to hit than sides
  };
  const cursorStyle = document.createElement("style");
  let shownEdge = "";
  addEventListener("mousemove", (event) => {
    const edge = event.buttons ? "" : edgeAt(event);
    if (edge === shownEdge) return;
    shownEdge = edge;
    cursorStyle.textContent = edge && `* { cursor: ${edge}-resize !important }`;
    document.head.append(cursorStyle);
  }, true);
  addEventListener("mousedown", (event) => {
    const edge = event.button === 0 && edgeAt(event);
    if (!edge) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    transport.send(JSON.stringify({ resize: edges.indexOf(edge) }));
  }, true);
})js";

std::string bridge_script(const WindowOptions& window, std::string_view origin, std::string_view transport) {
  return fmt::format("({})({}, {}, {}, () => ({}));", bridge, json::to_text(origin), json::to_text(window.label),
                     window.resizable && !window.decorated, transport);
}

}  // namespace orvane

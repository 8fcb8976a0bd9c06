import "./Tooltip.css";

// Long enough that passing over a row of buttons shows nothing.
const DELAY_MS = 600;
const MARGIN = 6;

let pending: ReturnType<typeof setTimeout> | undefined;
let shown: { target: HTMLElement; tip: HTMLElement } | undefined;

const words = (text: string) => text.replace(/\s+/g, " ").trim();

/** A tip that only repeats what can be read in full is left out. */
function isWorthShowing(target: HTMLElement, tip: string) {
  // biome-ignore lint/performance/useDomNodeTextContent: only the text that is drawn counts.
  const text = words(target.innerText);
  const cut = target.scrollWidth > target.clientWidth + 1 || target.scrollHeight > target.clientHeight + 1;
  return !text || cut || text !== words(tip);
}

function hide() {
  clearTimeout(pending);
  shown?.tip.remove();
  shown = undefined;
}

function place(tip: HTMLElement, around: DOMRect) {
  const { offsetWidth: width, offsetHeight: height } = tip;
  const left = Math.min(Math.max(MARGIN, around.left + (around.width - width) / 2), innerWidth - width - MARGIN);
  const below = around.bottom + MARGIN;
  const top = below + height + MARGIN <= innerHeight ? below : around.top - height - MARGIN;
  tip.style.left = `${Math.max(MARGIN, left)}px`;
  tip.style.top = `${Math.max(MARGIN, top)}px`;
}

function show(target: HTMLElement) {
  const text = target.dataset.tip;
  if (!text || !target.isConnected || !isWorthShowing(target, text)) return;
  const tip = document.createElement("div");
  tip.className = "tooltip";
  tip.setAttribute("role", "tooltip");
  tip.textContent = text;
  // An open dialog lies above the page, so the tip goes into the topmost one.
  const layers = document.querySelectorAll("dialog[open]");
  (layers[layers.length - 1] ?? document.body).append(tip);
  place(tip, target.getBoundingClientRect());
  shown = { target, tip };
}

function aim(target: EventTarget | null) {
  const owner = target instanceof Element ? target.closest<HTMLElement>("[data-tip]") : null;
  if (owner === shown?.target) return;
  hide();
  if (owner) pending = setTimeout(() => show(owner), DELAY_MS);
}

/**
 * Draws the `data-tip` of the element under the pointer or with the keyboard's focus, in the theme. It gives way to
 * any click or key, so it never lies over a menu or a list that has just opened.
 */
export function installTooltips() {
  addEventListener("pointerover", (event) => event.pointerType === "mouse" && aim(event.target), true);
  addEventListener("pointerout", (event) => !event.relatedTarget && hide(), true);
  addEventListener("focusin", (event) => {
    const target = event.target;
    if (target instanceof Element && target.matches(":focus-visible")) aim(target);
  });
  for (const name of ["pointerdown", "keydown", "wheel", "blur", "focusout"]) addEventListener(name, hide, true);
}

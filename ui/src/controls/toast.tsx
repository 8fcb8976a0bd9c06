import "./toast.css";
import { effect, signal } from "@preact/signals";
import { CircleAlert, CircleCheck } from "lucide-preact";
import { render } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { errorText } from "../api/host";

interface Toast {
  text: string;
  failed: boolean;
}

const toasts = signal<Toast[]>([]);
// An open dialog covers the page, so the toasts are drawn by the topmost one.
const dialogs = signal<symbol[]>([]);
let pageHost: HTMLElement | undefined;

function dismiss(toast: Toast) {
  toasts.value = toasts.value.filter((other) => other !== toast);
}

function Toasts({ owner }: { owner?: symbol }) {
  const shown = dialogs.value.at(-1) === owner ? toasts.value : [];
  return (
    <div class="toasts" aria-live="polite">
      {shown.map((toast) => (
        <div key={toast.text} class="toast" role={toast.failed ? "alert" : undefined} onClick={() => dismiss(toast)}>
          {toast.failed ? <CircleAlert size={16} /> : <CircleCheck size={16} />}
          <span>{toast.text}</span>
        </div>
      ))}
    </div>
  );
}

export function DialogToasts() {
  const [owner] = useState(() => Symbol());
  useLayoutEffect(() => {
    dialogs.value = [...dialogs.value, owner];
    return () => {
      dialogs.value = dialogs.value.filter((other) => other !== owner);
    };
  }, []);
  return <Toasts owner={owner} />;
}

function show(toast: Toast) {
  if (!pageHost) {
    pageHost = document.body.appendChild(document.createElement("div"));
    render(<Toasts />, pageHost);
  }
  toasts.value = [...toasts.value.filter((other) => other.text !== toast.text).slice(-2), toast];
  setTimeout(() => dismiss(toast), toast.failed ? 9000 : 3500);
}

export const toast = (text: string) => show({ text, failed: false });

/** Resolves once every toast has gone, so that a window hides only after its last word was read. */
export function toastsRead() {
  return new Promise<void>((resolve) => {
    const stop = effect(() => {
      if (toasts.value.length > 0) return;
      resolve();
      // The first run comes before `stop` is set.
      queueMicrotask(() => stop());
    });
  });
}

export const toastError = (error: unknown) => show({ text: errorText(error), failed: true });

/** Waits for a command, shows its failure (or `done`) as a toast, and answers whether it succeeded. */
export async function attempt(work: Promise<unknown>, done?: string) {
  try {
    await work;
    if (done) toast(done);
    return true;
  } catch (error) {
    toastError(error);
    return false;
  }
}

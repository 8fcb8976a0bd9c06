import { listen } from "../api/host";

// The web view reads the text only once the user has chosen where to put it.
const KEPT_MS = 600_000;

/**
 * Offers a text to be saved as a file. `onSaved` hears the name that it was written as, once it is written. It hears
 * nothing of a cancelled or failed save, nor where the host cannot tell: a plain browser or WebView2's own downloads.
 * Answers the file's length in bytes.
 */
export function saveTextFile(name: string, text: string, type: string, onSaved?: (written: string) => void): number {
  const blob = new Blob([text], { type });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  const stop = onSaved
    ? listen("file-saved", (saved) => {
        if (saved.url !== link.href) return;
        stop();
        onSaved(saved.name);
      })
    : () => {};
  link.click();
  setTimeout(() => {
    stop();
    URL.revokeObjectURL(link.href);
  }, KEPT_MS);
  return blob.size;
}

// More than any import accepts, so that the core refuses a huge file without the page reading all of it.
const MOST_BYTES_READ = 51 * 1024 * 1024;

export const readTextFile = (file: File) => file.slice(0, MOST_BYTES_READ).text();

/** Offers a text to be saved as a file. */
export function saveTextFile(name: string, text: string, type: string) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  link.click();
  // The web view reads the text only once the user has chosen where to put it.
  setTimeout(() => URL.revokeObjectURL(link.href), 600_000);
}

// More than any import accepts, so that the core refuses a huge file without the page reading all of it.
const MOST_BYTES_READ = 51 * 1024 * 1024;

export const readTextFile = (file: File) => file.slice(0, MOST_BYTES_READ).text();

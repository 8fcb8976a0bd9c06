/** Offers a text to be saved as a file. */
export function saveTextFile(name: string, text: string, type: string) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  link.click();
  // The web view reads the text only once the user has chosen where to put it.
  setTimeout(() => URL.revokeObjectURL(link.href), 600_000);
}

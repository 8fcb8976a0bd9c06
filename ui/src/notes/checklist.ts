export interface NoteLine {
  /** Where the line's own words begin in the note's text. */
  offset: number;
  text: string;
  /** Absent unless the line is a checklist item. */
  done?: boolean;
}

const MARKER = /^\s*- \[([ xX])\](?: |$)/;
const OPEN_ITEM = "- [ ] ";

export function readLines(content: string): NoteLine[] {
  let start = 0;
  return content.split("\n").map((line) => {
    const marker = MARKER.exec(line);
    const skipped = marker?.[0].length ?? 0;
    const offset = start + skipped;
    start += line.length + 1;
    return marker ? { offset, text: line.slice(skipped), done: marker[1] !== " " } : { offset, text: line };
  });
}

export function toggleItem(content: string, index: number): string {
  const flip = (line: string) => line.replace(/\[([ xX])\]/, (_, mark) => (mark === " " ? "[x]" : "[ ]"));
  return content
    .split("\n")
    .map((line, at) => (at === index && MARKER.test(line) ? flip(line) : line))
    .join("\n");
}

export function checklistProgress(content: string): { done: number; total: number } {
  const items = readLines(content).filter((line) => line.done !== undefined);
  return { done: items.filter((item) => item.done).length, total: items.length };
}

export function appendItem(content: string): string {
  return content + (content === "" || content.endsWith("\n") ? "" : "\n") + OPEN_ITEM;
}

/**
 * What Enter does inside a checklist: `text` replaces the range from `from` to the caret.
 * It starts the next item, or ends the list on an empty one. Nothing is given for other lines.
 */
export function continueList(content: string, caret: number): { from: number; text: string } | undefined {
  const before = content.slice(0, caret);
  const start = before.lastIndexOf("\n") + 1;
  const marker = MARKER.exec(before.slice(start));
  if (!marker) return undefined;
  const isEmpty = start + marker[0].length === caret && (content[caret] ?? "\n") === "\n";
  return isEmpty ? { from: start, text: "" } : { from: caret, text: `\n${OPEN_ITEM}` };
}

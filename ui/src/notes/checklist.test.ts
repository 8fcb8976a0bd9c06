import { expect, test } from "vitest";
import { checklistProgress, continueList, readLines, toggleItem } from "./checklist";

const LIST = "Đi chợ [x]\n- [ ] Gạo [x] nếp\n  - [X] Muối\n- [x]dính liền\n- [ ]";

test("only a marker at the start of a line makes an item", () => {
  const lines = readLines(LIST);
  expect(lines.map((line) => line.done)).toEqual([undefined, false, true, undefined, false]);
  for (const { offset, text } of lines) expect(LIST.slice(offset, offset + text.length)).toBe(text);
  expect(checklistProgress(LIST)).toEqual({ done: 1, total: 3 });
});

test("toggling changes one mark and nothing else", () => {
  expect(toggleItem(LIST, 0)).toBe(LIST);
  expect(toggleItem(LIST, 1)).toBe(LIST.replace("- [ ] Gạo", "- [x] Gạo"));
  expect(toggleItem(LIST, 2)).toBe(LIST.replace("[X]", "[ ]"));
});

test.each([
  ["- [x] Gạo|", "- [x] Gạo\n- [ ] "],
  ["- [ ] |Gạo", "- [ ] \n- [ ] Gạo"],
  ["- [ ] Gạo\n- [ ] |\nHết", "- [ ] Gạo\n\nHết"],
  ["|- [ ] Gạo", undefined],
  ["- [ ] Gạo\nHết|", undefined],
])("Enter in %j", (marked, expected) => {
  const caret = marked.indexOf("|");
  const content = marked.replace("|", "");
  const edit = continueList(content, caret);
  expect(edit && content.slice(0, edit.from) + edit.text + content.slice(caret)).toBe(expected);
});

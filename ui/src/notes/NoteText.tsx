import type { RefObject } from "preact";
import { useImperativeHandle, useLayoutEffect, useRef, useState } from "preact/hooks";
import { isComposing } from "../lib/keys";
import { appendItem, continueList, type NoteLine, readLines, toggleItem } from "./checklist";

export interface NoteTextHandle {
  /** Between the boxes to tick and the plain text. */
  toggleEditing(): void;
  addItem(): void;
}

interface NoteTextProps {
  content: string;
  onChange: (content: string) => void;
  handle: RefObject<NoteTextHandle | null>;
}

/** The place in the note's text that a click on one of its drawn lines points at. */
function offsetOfClick(event: MouseEvent, line: NoteLine) {
  const range = document.caretRangeFromPoint(event.clientX, event.clientY);
  const inWords = range?.startContainer.nodeType === Node.TEXT_NODE && range.startContainer.textContent === line.text;
  return line.offset + (inWords ? range.startOffset : line.text.length);
}

function continueOnEnter(event: KeyboardEvent) {
  const area = event.currentTarget as HTMLTextAreaElement;
  if (event.key !== "Enter" || event.shiftKey || isComposing(event) || area.selectionStart !== area.selectionEnd)
    return;
  const step = continueList(area.value, area.selectionStart);
  if (!step) return;
  event.preventDefault();
  area.selectionStart = step.from;
  // Unlike setting the value, this keeps the undo history.
  document.execCommand(step.text ? "insertText" : "delete", false, step.text);
}

/** Plain text while it is being typed; otherwise its checklist lines are drawn as boxes to tick. */
export function NoteText({ content, onChange, handle }: NoteTextProps) {
  const area = useRef<HTMLTextAreaElement>(null);
  const [editing, setEditing] = useState(false);
  const [caret, setCaret] = useState<{ at: number }>();
  const lines = readLines(content);

  function editAt(at: number) {
    setEditing(true);
    setCaret({ at });
  }

  useLayoutEffect(() => {
    if (!caret) return;
    area.current?.setSelectionRange(caret.at, caret.at);
    area.current?.focus();
  }, [caret]);

  useImperativeHandle(handle, () => ({
    toggleEditing: () => (editing ? setEditing(false) : editAt(content.length)),
    addItem() {
      const longer = appendItem(content);
      onChange(longer);
      editAt(longer.length);
    },
  }));

  if (editing || lines.every((line) => line.done === undefined)) {
    return (
      <textarea
        ref={area}
        class="note-text selectable"
        aria-label="Nội dung"
        placeholder="Viết gì đó…"
        spellcheck={false}
        value={content}
        onInput={(event) => onChange(event.currentTarget.value)}
        onKeyDown={continueOnEnter}
        onFocus={() => setEditing(true)}
        // When the whole window loses the focus the caret stays, so that typing can go on after a glance elsewhere.
        onBlur={() => document.hasFocus() && setEditing(false)}
      />
    );
  }

  function onClick(event: MouseEvent) {
    const target = event.target as HTMLElement;
    if (target.matches("input")) return;
    const line = lines[Number(target.closest<HTMLElement>("[data-line]")?.dataset.line)];
    editAt(line ? offsetOfClick(event, line) : content.length);
  }

  return (
    <div class="note-text" data-no-drag onClick={onClick}>
      {lines.map(({ text, done }, index) => (
        <p key={index} class="note-line" data-line={index}>
          {done !== undefined && (
            <input
              type="checkbox"
              class="tick"
              aria-label={text || "Việc chưa đặt tên"}
              checked={done}
              onChange={() => onChange(toggleItem(content, index))}
            />
          )}
          <span>{text}</span>
        </p>
      ))}
    </div>
  );
}

import type { RefObject } from "preact";
import { useImperativeHandle, useLayoutEffect, useRef, useState } from "preact/hooks";
import { isComposing } from "../lib/keys";
import { cx } from "../lib/text";
import { appendItem, continueList, type NoteLine, readLines, toggleItem } from "./checklist";

export interface NoteTextHandle {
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

/**
 * Plain text while it is being typed; otherwise its checklist lines are drawn as boxes to tick.
 * Both forms stay in the page, one of them unseen, so the caret, the undo history and the tab order are kept.
 */
export function NoteText({ content, onChange, handle }: NoteTextProps) {
  const area = useRef<HTMLTextAreaElement>(null);
  const [editing, setEditing] = useState(false);
  const [caret, setCaret] = useState<{ at: number }>();
  // The click that brings the focus back to the window may be meant for a box.
  const leftWithWindow = useRef(false);
  const lines = readLines(content);
  const hasItems = lines.some((line) => line.done !== undefined);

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
    addItem() {
      const longer = appendItem(content);
      onChange(longer);
      editAt(longer.length);
    },
  }));

  function onLineClick(event: MouseEvent) {
    const target = event.target as HTMLElement;
    if (target.matches("input")) return;
    const line = lines[Number(target.closest<HTMLElement>("[data-line]")?.dataset.line)];
    editAt(line ? offsetOfClick(event, line) : content.length);
  }

  return (
    <div class="note-body" data-no-drag>
      <textarea
        ref={area}
        class={cx("note-text selectable", hasItems && !editing && "note-text-unseen")}
        aria-label="Nội dung"
        placeholder="Viết gì đó…"
        spellcheck={false}
        value={content}
        onInput={(event) => {
          setEditing(true);
          onChange(event.currentTarget.value);
        }}
        onKeyDown={(event) => {
          setEditing(true);
          continueOnEnter(event);
        }}
        onFocus={() => leftWithWindow.current || setEditing(true)}
        onBlur={() => {
          leftWithWindow.current = document.activeElement === area.current;
          setEditing(false);
        }}
      />
      {hasItems && (
        <div class={cx("note-text selectable", editing && "note-text-unseen")} onClick={onLineClick}>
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
      )}
    </div>
  );
}

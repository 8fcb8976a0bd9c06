import "./ListBox.css";
import { Check, ChevronDown } from "lucide-preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { isComposing, isTab, tabOnward } from "../lib/keys";
import { cx, fold } from "../lib/text";
import { Popover } from "./Layer";
import type { Option } from "./option";

// Keys typed closer together than this make one word, as in a native drop-down.
const TYPEAHEAD_MS = 800;

/** The option that typing `typed` leads to from `from`; one letter typed again steps through the options it starts. */
export function typeaheadIndex(labels: readonly string[], typed: string, from: number): number {
  const word = fold(typed);
  const sameLetter = [...word].every((letter) => letter === word[0]);
  const wanted = sameLetter ? word.slice(0, 1) : word;
  const start = sameLetter ? from + 1 : from;
  for (let step = 0; step < labels.length; step++) {
    const index = (start + step) % labels.length;
    if (fold(labels[index] ?? "").startsWith(wanted)) return index;
  }
  return -1;
}

/** Remembers what was typed lately, and answers the option it names. */
function useTypeahead(labels: readonly string[]) {
  const typed = useRef({ text: "", at: -Infinity });
  return (event: KeyboardEvent, from: number) => {
    const key = event.key;
    const fresh = event.timeStamp - typed.current.at > TYPEAHEAD_MS;
    // A space only goes on a word being typed; otherwise it opens or picks.
    if (key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey || (key === " " && fresh)) return undefined;
    typed.current = { text: (fresh ? "" : typed.current.text) + key, at: event.timeStamp };
    const index = typeaheadIndex(labels, typed.current.text, Math.max(from, 0));
    return index < 0 ? from : index;
  };
}

/** The next index from a key that moves through a list of `count`, or undefined for another key. */
function stepped(event: KeyboardEvent, at: number, count: number) {
  const last = count - 1;
  const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: last, PageDown: at + 8, PageUp: at - 8 }[event.key];
  return to === undefined ? undefined : Math.min(Math.max(to, 0), last);
}

interface ListBoxProps<T> {
  id: string;
  "aria-describedby"?: string;
  /** Names the open list. */
  label: string;
  options: readonly Option<T>[];
  value: T;
  onChange: (value: T) => void;
  disabled?: boolean;
}

/**
 * A drop-down drawn by the page, so that it wears the theme in place of the system's white menu. Its keys are those
 * of a native one: arrows, Home, End and typing choose while it is closed; Enter, Space or Alt+Down open it; Tab in
 * the open list takes the highlighted option and goes on.
 */
export function ListBox<T>({ id, label, options, value, onChange, disabled, ...described }: ListBoxProps<T>) {
  const button = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  // Set by Tab in the open list: once the list has given the focus back, it goes on, or back with Shift.
  const onward = useRef<{ backwards: boolean } | undefined>(undefined);
  const chosen = options.findIndex((option) => option.value === value);
  const labels = options.map((option) => option.label);
  const typeahead = useTypeahead(labels);

  function choose(index: number) {
    const option = options[index];
    if (option && option.value !== value) onChange(option.value);
  }

  useLayoutEffect(() => {
    if (open || !onward.current || !button.current) return;
    tabOnward(button.current, onward.current.backwards);
    onward.current = undefined;
  }, [open]);

  function onKeyDown(event: KeyboardEvent) {
    if (isComposing(event)) return;
    const typed = typeahead(event, chosen);
    const opens = ["Enter", " ", "F4"].includes(event.key) || (event.altKey && event.key === "ArrowDown");
    if (typed === undefined && opens) {
      event.preventDefault();
      setOpen(true);
      return;
    }
    const to = typed ?? (event.altKey ? undefined : stepped(event, chosen, options.length));
    if (to === undefined) return;
    event.preventDefault();
    choose(to);
  }

  return (
    <div class="input-box">
      <button
        ref={button}
        type="button"
        id={id}
        class="input list-box"
        role="combobox"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? `${id}-list` : undefined}
        disabled={disabled}
        onClick={() => setOpen(true)}
        onKeyDown={onKeyDown}
        {...described}
      >
        <span class="ellipsis">{options[chosen]?.label}</span>
      </button>
      <ChevronDown class="input-mark" size={15} />
      {open && button.current && (
        <OpenList
          id={`${id}-list`}
          label={label}
          anchor={button.current}
          labels={labels}
          chosen={chosen}
          onClose={(index, tabbed) => {
            setOpen(false);
            onward.current = tabbed;
            if (index !== undefined) choose(index);
          }}
        />
      )}
    </div>
  );
}

interface OpenListProps {
  id: string;
  label: string;
  anchor: HTMLElement;
  labels: readonly string[];
  chosen: number;
  /** With the index of the option chosen, or none when the list was left; after Tab, with the way it goes on. */
  onClose: (index?: number, tabbed?: { backwards: boolean }) => void;
}

function OpenList({ id, label, anchor, labels, chosen, onClose }: OpenListProps) {
  const list = useRef<HTMLDivElement>(null);
  const [active, setActive] = useState(Math.max(chosen, 0));
  const typeahead = useTypeahead(labels);

  useLayoutEffect(() => list.current?.focus(), []);
  useLayoutEffect(() => {
    list.current?.querySelector(`[data-index="${active}"]`)?.scrollIntoView({ block: "nearest" });
  }, [active]);

  function onKeyDown(event: KeyboardEvent) {
    if (isComposing(event)) return;
    const typed = typeahead(event, active);
    const picks = event.key === "Enter" || event.key === " " || (event.altKey && event.key.startsWith("Arrow"));
    if (typed === undefined && picks) {
      event.preventDefault();
      onClose(active);
      return;
    }
    // The focus is held by the list's layer, which has to go first.
    if (isTab(event)) {
      event.preventDefault();
      onClose(active, { backwards: event.shiftKey });
      return;
    }
    const to = typed ?? stepped(event, active, labels.length);
    if (to === undefined) return;
    event.preventDefault();
    setActive(to);
  }

  return (
    <Popover class="list-box-popup" label={label} anchor={anchor} onClose={() => onClose()}>
      <div
        ref={list}
        id={id}
        role="listbox"
        tabIndex={-1}
        aria-label={label}
        aria-activedescendant={`${id}-${active}`}
        style={{ minWidth: `${anchor.offsetWidth}px` }}
        onKeyDown={onKeyDown}
      >
        {labels.map((text, index) => (
          <div
            key={index}
            id={`${id}-${index}`}
            data-index={index}
            role="option"
            aria-selected={index === active}
            class={cx("list-box-option", index === active && "list-box-active", index === chosen && "list-box-chosen")}
            onMouseMove={() => index !== active && setActive(index)}
            onClick={() => onClose(index)}
          >
            <span class="grow">{text}</span>
            {index === chosen && <Check size={15} />}
          </div>
        ))}
      </div>
    </Popover>
  );
}

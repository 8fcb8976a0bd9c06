import { X } from "lucide-preact";
import { useState } from "preact/hooks";
import { isComposing } from "../lib/keys";

export function NoteTags({ tags, onChange }: { tags: string[]; onChange: (tags: string[]) => void }) {
  const [typed, setTyped] = useState("");

  function add() {
    const added = typed.split(/[,#]/).map((tag) => tag.trim());
    if (added.some(Boolean)) onChange([...new Set([...tags, ...added.filter(Boolean)])]);
    setTyped("");
  }

  function onKeyDown(event: KeyboardEvent) {
    if (isComposing(event) || (event.key !== "Enter" && event.key !== ",")) return;
    event.preventDefault();
    add();
  }

  return (
    <div class="note-tags">
      {tags.map((tag) => (
        <span key={tag} class="note-tag">
          <span class="ellipsis">#{tag}</span>
          <button
            type="button"
            aria-label={`Gỡ thẻ ${tag}`}
            onClick={() => onChange(tags.filter((other) => other !== tag))}
          >
            <X size={12} />
          </button>
        </span>
      ))}
      <input
        class="selectable"
        aria-label="Thêm thẻ"
        placeholder="+ thẻ"
        spellcheck={false}
        value={typed}
        onInput={(event) => setTyped(event.currentTarget.value)}
        onKeyDown={onKeyDown}
        onBlur={add}
      />
    </div>
  );
}

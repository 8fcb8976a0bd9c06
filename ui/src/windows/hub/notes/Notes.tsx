import "./notes.css";
import { KeyRound, MonitorOff, Plus, StickyNote as StickyNoteIcon } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { closeAllNoteWindows, type StickyNote, saveNote } from "../../../api/notes";
import {
  attempt,
  Button,
  EmptyState,
  Loaded,
  NoMatch,
  SearchBox,
  Section,
  ToggleChips,
  VirtualList,
} from "../../../controls";
import { compareText, details, search } from "../../../lib/text";
import { blankNote, useNotes } from "../../../notes/store";
import type { SectionProps } from "../route";
import { NoteCard } from "./NoteCard";
import { NoteEditor } from "./NoteEditor";
import { VaultDialog } from "./VaultDialog";

const CARDS_PER_ROW = 3;
const ROW_HEIGHT = 212;

/** A locked note is found by its title and tags only. */
const wordsOf = (note: StickyNote) =>
  [note.title, note.is_locked ? "" : note.content, ...note.tags.map((tag) => `#${tag}`)].join(" ");

function Cards({ notes, resetKey, onEdit }: { notes: StickyNote[]; resetKey: string; onEdit: (id: string) => void }) {
  const starts = Array.from({ length: Math.ceil(notes.length / CARDS_PER_ROW) }, (_, row) => row * CARDS_PER_ROW);
  return (
    <VirtualList
      class="note-cards"
      label="Ghi chú"
      items={starts}
      keyOf={String}
      rowHeight={ROW_HEIGHT}
      resetKey={resetKey}
    >
      {(start) =>
        notes
          .slice(start, start + CARDS_PER_ROW)
          .map((note) => <NoteCard key={note.id} note={note} onEdit={() => onEdit(note.id)} />)
      }
    </VirtualList>
  );
}

export function Notes({ params }: SectionProps) {
  const query = useNotes();
  const [words, setWords] = useState("");
  const [chosenTags, setChosenTags] = useState<string[]>([]);
  const [editing, setEditing] = useState<{ id: string; isNew?: boolean }>();
  const [vaultOpen, setVaultOpen] = useState(false);

  useEffect(() => {
    const id = params.get("id");
    if (id) setEditing({ id });
  }, [params]);

  const notes = query.data ?? [];
  const allTags = [...new Set(notes.flatMap((note) => note.tags))].sort(compareText);
  const tags = chosenTags.filter((tag) => allTags.includes(tag));
  const found = search(notes, words, wordsOf).filter((note) => tags.every((tag) => note.tags.includes(tag)));
  const filter = [words, ...tags.map((tag) => `#${tag}`)].join(" ");
  const openCount = notes.filter((note) => note.is_open).length;

  function clearFilter() {
    setWords("");
    setChosenTags([]);
  }

  const create = () =>
    attempt(
      saveNote(blankNote()).then(({ id }) => {
        clearFilter();
        setEditing({ id, isNew: true });
      }),
    );

  const actions = (
    <>
      {openCount > 0 && (
        <Button variant="ghost" icon={MonitorOff} onClick={() => attempt(closeAllNoteWindows())}>
          Đóng hết cửa sổ
        </Button>
      )}
      <Button icon={KeyRound} onClick={() => setVaultOpen(true)}>
        Két bảo mật
      </Button>
      <Button variant="primary" icon={Plus} onClick={create}>
        Ghi chú mới
      </Button>
    </>
  );

  return (
    <Section
      fill
      title="Ghi chú"
      subtitle={details(`${notes.length} ghi chú`, openCount > 0 && `${openCount} đang mở`)}
      actions={actions}
    >
      <Loaded query={query}>
        {() =>
          notes.length === 0 ? (
            <EmptyState icon={StickyNoteIcon} text="Chưa có ghi chú nào.">
              <Button onClick={create}>Viết ghi chú đầu tiên</Button>
            </EmptyState>
          ) : (
            <>
              <div class="note-filter">
                <SearchBox label="Tìm ghi chú" value={words} onChange={setWords} />
                <ToggleChips
                  label="Lọc theo thẻ"
                  options={allTags.map((tag) => ({ value: tag, label: `#${tag}` }))}
                  value={tags}
                  onChange={setChosenTags}
                />
              </div>
              {found.length === 0 ? (
                <NoMatch query={filter} onClear={clearFilter} />
              ) : (
                <Cards notes={found} resetKey={filter} onEdit={(id) => setEditing({ id })} />
              )}
            </>
          )
        }
      </Loaded>
      {editing && <NoteEditor key={editing.id} {...editing} onClose={() => setEditing(undefined)} />}
      {vaultOpen && <VaultDialog onClose={() => setVaultOpen(false)} />}
    </Section>
  );
}

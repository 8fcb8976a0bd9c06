import { batch, computed, signal } from "@preact/signals";
import { errorText, listen } from "../api/host";
import type { StickyNote } from "../api/notes";
import { encryptVaultText } from "../api/vault";
import { changeNote, findNote } from "./store";
import { readLocked } from "./vault";

const SAVE_DELAY_MS = 250;
/** Each save of a locked note derives a key, which holds the core up. */
const LOCKED_SAVE_DELAY_MS = 1000;

type Edits = Partial<Omit<StickyNote, "is_locked">>;

/** A locked note that has been opened: its password, and the clear form of its stored text. */
interface Opened {
  password: string;
  clear: string;
}

/**
 * One note being edited, here and perhaps in other windows too. Unsaved edits lie over the stored
 * note field by field, so news from the core never replaces what is being typed.
 */
export class NoteSession {
  /** Undefined until it is loaded, and null once it has been deleted. */
  private readonly stored = signal<StickyNote | null | undefined>(undefined);
  private readonly edits = signal<Edits>({});
  private readonly opened = signal<Opened | undefined>(undefined);
  /** The last text that was encrypted or decrypted here, so that our own saves need no decrypting. */
  private known?: { vaultText: string; clear: string };
  private work: Promise<unknown> = Promise.resolve();
  private timer?: ReturnType<typeof setTimeout>;

  readonly error = signal<string | undefined>(undefined);
  readonly unsaved = computed(() => Object.keys(this.edits.value).length > 0);
  /** Locked, and not opened with its password. */
  readonly sealed = computed(() => !!this.stored.value?.is_locked && !this.opened.value);

  /** The note as the user sees it: `content` is clear text, and empty while sealed. */
  readonly note = computed(() => {
    const stored = this.stored.value;
    if (!stored) return stored;
    if (this.sealed.value) return { ...stored, ...this.edits.value, content: "" };
    return { ...stored, content: this.opened.value?.clear ?? stored.content, ...this.edits.value };
  });

  constructor(readonly id: string) {}

  /** Loads the note and follows its changes until the returned function is called. */
  follow(): () => void {
    // Read again in turn with our own saves: the event's copy may be older than they are.
    const refresh = () => this.inTurn(() => this.load()).catch((error) => this.fail(error));
    const stop = listen("notes-changed", (saved) => (!saved || saved.id === this.id) && refresh());
    void refresh();
    return stop;
  }

  edit(edits: Edits) {
    this.edits.value = { ...this.edits.value, ...edits };
    this.timer ??= setTimeout(() => this.save(), this.opened.value ? LOCKED_SAVE_DELAY_MS : SAVE_DELAY_MS);
  }

  /** Resolves to whether everything typed so far is stored. Edits that fail to save are kept. */
  async save(): Promise<boolean> {
    clearTimeout(this.timer);
    this.timer = undefined;
    try {
      await this.inTurn(() => this.writeEdits());
      this.error.value = undefined;
      return true;
    } catch (error) {
      this.fail(error);
      // The cause may be a change that has not been announced yet: a lock, or the note's deletion.
      await this.inTurn(() => this.load()).catch(() => {});
      return false;
    }
  }

  async open(password: string) {
    await this.inTurn(async () => {
      const vaultText = this.stored.value?.content ?? "";
      this.known = { vaultText, clear: await readLocked(vaultText, password) };
      this.opened.value = { password, clear: this.known.clear };
    });
    await this.save();
  }

  /** Forgets the password and the clear text, once all edits are stored. */
  async seal() {
    if (await this.save()) this.forgetPassword();
  }

  lock(password: string) {
    return this.inTurn(async () => {
      const edits = this.edits.value;
      const content = await encryptVaultText(this.note.value?.content ?? "", password);
      await this.write(edits, (stored) => {
        if (stored.is_locked) throw new Error("Ghi chú này vừa được khóa ở nơi khác.");
        return { content, is_locked: true };
      });
    });
  }

  removeLock() {
    return this.inTurn(async () => {
      const content = this.note.value?.content;
      if (this.opened.value) await this.write(this.edits.value, () => ({ content, is_locked: false }));
    });
  }

  private inTurn(task: () => Promise<void>): Promise<void> {
    const result = this.work.then(task);
    this.work = result.catch(() => {});
    return result;
  }

  private fail(error: unknown) {
    this.error.value = errorText(error);
  }

  private forgetPassword() {
    this.opened.value = undefined;
    this.known = undefined;
  }

  private async load() {
    await this.adopt((await findNote(this.id)) ?? null);
  }

  private async writeEdits() {
    if (!this.unsaved.value || !this.stored.value) return;
    const edits = this.edits.value;
    const clear = edits.content;
    if (clear === undefined) return this.write(edits, () => ({}));

    const password = this.opened.value?.password;
    const vaultText = password === undefined ? undefined : await encryptVaultText(clear, password);
    if (vaultText) this.known = { vaultText, clear };
    await this.write(edits, (stored) => {
      if (!stored.is_locked) return {};
      if (!vaultText) throw new Error("Ghi chú vừa được khóa. Hãy nhập mật khẩu để lưu phần mới gõ.");
      return { content: vaultText };
    });
  }

  private async write(edits: Edits, adjust: (stored: StickyNote) => Partial<StickyNote>) {
    await this.adopt(await changeNote(this.id, (stored) => ({ ...edits, ...adjust(stored) })), edits);
  }

  /** Takes a stored note as the new base, and drops those of the `written` edits that have not changed since. */
  private async adopt(stored: StickyNote | null, written: Edits = {}) {
    const opened = stored?.is_locked ? await this.reopen(stored.content) : undefined;
    batch(() => {
      this.stored.value = stored;
      if (opened) this.opened.value = opened;
      else this.forgetPassword();
      const newer = Object.entries(this.edits.value).filter(([key, value]) => value !== written[key as keyof Edits]);
      this.edits.value = Object.fromEntries(newer);
    });
  }

  /** Nothing when the note was not open here, or now has another password. */
  private async reopen(vaultText: string): Promise<Opened | undefined> {
    const password = this.opened.value?.password;
    if (password === undefined) return undefined;
    if (this.known?.vaultText !== vaultText) {
      const clear = await readLocked(vaultText, password).catch(() => undefined);
      if (clear === undefined) return undefined;
      this.known = { vaultText, clear };
    }
    return { password, clear: this.known.clear };
  }
}

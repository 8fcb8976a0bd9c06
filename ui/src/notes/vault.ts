import { listNotes, type StickyNote } from "../api/notes";
import {
  clearVaultPassword,
  decryptVaultText,
  encryptVaultText,
  setVaultPassword,
  verifyVaultPassword,
} from "../api/vault";
import { changeNote } from "./store";

const NOT_A_VAULT_TEXT = "Định dạng dữ liệu mã hóa không hợp lệ.";
const SHORTEST_PASSWORD = 4;

/** The empty text is too short to be a password, so it passes only while there is none. */
export const vaultHasPassword = async () => !(await verifyVaultPassword(""));

export async function checkPassword(password: string) {
  if (!(await verifyVaultPassword(password))) throw new Error("Mật khẩu hiện tại không đúng.");
}

export function checkNewPassword(password: string, repeated: string) {
  if ([...password].length < SHORTEST_PASSWORD) throw new Error("Mật khẩu phải dài tối thiểu 4 ký tự.");
  if (password !== repeated) throw new Error("Hai lần nhập mật khẩu không khớp.");
}

/**
 * The text of a locked note. The text itself decides which password is right, not the vault, so a note
 * from a backup or from a half-finished change of password still opens with the one it was locked with.
 */
export async function readLocked(content: string, password: string): Promise<string> {
  try {
    return await decryptVaultText(content, password);
  } catch (error) {
    if (error !== NOT_A_VAULT_TEXT) throw error;
    // A restored note can carry the flag without ever having been encrypted.
    await checkPassword(password);
    return content;
  }
}

export type Progress = (done: number, total: number) => void;

/** Rewrites each locked note that one of `passwords` opens. Gives the notes that none opens. */
async function rewriteLockedNotes(
  passwords: string[],
  rewrite: (clear: string) => Promise<Partial<StickyNote>>,
  onProgress: Progress,
): Promise<StickyNote[]> {
  const locked = (await listNotes()).filter((note) => note.is_locked);
  const unopened: StickyNote[] = [];
  for (const [index, note] of locked.entries()) {
    onProgress(index, locked.length);
    let clear: string | undefined;
    for (const password of passwords) clear ??= await readLocked(note.content, password).catch(() => undefined);
    if (clear === undefined) {
      unopened.push(note);
      continue;
    }
    const change = await rewrite(clear);
    await changeNote(note.id, (stored) => {
      if (stored.content !== note.content) throw new Error("Một ghi chú vừa được sửa ở nơi khác. Hãy thử lại.");
      return change;
    });
  }
  return unopened;
}

/**
 * The stored password changes last. After an interruption every note opens with the old or the new
 * password, and making the same change again finishes the work.
 */
export async function changeVaultPassword(current: string, next: string, onProgress: Progress) {
  await checkPassword(current);
  const encrypt = async (clear: string) => ({ content: await encryptVaultText(clear, next) });
  const unopened = await rewriteLockedNotes([current, next], encrypt, onProgress);
  await setVaultPassword(next, current);
  return unopened;
}

/** The password goes last, so that no note is left locked by an interruption with no password on record. */
export async function removeVaultPassword(current: string, onProgress: Progress) {
  await checkPassword(current);
  const unopened = await rewriteLockedNotes([current], async (content) => ({ content, is_locked: false }), onProgress);
  await clearVaultPassword(current);
  return unopened;
}

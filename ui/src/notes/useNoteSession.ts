import { useLayoutEffect, useMemo } from "preact/hooks";
import { confirm } from "../controls/Dialog";
import { toastError } from "../controls/toast";
import { NoteSession } from "./session";

export function useNoteSession(id: string) {
  const session = useMemo(() => new NoteSession(id), [id]);

  useLayoutEffect(() => {
    const stop = session.follow();
    const save = () => void session.save();
    // A window closed from outside is hidden at once, and its page lives just long enough for one more save.
    addEventListener("blur", save);
    document.addEventListener("visibilitychange", save);
    return () => {
      removeEventListener("blur", save);
      document.removeEventListener("visibilitychange", save);
      stop();
      // The sheet that would show a failure is gone.
      void session.save().then((saved) => saved || toastError(session.error.value));
    };
  }, [session]);

  return session;
}

/** Saves, and answers whether the editor may close: after a failure only if the user gives up the edits. */
export async function saveBeforeClosing(session: NoteSession) {
  while (session.unsaved.value && session.note.value) {
    if (await session.save()) continue;
    const message = session.error.value;
    return confirm({ title: "Chưa lưu được", message, action: "Vẫn đóng", cancel: "Ở lại", danger: true });
  }
  return true;
}

import { Lock } from "lucide-preact";
import { useState } from "preact/hooks";
import { useAction } from "../api/hooks";
import { Button } from "../controls/Button";
import { TextField } from "../controls/Field";
import { isComposing } from "../lib/keys";
import type { NoteSession } from "./session";

/** Stands where a locked note's text would be. Not a form, because in the hub it lies inside one. */
export function PasswordPrompt({ session }: { session: NoteSession }) {
  const [password, setPassword] = useState("");
  const { run, busy, error } = useAction();
  const open = () => run(() => session.open(password));

  function openOnEnter(event: KeyboardEvent) {
    if (event.key !== "Enter" || isComposing(event)) return;
    event.preventDefault();
    void open();
  }

  return (
    <div class="note-sealed">
      <Lock size={22} />
      <p role={error ? "alert" : undefined}>{error ?? "Ghi chú này đã khóa."}</p>
      <div class="row">
        <TextField
          password
          hideLabel
          autofocus
          label="Mật khẩu két"
          placeholder="Mật khẩu két"
          value={password}
          onChange={setPassword}
          onKeyDown={openOnEnter}
        />
        <Button variant="primary" busy={busy} onClick={open}>
          Mở
        </Button>
      </div>
    </div>
  );
}

import { useState } from "preact/hooks";
import { useQuery } from "../api/hooks";
import { setVaultPassword } from "../api/vault";
import { FormDialog } from "../controls/Dialog";
import { Loaded } from "../controls/Loaded";
import type { NoteSession } from "./session";
import { NO_PASSWORDS, VaultFields } from "./VaultFields";
import { checkNewPassword, checkPassword, vaultHasPassword } from "./vault";

/** Locks a note with the vault's password, which the user chooses here if there is none yet. */
export function LockDialog({ session, onClose }: { session: NoteSession; onClose: () => void }) {
  const hasPassword = useQuery(vaultHasPassword);
  const [passwords, setPasswords] = useState(NO_PASSWORDS);
  // Opened only once its fields are known, so that the first of them gets the focus.
  if (hasPassword.loading) return null;

  async function lock() {
    const { current, next, repeated } = passwords;
    if (hasPassword.data) await checkPassword(current);
    else {
      checkNewPassword(next, repeated);
      await setVaultPassword(next, next);
    }
    await session.lock(hasPassword.data ? current : next);
  }

  return (
    <FormDialog title="Khóa ghi chú" width={400} submitLabel="Khóa" onSubmit={lock} onClose={onClose}>
      <Loaded query={hasPassword}>
        {(has) => <VaultFields passwords={passwords} onChange={setPasswords} askCurrent={has} askNew={!has} />}
      </Loaded>
    </FormDialog>
  );
}

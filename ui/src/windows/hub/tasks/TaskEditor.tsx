import { createGoogleTask, type SyncAccount } from "../../../api/google";
import { DateField, FormDialog, Select, TextArea, TextField } from "../../../controls";
import { useDraft } from "../../../lib/useDraft";
import { storedClient } from "../sync/activity";

export function TaskEditor({ accounts, onClose }: { accounts: SyncAccount[]; onClose: () => void }) {
  const { draft, bind, dirty } = useDraft({ accountId: accounts[0]?.id ?? "", title: "", notes: "", dueDate: "" });
  const owners = accounts.map((account) => ({ value: account.id, label: account.email }));
  return (
    <FormDialog
      title="Việc mới"
      dirty={dirty}
      onClose={onClose}
      onSubmit={() => createGoogleTask(draft, storedClient())}
    >
      <TextField required autofocus label="Tên việc" maxLength={1024} {...bind("title")} />
      <TextArea label="Ghi chú" maxLength={8192} {...bind("notes")} />
      <div class="columns">
        <DateField optional label="Hạn" {...bind("dueDate")} />
        {owners.length > 1 && <Select label="Tài khoản" options={owners} {...bind("accountId")} />}
      </div>
    </FormDialog>
  );
}

import { LogIn, RefreshCw, Unplug } from "lucide-preact";
import { deleteSyncAccount, listGoogleCalendars, type SyncAccount } from "../../../api/google";
import { useQuery } from "../../../api/hooks";
import { attempt, Badge, Button, Card, confirm, IconButton, Loaded, Notice } from "../../../controls";
import { formatTimestamp } from "../../../lib/dates";
import { details } from "../../../lib/text";
import { runs, signIns, storedClient, syncNow } from "./activity";
import { CalendarChoice } from "./CalendarChoice";
import { needsSignIn } from "./model";
import { RunResult } from "./RunResult";

async function disconnect({ id, email }: SyncAccount) {
  const agreed = await confirm({
    title: "Ngắt kết nối?",
    message: `Orvane sẽ thôi đồng bộ với ${email}. Sự kiện và ghi chú trên máy này và trên Google vẫn còn nguyên.`,
    action: "Ngắt kết nối",
    danger: true,
  });
  if (agreed) await attempt(deleteSyncAccount(id), "Đã ngắt kết nối");
}

export function Account({ account, onReconnect }: { account: SyncAccount; onReconnect: () => void }) {
  const { id, email, display_name: name, last_sync_at } = account;
  // A failed automatic run tells nobody, so this request is also how a lapsed sign-in comes to light.
  const calendars = useQuery(
    () => listGoogleCalendars(id, storedClient()),
    [id, signIns.value],
    ["google-sync-status"],
  );
  const run = runs.value[email] ?? {};
  const lapsed = [run.error, calendars.error].find(needsSignIn);
  const lastSync = formatTimestamp(last_sync_at);

  return (
    <Card class="sync-account">
      <header class="row">
        <span class="account-initial" aria-hidden>
          {[...(name.trim().split(" ").at(-1) ?? "")][0]}
        </span>
        <div class="grow">
          <h2 class="row">
            <span class="ellipsis">{name}</span>
            {lapsed && <Badge tone="danger">Cần kết nối lại</Badge>}
          </h2>
          <p class="muted small ellipsis">{details(name !== email && email, lastSync && `Cập nhật ${lastSync}`)}</p>
        </div>
        {lapsed ? (
          <Button variant="primary" icon={LogIn} onClick={onReconnect}>
            Kết nối lại
          </Button>
        ) : (
          <Button variant="primary" icon={RefreshCw} busy={run.busy} onClick={() => syncNow(account)}>
            {run.busy ? "Đang đồng bộ…" : "Đồng bộ ngay"}
          </Button>
        )}
        <IconButton icon={Unplug} label={`Ngắt kết nối ${email}`} onClick={() => disconnect(account)} />
      </header>
      {lapsed ? (
        <Notice tone="danger">
          <p>{lapsed}</p>
          <p>Mọi thay đổi trên máy này vẫn được giữ và sẽ được gửi đi sau khi bạn kết nối lại.</p>
        </Notice>
      ) : (
        <>
          {run.error && <Notice tone="danger">{run.error}</Notice>}
          {run.result && <RunResult result={run.result} />}
          <Loaded query={calendars}>{(entries) => <CalendarChoice entries={entries} />}</Loaded>
        </>
      )}
    </Card>
  );
}

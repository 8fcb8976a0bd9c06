import "./sync.css";
import { Plus } from "lucide-preact";
import { useState } from "preact/hooks";
import { hasSignInBroker } from "../../../api/google";
import { Button, Loaded, Section } from "../../../controls";
import { Account } from "./Account";
import { connect, signIn, signIns, stopWaiting, storedClient, useAccounts } from "./activity";
import { Connect } from "./Connect";
import { SyncOptions } from "./SyncOptions";

export function Sync() {
  const accounts = useAccounts();
  // The card stays open until the next sign-in succeeds.
  const [openedAt, setOpenedAt] = useState<number>();
  const connecting = openedAt === signIns.value || signIn.value.busy || signIn.value.error !== undefined;
  const open = () => setOpenedAt(signIns.value);

  function close() {
    stopWaiting();
    setOpenedAt(undefined);
  }

  function reconnect() {
    open();
    if (!signIn.value.busy && (storedClient().clientId || hasSignInBroker)) void connect(storedClient());
  }

  return (
    <Section
      title="Đồng bộ Google"
      subtitle="Lịch, việc cần làm và ghi chú theo bạn sang điện thoại và máy khác"
      actions={
        !!accounts.data?.length &&
        !connecting && (
          <Button icon={Plus} onClick={open}>
            Thêm tài khoản
          </Button>
        )
      }
    >
      <Loaded query={accounts}>
        {(list) => (
          <>
            {(connecting || list.length === 0) && <Connect onCancel={list.length > 0 ? close : undefined} />}
            {list.map((account) => (
              <Account key={account.id} account={account} onReconnect={reconnect} />
            ))}
            <SyncOptions />
          </>
        )}
      </Loaded>
    </Section>
  );
}

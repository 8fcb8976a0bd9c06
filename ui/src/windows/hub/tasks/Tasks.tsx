import "./tasks.css";
import { CloudOff, ListChecks, Plus, RefreshCw } from "lucide-preact";
import { useMemo, useState } from "preact/hooks";
import { type GoogleTaskItem, listGoogleTasks, type SyncAccount } from "../../../api/google";
import { useQuery } from "../../../api/hooks";
import {
  Button,
  Card,
  EmptyState,
  Loaded,
  Notice,
  SearchBox,
  SearchedList,
  Section,
  Segmented,
} from "../../../controls";
import { settings } from "../../../theme/settings";
import { navigate } from "../route";
import { runs, syncNow, useAccounts } from "../sync/activity";
import { needsSignIn, optionsOf } from "../sync/model";
import { TaskEditor } from "./TaskEditor";
import { isDone, TaskRow } from "./TaskRow";

const FILTERS = [
  { value: "all", label: "Tất cả", keeps: () => true, none: "Chưa có việc nào." },
  {
    value: "open",
    label: "Chưa xong",
    keeps: (task: GoogleTaskItem) => !isDone(task),
    none: "Không còn việc nào phải làm.",
  },
  {
    value: "keep",
    label: "Từ Keep",
    keeps: (task: GoogleTaskItem) => task.is_from_keep,
    none: "Không có lời nhắc nào từ Keep.",
  },
];

const textOf = (task: GoogleTaskItem) => `${task.title} ${task.notes} ${task.task_list_title}`;

function Trouble({ account }: { account: SyncAccount }) {
  const run = runs.value[account.email];
  const text = run?.error ?? run?.result?.warnings.find((warning) => warning.startsWith("Google Tasks"));
  if (!text) return null;
  return (
    <Notice tone="danger">
      <div class="row">
        <span class="grow">{text}</span>
        {needsSignIn(text) && (
          <Button small onClick={() => navigate("sync")}>
            Mở mục Đồng bộ
          </Button>
        )}
      </div>
    </Notice>
  );
}

function TaskList({ accounts, onAdd }: { accounts: SyncAccount[]; onAdd: () => void }) {
  const tasks = useQuery(listGoogleTasks, [], ["tasks-changed"]);
  const [filter, setFilter] = useState("all");
  const [query, setQuery] = useState("");
  const chosen = FILTERS.find((option) => option.value === filter);
  const shown = useMemo(() => tasks.data?.filter((task) => chosen?.keeps(task)) ?? [], [tasks.data, chosen]);
  const ownerOf = (task: GoogleTaskItem) =>
    accounts.length > 1 ? accounts.find((account) => account.id === task.account_id)?.email : undefined;

  const empty = (
    <EmptyState icon={ListChecks} text={chosen?.none ?? ""}>
      <Button icon={Plus} onClick={onAdd}>
        Tạo việc mới
      </Button>
    </EmptyState>
  );
  return (
    <>
      <div class="toolbar">
        <Segmented label="Lọc việc" options={FILTERS} value={filter} onChange={setFilter} />
        <SearchBox label="Tìm việc" value={query} onChange={setQuery} />
      </div>
      {accounts.map((account) => (
        <Trouble key={account.id} account={account} />
      ))}
      <Card flush>
        <Loaded query={tasks}>
          {() => (
            <SearchedList
              key={filter}
              label="Việc cần làm"
              items={shown}
              onClear={() => setQuery("")}
              {...{ query, textOf, empty }}
            >
              {(task) => <TaskRow task={task} owner={ownerOf(task)} />}
            </SearchedList>
          )}
        </Loaded>
      </Card>
    </>
  );
}

export function Tasks() {
  const query = useAccounts();
  const accounts = query.data ?? [];
  const [adding, setAdding] = useState(false);
  const busy = accounts.some((account) => runs.value[account.email]?.busy);
  const refresh = () =>
    Promise.all(accounts.map((account) => syncNow(account, { ...optionsOf(settings.value), sync_tasks: true })));

  const actions = (
    <>
      <Button icon={RefreshCw} busy={busy} onClick={refresh}>
        Đồng bộ ngay
      </Button>
      <Button variant="primary" icon={Plus} onClick={() => setAdding(true)}>
        Thêm việc
      </Button>
    </>
  );
  return (
    <Section
      fill
      title="Việc cần làm"
      subtitle="Từ Google Tasks, kể cả lời nhắc của Google Keep"
      actions={accounts.length > 0 && actions}
    >
      <Loaded query={query}>
        {() =>
          accounts.length > 0 ? (
            <TaskList accounts={accounts} onAdd={() => setAdding(true)} />
          ) : (
            <Card flush>
              <EmptyState icon={CloudOff} text="Kết nối tài khoản Google để xem việc cần làm của bạn ở đây.">
                <Button onClick={() => navigate("sync")}>Kết nối Google</Button>
              </EmptyState>
            </Card>
          )
        }
      </Loaded>
      {adding && <TaskEditor accounts={accounts} onClose={() => setAdding(false)} />}
    </Section>
  );
}

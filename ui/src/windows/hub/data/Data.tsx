import "./data.css";
import { getLocalBackupStatus } from "../../../api/exchange";
import { useQuery } from "../../../api/hooks";
import { Section } from "../../../controls";
import { CalendarFileCard } from "./CalendarFileCard";
import { FullBackupCard } from "./FullBackupCard";
import { KeepCard } from "./KeepCard";
import { LocalBackupsCard } from "./LocalBackupsCard";

export function Data() {
  const status = useQuery(getLocalBackupStatus, [], ["settings-changed"]);
  return (
    <Section title="Dữ liệu" subtitle="Sao lưu, khôi phục và trao đổi với ứng dụng khác">
      <LocalBackupsCard status={status} />
      <FullBackupCard onRestored={status.reload} />
      <div class="columns data-pair">
        <CalendarFileCard />
        <KeepCard />
      </div>
    </Section>
  );
}

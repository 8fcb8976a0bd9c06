import { getWindowsEnv } from "../../../api/app";
import { useQuery } from "../../../api/hooks";
import { getSettings } from "../../../api/settings";
import { attempt, Switch } from "../../../controls";
import { updateSettings } from "../../../theme/settings";

export function StartupSwitch() {
  // Asked of the core, which answers what the system has registered, not what was last saved.
  const registered = useQuery(async () => (await getSettings()).run_at_startup === true, [], ["settings-changed"]);
  // The core names the system it runs on; only Windows calls itself so.
  const onWindows = useQuery(getWindowsEnv).data?.os_name.startsWith("Windows");

  async function change(run_at_startup: boolean) {
    await updateSettings({ run_at_startup });
    // A save succeeds even when the system refuses the entry.
    if ((await getSettings()).run_at_startup !== run_at_startup)
      throw new Error("Hệ thống không cho phép thay đổi mục khởi động.");
  }

  return (
    <Switch
      label={onWindows === false ? "Khởi động cùng máy tính" : "Khởi động cùng Windows"}
      hint="Để không lỡ lời nhắc nào."
      value={!!registered.data}
      onChange={(on) => attempt(change(on))}
    />
  );
}

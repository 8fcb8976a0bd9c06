import { Images, SkipForward } from "lucide-preact";
import { useState } from "preact/hooks";
import { getWindowsEnv } from "../../../api/app";
import { useAction, useQuery } from "../../../api/hooks";
import type { AppSettings } from "../../../api/settings";
import { nextDesktopWallpaper } from "../../../api/wallpaper";
import { attempt, Button, Card, Notice, Select, SettingRow, Switch, toast } from "../../../controls";
import { settings, updateSettings } from "../../../theme/settings";
import { ABSOLUTE_PATH, FolderDialog } from "../data/FolderDialog";
import { intervalOptions } from "./intervals";

const ONE_WEEK = 10080;

const save = (patch: AppSettings) => void attempt(updateSettings(patch));

async function chooseFolder(wallpaper_folder: string) {
  if (wallpaper_folder && !ABSOLUTE_PATH.test(wallpaper_folder))
    throw new Error("Hãy nhập đường dẫn đầy đủ của một thư mục trên máy này.");
  await updateSettings({ wallpaper_folder });
}

/** As the core reads it. */
function storedInterval(minutes: unknown) {
  return Number.isInteger(minutes) && Number(minutes) >= 0 ? Math.min(Math.max(Number(minutes), 1), ONE_WEEK) : 30;
}

export function StillRotation({ liveEnabled }: { liveEnabled: boolean }) {
  const stored = settings.value;
  const folder = typeof stored.wallpaper_folder === "string" ? stored.wallpaper_folder : "";
  const [choosingFolder, setChoosingFolder] = useState(false);
  const hasSpotlight = useQuery(getWindowsEnv).data?.supports_spotlight === true;
  const spotlight = hasSpotlight && stored.wallpaper_use_spotlight === true;
  const interval = storedInterval(stored.wallpaper_interval_min);
  const step = useAction();

  async function changeNow() {
    const image = await nextDesktopWallpaper(folder, spotlight);
    toast(`Đã đặt hình nền ${image.split(/[\\/]/).at(-1)}`);
  }

  return (
    <Card
      title="Ảnh nền tĩnh"
      icon={Images}
      subtitle="Lần lượt dùng các ảnh làm hình nền của máy."
      actions={
        <Button icon={SkipForward} busy={step.busy} onClick={() => step.run(changeNow)}>
          Đổi ảnh ngay
        </Button>
      }
    >
      {liveEnabled && <Notice>Video nền đang bật nên ảnh sẽ không tự đổi cho tới khi bạn tắt video.</Notice>}
      {step.error && <Notice tone="danger">{step.error}</Notice>}
      <Switch
        label="Tự đổi ảnh"
        value={stored.wallpaper_auto_change === true}
        onChange={(wallpaper_auto_change) => save({ wallpaper_auto_change })}
      />
      {hasSpotlight && (
        <Switch
          label="Dùng ảnh Windows Spotlight"
          hint="Những ảnh mà Windows đã tải về cho màn hình khóa."
          value={spotlight}
          onChange={(wallpaper_use_spotlight) => save({ wallpaper_use_spotlight })}
        />
      )}
      <SettingRow label="Thư mục ảnh" hint={<span class="selectable">{folder || "Chưa chọn thư mục nào."}</span>}>
        <Button disabled={spotlight} onClick={() => setChoosingFolder(true)}>
          Đổi thư mục
        </Button>
      </SettingRow>
      {choosingFolder && (
        <FolderDialog
          title="Thư mục ảnh nền"
          current={folder}
          placeholder="Dán đường dẫn của thư mục vào đây"
          hint="Ảnh JPG, PNG, BMP hoặc WebP nằm ngay trong thư mục."
          onChoose={chooseFolder}
          onClose={() => setChoosingFolder(false)}
        />
      )}
      <div class="columns">
        <Select
          label="Đổi ảnh sau mỗi"
          options={intervalOptions(interval, ONE_WEEK)}
          value={interval}
          onChange={(wallpaper_interval_min) => save({ wallpaper_interval_min })}
        />
      </div>
    </Card>
  );
}

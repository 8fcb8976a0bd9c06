import { MonitorPlay, Pause, Play, SkipForward, Square } from "lucide-preact";
import { useAction } from "../../../api/hooks";
import {
  type LiveWallpaperCatalogItem,
  type LiveWallpaperStatus,
  nextLiveWallpaper,
  type PauseReason,
  pauseReasonOf,
  stopLiveWallpaper,
  toggleLiveWallpaperPause,
  updateLiveWallpaperConfig,
} from "../../../api/wallpaper";
import { attempt, Badge, Button, Card } from "../../../controls";
import { Thumbnail } from "./Thumbnail";

const STATES: Record<PauseReason, string> = {
  "": "Đang phát",
  manual: "Đã tạm dừng",
  battery: "Tạm dừng vì đang dùng pin",
  fullscreen: "Tạm dừng vì có ứng dụng toàn màn hình",
  maximized: "Tạm dừng vì có cửa sổ phóng to",
};

export function NowPlaying({ status, item }: { status: LiveWallpaperStatus; item?: LiveWallpaperCatalogItem }) {
  const { config, window_active: running } = status;
  const reason = pauseReasonOf(status);
  const action = useAction();
  const run = (command: () => Promise<unknown>) => () => action.run(() => attempt(command()));
  const start = () => updateLiveWallpaperConfig({ ...config, enabled: true, manual_paused: false });

  return (
    <Card class="wallpaper-now">
      {item ? (
        <Thumbnail item={item} />
      ) : (
        <span class="wallpaper-thumbnail wallpaper-nothing">
          <MonitorPlay size={24} />
        </span>
      )}
      <div class="grow" role="status">
        <Badge tone={running ? (reason ? "warning" : "good") : undefined}>
          {running ? STATES[reason] : "Đang tắt"}
        </Badge>
        <h2 class="ellipsis">{running || item ? config.active_title : "Chưa chọn video nền"}</h2>
        <p class="muted small ellipsis">
          {running || item ? "Nhấn Ctrl+Alt+W ở bất cứ đâu để đổi video." : "Chọn một video bên dưới để bắt đầu."}
        </p>
      </div>
      <div class="row">
        {running && (
          <>
            <Button icon={config.manual_paused ? Play : Pause} onClick={run(() => toggleLiveWallpaperPause())}>
              {config.manual_paused ? "Phát tiếp" : "Tạm dừng"}
            </Button>
            <Button icon={SkipForward} onClick={run(nextLiveWallpaper)}>
              Video kế
            </Button>
          </>
        )}
        {!running && item?.is_downloaded && (
          <Button icon={Play} onClick={run(start)}>
            Bật lại
          </Button>
        )}
        {(running || config.enabled) && (
          <Button icon={Square} onClick={run(stopLiveWallpaper)}>
            Tắt
          </Button>
        )}
      </div>
    </Card>
  );
}

import { Ellipsis, SkipForward } from "lucide-preact";
import { useQuery } from "../../api/hooks";
import {
  getLiveWallpaperStatus,
  nextLiveWallpaper,
  stopLiveWallpaper,
  updateLiveWallpaperConfig,
} from "../../api/wallpaper";
import { IconButton } from "../../controls/Button";
import { Switch } from "../../controls/Choice";
import { attempt } from "../../controls/toast";
import { moveFocus } from "../../lib/keys";
import { WIDGETS } from "../../widgets/names";
import { changeWidget, useWidgets } from "../../widgets/store";

export function WidgetSwitches({ onConfigure }: { onConfigure: () => void }) {
  const configs = useWidgets().data;
  return (
    <div class="tray-widgets" role="group" aria-label="Widget" onKeyDown={(event) => moveFocus(event, "button")}>
      {Object.entries(WIDGETS).map(([id, { name, icon }], index) => {
        const enabled = configs?.find((config) => config.widget_id === id)?.enabled ?? false;
        return (
          <IconButton
            key={id}
            icon={icon}
            label={`Widget ${name}`}
            pressed={enabled}
            tabIndex={index === 0 ? 0 : -1}
            onClick={() => attempt(changeWidget(id, { enabled: !enabled }))}
          />
        );
      })}
      <IconButton icon={Ellipsis} label="Cài đặt widget" tabIndex={-1} onClick={onConfigure} />
    </div>
  );
}

/** `onChoose` is for a user who has no video yet. */
export function WallpaperSwitch({ onChoose }: { onChoose: () => void }) {
  const status = useQuery(getLiveWallpaperStatus, [], ["live-wallpaper-status-changed", "tray-menu-opened"]).data;
  const running = status?.window_active ?? false;

  function turn(on: boolean) {
    if (!on) void attempt(stopLiveWallpaper());
    else if (status?.config.video_path) void attempt(updateLiveWallpaperConfig({ ...status.config, enabled: true }));
    else onChoose();
  }

  return (
    <div class="row tray-wallpaper">
      <span class="grow">Hình nền động</span>
      {running && (
        <IconButton small icon={SkipForward} label="Video kế tiếp" onClick={() => attempt(nextLiveWallpaper())} />
      )}
      <Switch hideLabel label="Hình nền động" value={running} onChange={turn} />
    </div>
  );
}

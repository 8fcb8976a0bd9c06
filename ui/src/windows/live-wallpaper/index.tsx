import "./live-wallpaper.css";
import { useEffect, useState } from "preact/hooks";
import { useEvent } from "../../api/hooks";
import {
  getLiveWallpaperStatus,
  type LiveWallpaperConfig,
  type LiveWallpaperStatus,
  pauseReasonOf,
} from "../../api/wallpaper";
import { LoopingVideo } from "./LoopingVideo";
import { pictureStyle } from "./picture";

export default function LiveWallpaperWindow() {
  const [config, setConfig] = useState<LiveWallpaperConfig>();
  const [paused, setPaused] = useState(true);

  function follow(status: LiveWallpaperStatus) {
    setConfig(status.config);
    // A closed window's page lives on for a moment, and must not be heard.
    setPaused(!status.window_active || pauseReasonOf(status) !== "");
  }

  useEvent("live-wallpaper-config", setConfig);
  useEvent("live-wallpaper-pause", (pause) => setPaused(pause.paused));
  useEvent("live-wallpaper-status-changed", follow);
  // The configuration was first sent before this page could listen.
  useEffect(() => void getLiveWallpaperStatus().then(follow), []);

  return (
    <div class="live-wallpaper">
      {config?.stream_url && (
        <LoopingVideo
          key={config.stream_url}
          url={config.stream_url}
          paused={paused}
          volume={config.volume}
          rate={config.playback_rate}
          style={pictureStyle(config)}
        />
      )}
    </div>
  );
}

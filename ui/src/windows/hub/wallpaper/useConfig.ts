import { useRef, useState } from "preact/hooks";
import {
  getLiveWallpaperStatus,
  type LiveWallpaperConfig,
  type LiveWallpaperStatus,
  updateLiveWallpaperConfig,
} from "../../../api/wallpaper";
import { attempt } from "../../../controls";

type Patch = Partial<LiveWallpaperConfig>;

// The core takes the whole record, so it is read afresh: a schedule may have changed the video meanwhile.
async function save(patch: Patch) {
  const { config, window_active } = await getLiveWallpaperStatus();
  // Saving an enabled configuration starts the video, which changing an option must not do.
  await updateLiveWallpaperConfig({ ...config, enabled: config.enabled && window_active, ...patch });
}

/** Shows a change at once and saves one after the other, so that a dragged slider never piles calls up. */
export function useConfig(status: LiveWallpaperStatus) {
  const [edits, setEdits] = useState<Patch>({});
  const queue = useRef<{ unsaved?: Patch; saving?: boolean }>({}).current;

  async function change(patch: Patch) {
    setEdits((earlier) => ({ ...earlier, ...patch }));
    queue.unsaved = { ...queue.unsaved, ...patch };
    if (queue.saving) return;
    queue.saving = true;
    while (queue.unsaved) {
      const next = queue.unsaved;
      queue.unsaved = undefined;
      if (!(await attempt(save(next)))) setEdits({});
    }
    queue.saving = false;
  }

  const config = { ...status.config, ...edits };
  const bind = <Key extends keyof LiveWallpaperConfig>(key: Key) => ({
    value: config[key],
    onChange: (value: LiveWallpaperConfig[Key]) => void change({ [key]: value }),
  });
  return { config, bind };
}

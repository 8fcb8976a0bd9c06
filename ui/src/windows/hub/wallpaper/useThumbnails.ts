import { useEffect, useState } from "preact/hooks";
import { type LiveWallpaperCatalogItem, mediaAddress, saveLiveWallpaperThumb } from "../../../api/wallpaper";
import { captureFrame } from "../../../lib/video";

const THUMBNAIL_WIDTH = 480;

/** Gives the user's videos their thumbnails, one after the other. Returns the ids of those that cannot be played. */
export function useThumbnails(
  items: LiveWallpaperCatalogItem[] | undefined,
  onMade: (id: string, url: string) => void,
) {
  const [failures, setFailures] = useState<Record<string, unknown>>({});
  const next = items?.find((item) => item.is_custom && !item.thumb_url && !(item.id in failures));

  useEffect(() => {
    if (!next) return;
    captureFrame(mediaAddress(next.stream_url), THUMBNAIL_WIDTH)
      .then((dataUrl) => saveLiveWallpaperThumb(next.id, dataUrl))
      .then(
        (url) => onMade(next.id, url),
        (error) => setFailures((known) => ({ ...known, [next.id]: error })),
      );
  }, [next?.id]);

  return Object.keys(failures).filter((id) => failures[id] instanceof MediaError);
}

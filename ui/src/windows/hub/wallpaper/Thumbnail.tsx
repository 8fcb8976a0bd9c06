import { signal } from "@preact/signals";
import { type LiveWallpaperCatalogItem, mediaAddress } from "../../../api/wallpaper";
import { Scenery } from "./Scenery";

const failed = signal<string[]>([]);

/** A build that was given no server has its addresses under ".invalid", which is not worth asking. */
export const isUnreachable = (url: string) => failed.value.includes(url) || /^https:\/\/[^/]+\.invalid\//.test(url);

export const retryThumbnails = () => {
  failed.value = [];
};

/** The video's picture, over a drawn one that shows until it has come, and for good when it does not. */
export function Thumbnail({ item }: { item: Pick<LiveWallpaperCatalogItem, "id" | "category" | "thumb_url"> }) {
  const url = item.thumb_url;
  const giveUp = () => {
    failed.value = [...failed.value, url];
  };
  return (
    <span class="wallpaper-thumbnail">
      <Scenery seed={item.id} category={item.category} />
      {url && !isUnreachable(url) && <img src={mediaAddress(url)} alt="" draggable={false} onError={giveUp} />}
    </span>
  );
}

import { signal } from "@preact/signals";
import { useEffect, useState } from "preact/hooks";
import { useAction, useEvent, useQuery } from "../../../api/hooks";
import { errorText } from "../../../api/host";
import {
  addDroppedLiveWallpapers,
  applyLiveWallpaper,
  deleteLiveWallpaperCache,
  downloadLiveWallpaper,
  getLiveWallpaperCatalog,
  type LiveWallpaperCatalogItem as Item,
  type LiveWallpaperDownloadProgress,
  pickLocalVideoWallpaper,
} from "../../../api/wallpaper";
import { attempt, confirm, toastError } from "../../../controls";
import { isConnectionFailure } from "../../../lib/network";
import { useThumbnails } from "./useThumbnails";

/** By id; null until a download has reported. Outside the section, since a download outlasts a visit to it. */
const underWay = signal<Record<string, LiveWallpaperDownloadProgress | null>>({});

function askBeforeDeleting({ title, is_custom }: Item) {
  return is_custom
    ? confirm({
        title: "Gỡ video?",
        message: `“${title}” sẽ được gỡ khỏi danh sách. Tệp gốc vẫn còn trên máy.`,
        action: "Gỡ",
        danger: true,
      })
    : confirm({
        title: "Xóa bản đã tải?",
        message: `“${title}” sẽ bị xóa khỏi máy. Bạn có thể tải lại sau.`,
        action: "Xóa",
        danger: true,
      });
}

/** The catalogue and what can be done with its videos. Asking for it may wait for a server, so changes are made here. */
export function useLibrary(onCacheChanged: () => void) {
  const query = useQuery(getLiveWallpaperCatalog);
  const [items, setItems] = useState<Item[]>();
  // By id, the words of a download that found no connection: the tile says so in place of a toast.
  const [unreached, setUnreached] = useState<Record<string, string>>({});
  const picker = useAction();
  useEffect(() => setItems(query.data), [query.data]);

  const change = (id: string, patch: Partial<Item>) =>
    setItems((all) => all?.map((item) => (item.id === id ? { ...item, ...patch } : item)));
  const unplayable = useThumbnails(items, (id, thumb_url) => change(id, { thumb_url }));

  useEvent("live-wallpaper-download-progress", (progress) => {
    if (progress.id in underWay.value) underWay.value = { ...underWay.value, [progress.id]: progress };
  });

  function add(added: Item[]) {
    if (!items) query.reload();
    setItems(
      (all) => all && [...all, ...added].filter((item, at, list) => list.findIndex(({ id }) => id === item.id) === at),
    );
  }

  async function prepare(id: string, work: (id: string) => Promise<unknown>) {
    if (id in underWay.value) return;
    underWay.value = { ...underWay.value, [id]: null };
    setUnreached(({ [id]: _tried, ...others }) => others);
    try {
      await work(id);
      change(id, { is_downloaded: true });
    } catch (error) {
      const text = errorText(error);
      if (isConnectionFailure(text)) setUnreached((all) => ({ ...all, [id]: text }));
      else toastError(error);
    }
    const { [id]: _done, ...others } = underWay.value;
    underWay.value = others;
    onCacheChanged();
  }

  async function remove(item: Item) {
    if (!(await askBeforeDeleting(item)) || !(await attempt(deleteLiveWallpaperCache(item.id)))) return;
    if (item.is_custom) setItems((all) => all?.filter(({ id }) => id !== item.id));
    else change(item.id, { is_downloaded: false });
  }

  return {
    query: { ...query, data: items },
    items,
    unplayable,
    unreached,
    underWay: underWay.value,
    picking: picker.busy,
    pick: () => picker.run(() => attempt(pickLocalVideoWallpaper().then((item) => item && add([item])))),
    addDropped: (paths: string[]) => attempt(addDroppedLiveWallpapers(paths).then(add)),
    apply: (id: string) => prepare(id, applyLiveWallpaper),
    download: (id: string) => prepare(id, downloadLiveWallpaper),
    remove,
  };
}

export type Library = ReturnType<typeof useLibrary>;

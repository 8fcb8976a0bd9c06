import { Check, Download, Play, Trash2, TriangleAlert, WifiOff } from "lucide-preact";
import type { LiveWallpaperCatalogItem } from "../../../api/wallpaper";
import { Details, IconButton, Progress, Spinner } from "../../../controls";
import { Thumbnail } from "./Thumbnail";
import type { Library } from "./useLibrary";

export const megabytes = (size: number) => `${size.toLocaleString("vi-VN", { maximumFractionDigits: 1 })} MB`;

interface Props {
  item: LiveWallpaperCatalogItem;
  library: Library;
  active: boolean;
}

function Caption({ item, library }: Omit<Props, "active">) {
  const progress = library.underWay[item.id];
  if (progress?.total_bytes) return <Progress label={`Đang tải ${item.title}`} value={progress.percent / 100} />;
  if (library.unplayable.includes(item.id)) {
    return (
      <p class="wallpaper-unplayable row small">
        <TriangleAlert size={13} /> Không phát được
      </p>
    );
  }
  const unreached = library.unreached[item.id];
  if (unreached) {
    return (
      <div class="wallpaper-unreached small">
        <p class="row">
          <WifiOff size={13} /> Không có mạng
        </p>
        <Details>{unreached}</Details>
      </div>
    );
  }
  const size = item.size_bytes > 0 && megabytes(item.size_bytes / 2 ** 20);
  const facts = item.is_custom ? [size] : [item.is_downloaded && "Đã tải", item.badge, size];
  return <p class="muted small ellipsis">{facts.filter(Boolean).join(" · ")}</p>;
}

export function VideoTile({ item, library, active }: Props) {
  const busy = item.id in library.underWay;
  return (
    <li class="wallpaper-tile">
      <button
        type="button"
        class="wallpaper-pick"
        data-tip={`${item.title}\n${item.subtitle}`}
        aria-label={`Đặt làm hình nền: ${item.title}`}
        aria-current={active}
        aria-busy={busy}
        onClick={() => library.apply(item.id)}
      >
        <Thumbnail item={item} />
      </button>
      <span class="wallpaper-mark" aria-hidden="true">
        {busy ? <Spinner size={13} /> : active ? <Check size={13} /> : <Play size={13} />}
        {busy ? "Đang chuẩn bị" : active ? "Đang dùng" : "Đặt làm hình nền"}
      </span>
      <div class="row">
        <div class="grow">
          <h3 class="ellipsis">{item.title}</h3>
          <Caption item={item} library={library} />
        </div>
        {item.is_downloaded ? (
          <IconButton
            small
            icon={Trash2}
            label={`${item.is_custom ? "Gỡ" : "Xóa"} ${item.title}`}
            disabled={busy}
            onClick={() => library.remove(item)}
          />
        ) : (
          <IconButton
            small
            icon={Download}
            label={`Tải ${item.title}`}
            disabled={busy}
            onClick={() => library.download(item.id)}
          />
        )}
      </div>
    </li>
  );
}

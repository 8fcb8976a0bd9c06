import { Clapperboard, CloudOff, FolderHeart, Library as LibraryIcon } from "lucide-preact";
import { useState } from "preact/hooks";
import type { LiveWallpaperCatalogItem as Item, LiveWallpaperStatus } from "../../../api/wallpaper";
import { Button, Card, EmptyState, Loaded, RadioGroup } from "../../../controls";
import { cx } from "../../../lib/text";
import { isUnreachable, retryThumbnails } from "./Thumbnail";
import type { Library } from "./useLibrary";
import { megabytes, VideoTile } from "./VideoTile";

const CATEGORY_NAMES: Record<string, string> = {
  featured: "Nổi bật",
  vietnam: "Việt Nam",
  nature: "Thiên nhiên",
  lofi: "Thư giãn",
  art3d: "Nghệ thuật",
  cosmos: "Vũ trụ",
};

interface Props {
  library: Library;
  status: LiveWallpaperStatus;
}

function Tiles({ items, library, status }: Props & { items: Item[] }) {
  const activeId = status.window_active && status.config.active_id;
  return (
    <ul class="wallpaper-tiles">
      {items.map((item) => (
        <VideoTile key={item.id} item={item} library={library} active={item.id === activeId} />
      ))}
    </ul>
  );
}

function Catalogue({ items, library, status }: Props & { items: Item[] }) {
  const [category, setCategory] = useState("");
  const categories = [...new Set(items.map((item) => item.category))].filter(Boolean);
  const options = [
    { value: "", label: "Tất cả" },
    ...categories.map((value) => ({ value, label: CATEGORY_NAMES[value] ?? value })),
  ];
  const shown = items.filter(
    (item) => !category || item.category === category || (category === "featured" && item.featured),
  );
  // The core falls back to its built-in list without a word; only the thumbnails tell.
  const offline = items.every((item) => isUnreachable(item.thumb_url));
  const { downloaded_count, cache_size_mb } = status;

  function retry() {
    retryThumbnails();
    library.query.reload();
  }

  return (
    <Card
      title="Kho Hình nền Động"
      icon={LibraryIcon}
      subtitle={downloaded_count > 0 && `Đã tải ${downloaded_count} video · ${megabytes(cache_size_mb)}`}
    >
      {offline && (
        <p class="wallpaper-offline row" role="status">
          <CloudOff size={16} />
          <span class="grow">
            Không kết nối được kho trực tuyến nên chưa tải thêm được; hình dưới đây chỉ để minh họa.
          </span>
          <Button small variant="ghost" onClick={retry}>
            Thử lại
          </Button>
        </p>
      )}
      <RadioGroup class="chips" label="Chủ đề" options={options} value={category} onChange={setCategory} />
      <Tiles items={shown} library={library} status={status} />
    </Card>
  );
}

export function Videos({ dropping, ...props }: Props & { dropping: boolean }) {
  const { library } = props;
  return (
    <Loaded query={library.query}>
      {(items) => {
        const own = items.filter((item) => item.is_custom);
        return (
          <>
            <Card
              title="Video của tôi"
              icon={FolderHeart}
              subtitle="MP4, WebM, MKV, MOV hoặc M4V. Video được phát ngay từ nơi bạn lưu."
              class={cx("wallpaper-own", dropping && "wallpaper-dropping")}
            >
              {own.length > 0 ? (
                <Tiles items={own} {...props} />
              ) : (
                <EmptyState icon={Clapperboard} text="Kéo thả video vào cửa sổ này để dùng làm hình nền.">
                  <Button busy={library.picking} onClick={library.pick}>
                    Chọn video…
                  </Button>
                </EmptyState>
              )}
            </Card>
            <Catalogue items={items.filter((item) => !item.is_custom)} {...props} />
          </>
        );
      }}
    </Loaded>
  );
}

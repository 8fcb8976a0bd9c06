import "./wallpaper.css";
import { FilePlus } from "lucide-preact";
import { useState } from "preact/hooks";
import { useFileDrop, useQuery } from "../../../api/hooks";
import { getLiveWallpaperStatus } from "../../../api/wallpaper";
import { Button, Loaded, Section, Segmented } from "../../../controls";
import { NowPlaying } from "./NowPlaying";
import { Options } from "./Options";
import { StillRotation } from "./StillRotation";
import { useLibrary } from "./useLibrary";
import { Videos } from "./Videos";

const TABS = [
  { value: "videos", label: "Kho video" },
  { value: "options", label: "Tùy chỉnh" },
  { value: "still", label: "Ảnh nền tĩnh" },
];

export function Wallpaper() {
  const query = useQuery(getLiveWallpaperStatus, [], ["live-wallpaper-status-changed", "live-wallpaper-pause"]);
  const library = useLibrary(query.reload);
  const [tab, setTab] = useState("videos");

  const dropping = useFileDrop((paths) => {
    setTab("videos");
    void library.addDropped(paths);
  });

  function pick() {
    setTab("videos");
    void library.pick();
  }

  return (
    <Section
      title="Hình nền"
      subtitle="Video chuyển động hoặc ảnh tự đổi, nằm sau các biểu tượng trên màn hình"
      actions={
        <Button variant="primary" icon={FilePlus} busy={library.picking} onClick={pick}>
          Thêm video
        </Button>
      }
    >
      <Loaded query={query}>
        {(status) => (
          <>
            <NowPlaying status={status} item={library.items?.find(({ id }) => id === status.config.active_id)} />
            <Segmented
              class="wallpaper-tabs"
              label="Phần của trang hình nền"
              options={TABS}
              value={tab}
              onChange={setTab}
            />
            {tab === "videos" && <Videos library={library} status={status} dropping={dropping} />}
            {tab === "options" && <Options status={status} />}
            {tab === "still" && <StillRotation liveEnabled={status.config.enabled} />}
          </>
        )}
      </Loaded>
    </Section>
  );
}

import "./SystemMonitor.css";
import { Activity, ArrowDown, ArrowUp } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { getSystemMetrics } from "../../api/feeds";
import { useQuery } from "../../api/hooks";
import { Progress } from "../../controls/States";
import { everyTick } from "../../lib/clock";
import { cx, formatBytes } from "../../lib/text";
import { Unanswered, WidgetHeader } from "../parts";

/** The only timer among the default widgets, so this decides what the desktop costs at idle. */
const RESTING_SAMPLE_MS = 10_000;
/** While the pointer is on the widget somebody is watching it. */
const WATCHED_SAMPLE_MS = 1000;
const HEAVY_PERCENT = 85;

function formatUptime(seconds: number) {
  const [minutes, hours, days] = [60, 3600, 86_400].map((unit) => Math.floor(seconds / unit)) as [
    number,
    number,
    number,
  ];
  return days ? `${days} ngày ${hours % 24} giờ` : hours ? `${hours} giờ ${minutes % 60} phút` : `${minutes} phút`;
}

const gigabytes = (value: number) => value.toFixed(1).replace(".", ",");

function Gauge({ name, percent, detail }: { name: string; percent: number; detail?: string }) {
  return (
    <div class={cx("gauge", percent >= HEAVY_PERCENT && "gauge-heavy")}>
      <p>
        <span class="grow ellipsis">
          {name} <small>{detail}</small>
        </span>
        <b class="mono">{Math.round(percent)}%</b>
      </p>
      <Progress label={name} value={percent / 100} />
    </div>
  );
}

/** In whole kilobytes, so that the trickle of an idle computer repaints nothing. */
const formatRate = (bytes: number) => `${bytes < 1024 ? "0 KB" : formatBytes(Math.round(bytes / 1024) * 1024)}/s`;

type Rate = [name: string, bytesPerSecond: number];

function Traffic({ name, down, up }: { name: string; down: Rate; up: Rate }) {
  return (
    <div class="traffic">
      <span>{name}</span>
      {[down, up].map(([direction, bytes], index) => (
        <p key={direction} class="mono" data-tip={direction}>
          {index === 0 ? <ArrowDown /> : <ArrowUp />}
          {formatRate(bytes)}
        </p>
      ))}
    </div>
  );
}

export function SystemMonitor() {
  const query = useQuery(getSystemMetrics);
  const [watched, setWatched] = useState(false);
  useEffect(() => everyTick(watched ? WATCHED_SAMPLE_MS : RESTING_SAMPLE_MS, query.reload), [watched]);
  const metrics = query.data;

  return (
    <>
      <WidgetHeader icon={Activity} title="Hệ thống">
        {metrics && <p class="uptime">Đã bật {formatUptime(metrics.uptime_secs)}</p>}
      </WidgetHeader>
      {metrics && !query.error ? (
        <div class="monitor" onMouseEnter={() => setWatched(true)} onMouseLeave={() => setWatched(false)}>
          <Gauge name="CPU" percent={metrics.cpu_usage} />
          <Gauge
            name="RAM"
            percent={metrics.ram_percent}
            detail={`${gigabytes(metrics.ram_used_gb)}/${Math.round(metrics.ram_total_gb)} GB`}
          />
          <Traffic
            name="Mạng"
            down={["Nhận", metrics.net_rx_kb_s * 2 ** 10]}
            up={["Gửi", metrics.net_tx_kb_s * 2 ** 10]}
          />
          <Traffic
            name="Ổ đĩa"
            down={["Đọc", metrics.disk_read_mb_s * 2 ** 20]}
            up={["Ghi", metrics.disk_write_mb_s * 2 ** 20]}
          />
        </div>
      ) : (
        <Unanswered query={query} />
      )}
    </>
  );
}

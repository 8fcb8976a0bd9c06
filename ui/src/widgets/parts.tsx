import { CircleAlert, type LucideIcon, WifiOff } from "lucide-preact";
import type { ComponentChildren } from "preact";
import { openHubSection } from "../api/app";
import type { Query } from "../api/hooks";
import { Button } from "../controls/Button";
import { Details } from "../controls/States";
import { attempt } from "../controls/toast";
import { isConnectionFailure } from "../lib/network";

export const showInHub = (place: string) => attempt(openHubSection(place));

export function WidgetHeader(props: { icon: LucideIcon; title: string; children?: ComponentChildren }) {
  return (
    <header class="widget-header">
      <props.icon />
      <h1 class="grow ellipsis">{props.title}</h1>
      {props.children}
    </header>
  );
}

interface MessageProps {
  icon: LucideIcon;
  text: string;
  action: string;
  onAction: () => void;
  failed?: boolean;
}

/** One sentence and one action, small enough for any widget. */
export function WidgetMessage({ icon: Icon, text, action, onAction, failed }: MessageProps) {
  return (
    <div class="widget-message" role={failed ? "alert" : undefined}>
      <Icon />
      <p data-tip={text}>{text}</p>
      <Button small onClick={() => onAction()}>
        {action}
      </Button>
    </div>
  );
}

/** What stands in for a query without data: its error, or nothing for the moment that it loads. */
export function Unanswered({ query, icon = CircleAlert }: { query: Omit<Query<unknown>, "data">; icon?: LucideIcon }) {
  if (!query.error) return <p class="widget-message state-loading muted">Đang tải…</p>;
  if (isConnectionFailure(query.error)) {
    return (
      <div class="widget-message" role="status">
        <WifiOff />
        <p>Không có mạng</p>
        <Details>{query.error}</Details>
        <Button small onClick={() => query.reload()}>
          Thử lại
        </Button>
      </div>
    );
  }
  return <WidgetMessage failed icon={icon} text={query.error} action="Thử lại" onAction={query.reload} />;
}

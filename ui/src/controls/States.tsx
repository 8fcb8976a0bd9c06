import "./States.css";
import { CircleAlert, CircleCheck, Info, type LucideIcon, SearchX, TriangleAlert, WifiOff } from "lucide-preact";
import type { ComponentChildren } from "preact";
import { isConnectionFailure } from "../lib/network";
import { Button, Spinner } from "./Button";

/** One sentence, and one action as the child. Also for "offline" and "locked", each with its own icon. */
export function EmptyState(props: { icon: LucideIcon; text: string; children?: ComponentChildren }) {
  return (
    <div class="state">
      <span class="state-icon">
        <props.icon size={22} />
      </span>
      <p>{props.text}</p>
      {props.children}
    </div>
  );
}

export function NoMatch({ query, onClear }: { query: string; onClear: () => void }) {
  return (
    <EmptyState icon={SearchX} text={`Không có kết quả nào cho “${query.trim()}”.`}>
      <Button onClick={onClear}>Xóa tìm kiếm</Button>
    </EmptyState>
  );
}

export function ErrorState({ error, onRetry }: { error: string; onRetry?: () => void }) {
  return (
    <div class="state state-failed" role="alert">
      <span class="state-icon">
        <CircleAlert size={22} />
      </span>
      <p class="selectable">{error}</p>
      {onRetry && <Button onClick={() => onRetry()}>Thử lại</Button>}
    </div>
  );
}

export function Loading({ text = "Đang tải…" }: { text?: string }) {
  return (
    <div class="state state-loading" role="status">
      <Spinner size={20} />
      <p>{text}</p>
    </div>
  );
}

const NOTICE_ICONS = { info: Info, good: CircleCheck, warning: TriangleAlert, danger: CircleAlert };

/** A message in the flow of the page, such as a command's error beside the form that caused it. */
export function Notice(props: { tone?: keyof typeof NOTICE_ICONS; icon?: LucideIcon; children: ComponentChildren }) {
  const { tone = "info", children } = props;
  const Icon = props.icon ?? NOTICE_ICONS[tone];
  return (
    <div class={`notice tone-${tone}`} role={tone === "danger" ? "alert" : "status"}>
      <Icon size={16} />
      <div class="grow selectable">{children}</div>
    </div>
  );
}

export function Badge(props: {
  tone?: "accent" | "good" | "warning" | "danger";
  icon?: LucideIcon;
  children: ComponentChildren;
}) {
  return (
    <span class={`badge tone-${props.tone ?? "plain"}`}>
      {props.icon && <props.icon size={12} />}
      {props.children}
    </span>
  );
}

/** `value` is a fraction. */
export function Progress({ label, value }: { label: string; value: number }) {
  const percent = Math.round(Math.min(Math.max(value, 0), 1) * 100);
  return (
    <div class="progress" role="progressbar" aria-label={label} aria-valuenow={percent}>
      <span style={{ width: `${percent}%` }} />
    </div>
  );
}

/** A command's own words, folded away until asked for. */
export function Details({ children }: { children: string }) {
  return (
    <details class="details">
      <summary>Chi tiết</summary>
      <p class="selectable">{children}</p>
    </details>
  );
}

/** A command's error beside what asked for it. One that only says that no connection was made is said shortly. */
export function FailureNotice({ error }: { error: string }) {
  if (!isConnectionFailure(error)) return <Notice tone="danger">{error}</Notice>;
  return (
    <Notice tone="warning" icon={WifiOff}>
      <strong>Không có mạng.</strong> Hãy thử lại khi máy đã kết nối.
      <Details>{error}</Details>
    </Notice>
  );
}

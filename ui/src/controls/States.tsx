import "./States.css";
import { CircleAlert, CircleCheck, Info, type LucideIcon, SearchX, TriangleAlert } from "lucide-preact";
import type { ComponentChildren } from "preact";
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
export function Notice({ tone = "info", children }: { tone?: keyof typeof NOTICE_ICONS; children: ComponentChildren }) {
  const Icon = NOTICE_ICONS[tone];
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

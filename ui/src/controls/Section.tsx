import "./Section.css";
import type { LucideIcon } from "lucide-preact";
import type { ComponentChildren } from "preact";
import { cx } from "../lib/text";

interface SectionProps {
  title: string;
  subtitle?: ComponentChildren;
  actions?: ComponentChildren;
  /** The body fills the height and scrolls inside itself (a long list), instead of scrolling as a whole. */
  fill?: boolean;
  children: ComponentChildren;
}

/** A page of the hub: a heading with its actions over a column of cards. */
export function Section({ title, subtitle, actions, fill, children }: SectionProps) {
  return (
    <div class="section">
      <header class="section-header">
        <div class="grow">
          <h1>{title}</h1>
          {subtitle && <p class="muted ellipsis">{subtitle}</p>}
        </div>
        {actions}
      </header>
      <div class={cx("section-body stack", fill && "section-fill")}>{children}</div>
    </div>
  );
}

interface CardProps {
  title?: string;
  icon?: LucideIcon;
  subtitle?: ComponentChildren;
  actions?: ComponentChildren;
  /** No padding, and it takes the height that is left: the frame of a list. */
  flush?: boolean;
  class?: string;
  children?: ComponentChildren;
}

export function Card({ title, icon: Icon, subtitle, actions, flush, children, ...props }: CardProps) {
  return (
    <section class={cx("card", flush && "card-flush", props.class)} aria-label={title}>
      {title && (
        <header class="card-header">
          {Icon && <Icon size={17} />}
          <div class="grow">
            <h2>{title}</h2>
            {subtitle && <p class="muted small">{subtitle}</p>}
          </div>
          {actions}
        </header>
      )}
      {children}
    </section>
  );
}

interface ListRowProps {
  leading?: ComponentChildren;
  title: ComponentChildren;
  subtitle?: ComponentChildren;
  /** Makes the text a button. */
  onOpen?: () => void;
  class?: string;
  /** Badges and buttons at the end. */
  children?: ComponentChildren;
}

export const LIST_ROW_HEIGHT = 56;

export function ListRow({ leading, title, subtitle, onOpen, children, ...props }: ListRowProps) {
  const text = (
    <>
      <span class="list-row-title ellipsis">{title}</span>
      {subtitle && <span class="muted small ellipsis">{subtitle}</span>}
    </>
  );
  return (
    <div class={cx("list-row", props.class)}>
      {leading}
      {onOpen ? (
        <button type="button" class="list-row-text" onClick={onOpen}>
          {text}
        </button>
      ) : (
        <div class="list-row-text">{text}</div>
      )}
      {children}
    </div>
  );
}

/** Pairs of a name and its value. */
export function Facts({ facts }: { facts: [name: string, value: ComponentChildren][] }) {
  return (
    <dl class="facts">
      {facts.map(([name, value]) => (
        <div key={name}>
          <dt>{name}</dt>
          <dd class="selectable">{value}</dd>
        </div>
      ))}
    </dl>
  );
}

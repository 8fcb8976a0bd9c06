import "./Button.css";
import { LoaderCircle, type LucideIcon } from "lucide-preact";
import type { ComponentProps } from "preact";
import { cx } from "../lib/text";

type NativeProps = Omit<ComponentProps<"button">, "icon" | "size" | "role">;

interface ButtonProps extends NativeProps {
  variant?: "primary" | "secondary" | "ghost" | "danger";
  icon?: LucideIcon;
  small?: boolean;
  /** Shows a spinner and ignores clicks, but keeps the focus. */
  busy?: boolean;
}

export function Button({ variant = "secondary", icon: Icon, small, busy, children, ...rest }: ButtonProps) {
  return (
    <button
      type="button"
      {...rest}
      class={cx("button", `button-${variant}`, small && "button-small", rest.class)}
      aria-busy={busy}
      onClick={busy ? (event) => event.preventDefault() : rest.onClick}
    >
      {busy ? <Spinner /> : Icon && <Icon size={small ? 14 : 16} />}
      {children}
    </button>
  );
}

export interface IconButtonProps extends NativeProps {
  icon: LucideIcon;
  /** The accessible name, and the tooltip that shows it. */
  label: string;
  small?: boolean;
  pressed?: boolean;
}

export function IconButton({ icon: Icon, label, small, pressed, ...rest }: IconButtonProps) {
  return (
    <button
      type="button"
      {...rest}
      class={cx("icon-button", small && "icon-button-small", rest.class)}
      data-tip={label}
      aria-label={label}
      aria-pressed={pressed}
    >
      <Icon size={small ? 14 : 16} />
    </button>
  );
}

export const Spinner = ({ size = 16 }: { size?: number }) => <LoaderCircle class="spinner" size={size} />;

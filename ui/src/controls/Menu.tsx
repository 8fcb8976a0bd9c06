import "./Menu.css";
import { Check, type LucideIcon } from "lucide-preact";
import { moveFocus } from "../lib/keys";
import { cx } from "../lib/text";
import { type Anchor, Popover } from "./Layer";

export type MenuItem =
  | "separator"
  | { label: string; icon?: LucideIcon; checked?: boolean; danger?: boolean; disabled?: boolean; onSelect: () => void };

export function Menu(props: { label: string; anchor: Anchor; items: MenuItem[]; onClose: () => void }) {
  const { label, anchor, items, onClose } = props;
  return (
    <Popover class="menu" {...{ label, anchor, onClose }}>
      <div role="menu" aria-label={label} onKeyDown={(event) => moveFocus(event, "button:enabled")}>
        {items.map((item) =>
          item === "separator" ? (
            <hr />
          ) : (
            <button
              type="button"
              role={item.checked === undefined ? "menuitem" : "menuitemcheckbox"}
              class={cx("menu-item", item.danger && "menu-item-danger")}
              aria-checked={item.checked}
              disabled={item.disabled}
              onClick={() => {
                onClose();
                // Once the menu has given the focus back, so that a dialog opened now returns it to the same place.
                queueMicrotask(item.onSelect);
              }}
            >
              {item.icon && <item.icon size={15} />}
              <span class="grow ellipsis">{item.label}</span>
              {item.checked && <Check size={15} />}
            </button>
          ),
        )}
      </div>
    </Popover>
  );
}

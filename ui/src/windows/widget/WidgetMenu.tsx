import { EyeOff, Lock, type LucideIcon, Settings2 } from "lucide-preact";
import { useEffect } from "preact/hooks";
import type { WidgetConfig } from "../../api/widgets";
import { Layer } from "../../controls/Layer";
import { attempt } from "../../controls/toast";
import { moveFocus } from "../../lib/keys";
import { LAYERS, layerOf } from "../../widgets/layers";
import { showInHub } from "../../widgets/parts";
import { changeWidget } from "../../widgets/store";

interface Item {
  label: string;
  icon: LucideIcon;
  role: "menuitem" | "menuitemradio" | "menuitemcheckbox";
  checked?: boolean;
  onSelect: () => void;
}

function itemsFor(config: WidgetConfig): Item[] {
  const id = config.widget_id;
  const change = (fields: Partial<WidgetConfig>) => () => attempt(changeWidget(id, fields));
  const layers = LAYERS.map(
    ({ value, label, icon }): Item => ({
      label,
      icon,
      role: "menuitemradio",
      checked: value === layerOf(config),
      onSelect: change({ z_mode: value }),
    }),
  );
  const { locked } = config;
  return [
    ...layers,
    {
      label: "Khóa vị trí",
      icon: Lock,
      role: "menuitemcheckbox",
      checked: locked,
      onSelect: change({ locked: !locked }),
    },
    // In the hub, because a widget on the desktop layer is never given the keyboard.
    { label: "Cài đặt", icon: Settings2, role: "menuitem", onSelect: () => showInHub(`widgets?id=${id}`) },
    { label: "Ẩn", icon: EyeOff, role: "menuitem", onSelect: change({ enabled: false }) },
  ];
}

/** Tiles rather than rows: the menu must fit inside the window, and some are only one line high. */
export function WidgetMenu({ config, onClose }: { config: WidgetConfig; onClose: () => void }) {
  // A window without the keyboard hears neither Esc nor a loss of focus.
  useEffect(() => {
    document.documentElement.addEventListener("mouseleave", onClose);
    return () => document.documentElement.removeEventListener("mouseleave", onClose);
  }, [onClose]);

  return (
    <Layer label="Tùy chọn widget" onClose={onClose} closeOnOutsideClick>
      <div
        class="widget-menu"
        role="menu"
        aria-label="Tùy chọn widget"
        onKeyDown={(event) => moveFocus(event, "button")}
      >
        {itemsFor(config).map(({ label, icon: Icon, role, checked, onSelect }) => (
          <button
            key={label}
            type="button"
            role={role}
            aria-checked={checked}
            aria-label={label}
            data-tip={label}
            onClick={() => {
              onClose();
              onSelect();
            }}
          >
            <Icon size={15} />
            <span>{label}</span>
          </button>
        ))}
      </div>
    </Layer>
  );
}

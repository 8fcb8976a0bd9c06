import { useState } from "preact/hooks";
import type { CalendarEvent } from "../../../../api/events";
import { ColorField, EVENT_ICONS, EventIcon, FieldGroup, Popover, RadioGroup } from "../../../../controls";
import type { Draft } from "../../../../lib/useDraft";

const LABEL = "Biểu tượng và màu";

export function LookButton({ draft, bind }: Draft<CalendarEvent>) {
  const [anchor, setAnchor] = useState<Element | null>(null);
  return (
    <>
      <button
        type="button"
        class="event-look"
        aria-label={LABEL}
        data-tip={LABEL}
        aria-haspopup="dialog"
        onClick={(e) => setAnchor(e.currentTarget)}
      >
        <EventIcon iconKey={draft.icon_key} color={draft.color} size={42} />
      </button>
      {anchor && (
        <Popover class="stack" label={LABEL} anchor={anchor} onClose={() => setAnchor(null)}>
          <FieldGroup label="Biểu tượng">
            <RadioGroup class="event-icons" label="Biểu tượng" options={EVENT_ICONS} {...bind("icon_key")}>
              {(option) => <option.icon size={18} />}
            </RadioGroup>
          </FieldGroup>
          <ColorField label="Màu" {...bind("color")} />
        </Popover>
      )}
    </>
  );
}

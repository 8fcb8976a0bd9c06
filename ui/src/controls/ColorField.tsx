import "./ColorField.css";
import { Pipette } from "lucide-preact";
import { RadioGroup } from "./Choice";
import { FieldGroup, type FieldProps } from "./Field";
import type { Option } from "./option";

const PALETTE: Option<string>[] = [
  { value: "#38bdf8", label: "Xanh trời" },
  { value: "#818cf8", label: "Chàm" },
  { value: "#c084fc", label: "Tím" },
  { value: "#fb7185", label: "Hồng" },
  { value: "#ef4444", label: "Đỏ" },
  { value: "#fb923c", label: "Cam" },
  { value: "#fbbf24", label: "Vàng" },
  { value: "#34d399", label: "Xanh lá" },
  { value: "#a1a1aa", label: "Xám" },
];

type ColorProps = Pick<FieldProps<string>, "label" | "value" | "onChange">;

/** The current colour as a swatch that opens the system's colour picker. */
export function ColorWell({ label, value, onChange }: ColorProps) {
  return (
    <input
      type="color"
      class="color-well"
      aria-label={label}
      data-tip={label}
      value={value}
      onInput={(event) => onChange(event.currentTarget.value)}
    />
  );
}

/** A row of ready colours, and any other through the picker. */
export function ColorField({ options = PALETTE, ...props }: ColorProps & { options?: Option<string>[] }) {
  const custom = !options.some((option) => option.value === props.value);
  return (
    <FieldGroup label={props.label}>
      <div class="swatches">
        <RadioGroup {...props} class="swatches" options={options}>
          {(option) => <span style={{ background: option.value }} />}
        </RadioGroup>
        <span class="swatch-other" data-chosen={custom}>
          <Pipette size={13} />
          <ColorWell {...props} label={`${props.label} khác`} />
        </span>
      </div>
    </FieldGroup>
  );
}

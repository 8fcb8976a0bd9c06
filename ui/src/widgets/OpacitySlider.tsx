import { Slider } from "../controls/Choice";
import { formatPercent } from "../lib/text";

interface OpacitySliderProps {
  value: number;
  onChange: (opacity: number) => void;
  onCommit?: (opacity: number) => void;
}

export const OpacitySlider = (props: OpacitySliderProps) => (
  <Slider label="Độ đậm của nền" min={0.2} max={1} step={0.01} format={formatPercent} {...props} />
);

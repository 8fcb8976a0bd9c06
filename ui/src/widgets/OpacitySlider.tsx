import { Slider } from "../controls/Choice";
import { formatPercent } from "../lib/text";
import { LEAST_OPACITY } from "../theme/pane";

interface OpacitySliderProps {
  value: number;
  onChange: (opacity: number) => void;
  onCommit?: (opacity: number) => void;
}

export const OpacitySlider = (props: OpacitySliderProps) => (
  <Slider label="Độ đậm của nền" min={LEAST_OPACITY} max={1} step={0.01} format={formatPercent} {...props} />
);

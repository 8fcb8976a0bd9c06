import { Slider } from "../controls/Choice";
import { formatPercent } from "../lib/text";
import { LEAST_OPACITY } from "../theme/pane";

interface OpacitySliderProps {
  value: number;
  onChange: (opacity: number) => void;
  onCommit?: (opacity: number) => void;
  /** For a widget that draws a card of its own in place of the pane. */
  overCard?: boolean;
}

// The countdown's card has its own colour and opacity, set with the countdown; the widget only darkens what is behind.
const names = (overCard?: boolean) =>
  overCard
    ? { label: "Độ tối phía sau thẻ", hint: "Màu nền và độ đậm của thẻ được chỉnh trong mục Đếm ngược." }
    : { label: "Độ đậm của nền" };

export const OpacitySlider = ({ overCard, ...props }: OpacitySliderProps) => (
  <Slider {...names(overCard)} min={LEAST_OPACITY} max={1} step={0.01} format={formatPercent} {...props} />
);

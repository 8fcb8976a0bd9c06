import "./Choice.css";
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { moveFocus } from "../lib/keys";
import { cx } from "../lib/text";
import type { FieldProps } from "./Field";
import type { Option } from "./option";

/** With a visible label it is a whole row: label and hint on the left, the switch on the right. */
export function Switch({ label, hideLabel, hint, value, onChange, disabled }: FieldProps<boolean>) {
  const id = useId();
  const toggle = (
    <button
      type="button"
      id={id}
      class="switch"
      role="switch"
      aria-checked={value}
      aria-label={label}
      aria-describedby={hint && !hideLabel ? `${id}-hint` : undefined}
      disabled={disabled}
      onClick={() => onChange(!value)}
    />
  );
  if (hideLabel) return toggle;
  return (
    <div class="setting-row">
      <div class="grow">
        <label for={id}>{label}</label>
        {hint && (
          <p id={`${id}-hint`} class="field-hint">
            {hint}
          </p>
        )}
      </div>
      {toggle}
    </div>
  );
}

/** A row like that of Switch for any other control, which carries its own accessible name. */
export function SettingRow(props: { label: string; hint?: ComponentChildren; children?: ComponentChildren }) {
  return (
    <div class="setting-row">
      <div class="grow">
        <span>{props.label}</span>
        {props.hint && <p class="field-hint">{props.hint}</p>}
      </div>
      {props.children}
    </div>
  );
}

interface SliderProps extends Omit<FieldProps<number>, "hint" | "onChange"> {
  min: number;
  max: number;
  step?: number;
  format?: (value: number) => string;
  hint?: string;
  /** At every step of a drag. */
  onChange: (value: number) => void;
  /** When the thumb is let go. */
  onCommit?: (value: number) => void;
}

export function Slider({ label, hideLabel, hint, format = String, onChange, onCommit, ...range }: SliderProps) {
  const id = useId();
  const filled = (range.value - range.min) / (range.max - range.min);
  return (
    <div class="field">
      {!hideLabel && <span class="field-label">{label}</span>}
      <div class="row">
        <input
          type="range"
          class="slider"
          {...range}
          style={{ "--filled": `${filled * 100}%` }}
          aria-label={label}
          aria-valuetext={format(range.value)}
          aria-describedby={hint ? `${id}-hint` : undefined}
          onInput={(event) => onChange(event.currentTarget.valueAsNumber)}
          onChange={(event) => onCommit?.(event.currentTarget.valueAsNumber)}
        />
        <span class="slider-value mono">{format(range.value)}</span>
      </div>
      {hint && (
        <div id={`${id}-hint`} class="field-hint">
          {hint}
        </div>
      )}
    </div>
  );
}

interface RadioGroupProps<T, O> extends Pick<FieldProps<T>, "label" | "value" | "onChange" | "disabled"> {
  options: readonly O[];
  class?: string;
  /** The face of an option, when its label is not enough. */
  children?: (option: O) => ComponentChildren;
}

/** One of several, with one tab stop and arrow keys. Its look is the caller's. */
export function RadioGroup<T, O extends Option<T>>(props: RadioGroupProps<T, O>) {
  const { label, options, value, onChange, disabled, children } = props;
  const tabStop = options.find((option) => option.value === value) ?? options[0];
  return (
    <div
      role="radiogroup"
      class={props.class}
      aria-label={label}
      onKeyDown={(e) => moveFocus(e, "[role=radio]")?.click()}
    >
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          role="radio"
          aria-checked={option.value === value}
          aria-label={children && option.label}
          data-tip={children && option.label}
          tabIndex={option === tabStop ? 0 : -1}
          disabled={disabled}
          onClick={() => option.value !== value && onChange(option.value)}
        >
          {children ? children(option) : option.label}
        </button>
      ))}
    </div>
  );
}

export function Segmented<T>(props: RadioGroupProps<T, Option<T>>) {
  return <RadioGroup {...props} class={cx("segmented", props.class)} />;
}

/** Any number of several. */
export function ToggleChips<T>(
  props: Pick<FieldProps<T[]>, "label" | "value" | "onChange"> & { options: Option<T>[] },
) {
  const { label, options, value, onChange } = props;
  const toggle = (item: T) => onChange(value.includes(item) ? value.filter((v) => v !== item) : [...value, item]);
  return (
    <div role="group" class="chips" aria-label={label} onKeyDown={(event) => moveFocus(event, "button")}>
      {options.map((option, index) => (
        <button
          key={option.value}
          type="button"
          tabIndex={index === 0 ? 0 : -1}
          aria-pressed={value.includes(option.value)}
          onClick={() => toggle(option.value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}

import "./Field.css";
import { Search, X } from "lucide-preact";
import type { ComponentChildren, ComponentProps } from "preact";
import { useId } from "preact/hooks";
import { isComposing } from "../lib/keys";
import { cx } from "../lib/text";
import { IconButton } from "./Button";
import { ListBox } from "./ListBox";
import type { Option } from "./option";

export interface FieldProps<T> {
  label: string;
  /** Keeps the label for screen readers only. */
  hideLabel?: boolean;
  hint?: ComponentChildren;
  disabled?: boolean;
  value: T;
  onChange: (value: T) => void;
}

type FrameProps = Pick<FieldProps<unknown>, "label" | "hideLabel" | "hint">;

/** A click on a label would press a button, such as a list box, that it names; as with a select it only focuses it. */
function focusOnly(event: MouseEvent) {
  const control = (event.currentTarget as HTMLLabelElement).control;
  if (!(control instanceof HTMLButtonElement)) return;
  event.preventDefault();
  control.focus();
}

/** A label, a control and a hint. The control gets the attributes that tie the three together. */
export function Field({
  label,
  hideLabel,
  hint,
  children,
}: FrameProps & { children: (link: { id: string; "aria-describedby"?: string }) => ComponentChildren }) {
  const id = useId();
  return (
    <div class="field">
      <label for={id} class={hideLabel ? "visually-hidden" : "field-label"} onClick={focusOnly}>
        {label}
      </label>
      {children({ id, "aria-describedby": hint ? `${id}-hint` : undefined })}
      {hint && (
        <div id={`${id}-hint`} class="field-hint">
          {hint}
        </div>
      )}
    </div>
  );
}

/** A label over something that is not one input, such as a row of swatches. */
export function FieldGroup({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <div class="field">
      <span class="field-label">{label}</span>
      {children}
    </div>
  );
}

/** A ref that makes its input invalid with `problem`; FormDialog shows the text when the form is sent. */
export const invalidWith = (problem: string) => (input: HTMLInputElement | HTMLTextAreaElement | null) =>
  input?.setCustomValidity(problem);

type InputProps = Pick<ComponentProps<"input">, "placeholder" | "onKeyDown" | "onBlur" | "maxLength" | "readOnly">;

interface TextFieldProps extends FieldProps<string>, InputProps {
  password?: boolean;
  required?: boolean;
  /** Takes the focus when its dialog opens. */
  autofocus?: boolean;
}

function textProps({ label, hideLabel, hint, password, required, value, onChange, ...rest }: TextFieldProps) {
  return {
    ...rest,
    value,
    spellcheck: false,
    autocomplete: "off",
    "aria-required": required,
    ref: invalidWith(required && !value.trim() ? `Hãy nhập ${label.toLowerCase()}.` : ""),
    onInput: (event: Event) => onChange((event.currentTarget as HTMLInputElement).value),
  };
}

export function TextField(props: TextFieldProps) {
  const input = props.password ? ({ type: "password" } as const) : ({ type: "text" } as const);
  return <Field {...props}>{(link) => <input class="input" {...input} {...link} {...textProps(props)} />}</Field>;
}

export function TextArea({ rows = 3, ...props }: Omit<TextFieldProps, "onKeyDown" | "onBlur"> & { rows?: number }) {
  const native = textProps(props) as ComponentProps<"textarea">;
  return <Field {...props}>{(link) => <textarea class="input" rows={rows} {...link} {...native} />}</Field>;
}

export function Select<T extends string | number>(props: FieldProps<T> & { options: readonly Option<T>[] }) {
  const { label, value, onChange, disabled } = props;
  // A stored value that is not on offer stays visible instead of passing for the first option.
  const known = props.options.some((option) => option.value === value);
  const options = known ? props.options : [...props.options, { value, label: String(value) }];
  return <Field {...props}>{(link) => <ListBox {...link} {...{ label, options, value, onChange, disabled }} />}</Field>;
}

export function SearchBox(props: Pick<FieldProps<string>, "label" | "value" | "onChange"> & { class?: string }) {
  const { label, value, onChange } = props;
  function clearOnEscape(event: KeyboardEvent) {
    if (event.key !== "Escape" || !value || isComposing(event)) return;
    event.preventDefault();
    event.stopPropagation();
    onChange("");
  }
  return (
    <div class={cx("input-box search-box", props.class)}>
      <Search class="input-mark" size={15} />
      <input
        class="input"
        type="search"
        aria-label={label}
        placeholder={label}
        spellcheck={false}
        value={value}
        onInput={(event) => onChange(event.currentTarget.value)}
        onKeyDown={clearOnEscape}
      />
      {value && <IconButton small icon={X} label="Xóa từ khóa" tabIndex={-1} onClick={() => onChange("")} />}
    </div>
  );
}

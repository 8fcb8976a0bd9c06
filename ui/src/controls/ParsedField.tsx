import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { parseTime } from "../lib/dates";
import { Field, type FieldProps, invalidWith } from "./Field";

interface ParsedFieldProps<T> extends FieldProps<T> {
  format: (value: T) => string;
  /** Null when the text is not a value (yet). */
  parse: (text: string) => T | null;
  /** What a good text looks like. */
  expected: string;
  placeholder?: string;
  children?: ComponentChildren;
}

/** Keeps what is being typed, reports each text that reads as a value, and tidies it when the focus leaves. */
export function ParsedField<T>(props: ParsedFieldProps<T>) {
  const { label, value, onChange, format, parse, expected, placeholder, disabled, children } = props;
  const [typed, setTyped] = useState<{ text: string; value: T } | null>(null);
  // A value that was set from outside replaces the typing.
  const text = typed?.value === value ? typed.text : format(value);
  const invalid = typed?.value === value && parse(text) === null;

  function onInput(text: string) {
    const parsed = parse(text);
    setTyped({ text, value: parsed ?? value });
    if (parsed !== null && parsed !== value) onChange(parsed);
  }

  return (
    <Field {...props}>
      {(link) => (
        <div class={children ? "input-box" : undefined}>
          <input
            class="input"
            {...link}
            ref={invalidWith(invalid ? `${label}: ${expected}.` : "")}
            aria-invalid={invalid}
            data-tip={invalid ? expected : undefined}
            autocomplete="off"
            placeholder={placeholder}
            disabled={disabled}
            value={text}
            onInput={(event) => onInput(event.currentTarget.value)}
            onBlur={() => invalid || setTyped(null)}
          />
          {children}
        </div>
      )}
    </Field>
  );
}

/** A 24-hour "hh:mm". The browser's own input would follow the system's language, with AM and PM. */
export function TimeField(props: FieldProps<string>) {
  return (
    <ParsedField
      {...props}
      format={String}
      parse={parseTime}
      placeholder="hh:mm"
      expected="hãy nhập giờ từ 00:00 đến 23:59"
    />
  );
}

/** A whole number within bounds. */
export function NumberField({ min, max, ...props }: FieldProps<number> & { min: number; max: number }) {
  function parse(text: string) {
    const number = /^-?\d+$/.test(text.trim()) ? Number(text) : Number.NaN;
    return number >= min && number <= max ? number : null;
  }
  return <ParsedField {...props} format={String} parse={parse} expected={`hãy nhập một số từ ${min} đến ${max}`} />;
}

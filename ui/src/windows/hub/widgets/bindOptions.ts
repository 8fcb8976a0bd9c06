import { readOptions } from "../../../widgets/options";

export interface OptionFormProps {
  settings: unknown;
  /** Takes the options that have changed. */
  onChange: (options: object) => void;
}

/** Gives, for the name of an option, the `value` and `onChange` of its control. */
export function bindOptions<Options extends object>({ settings, onChange }: OptionFormProps, defaults: Options) {
  const options = readOptions(settings, defaults);
  return <Key extends keyof Options>(key: Key) => ({
    value: options[key],
    onChange: (value: Options[Key]) => onChange({ [key]: value }),
  });
}

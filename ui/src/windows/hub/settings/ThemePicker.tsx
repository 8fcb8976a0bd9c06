import "./theme-picker.css";
import { Check } from "lucide-preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { attempt, RadioGroup } from "../../../controls";
import { PRESETS, presetProperties } from "../../../theme/presets";
import { preset, previewSettings, updateSettings } from "../../../theme/settings";

// A pointer that only passes over the swatches must not make every window flash.
const DWELL_MS = 450;

const OPTIONS = PRESETS.map((option) => ({ ...option, value: option.id, label: option.name }));

export function ThemePicker() {
  // The stored preset, for as long as another one is being previewed.
  const [stored, setStored] = useState<string>();
  const preview = useRef<{ timer?: ReturnType<typeof setTimeout>; shown?: boolean }>({});
  const chosen = stored ?? preset.value.id;

  function previewSoon(id: string) {
    clearTimeout(preview.current.timer);
    preview.current.timer = setTimeout(() => {
      preview.current.shown = true;
      setStored(chosen);
      void attempt(previewSettings({ theme_preset: id }));
    }, DWELL_MS);
  }

  function endPreview() {
    const { timer, shown } = preview.current;
    clearTimeout(timer);
    preview.current = {};
    if (shown) void attempt(previewSettings({})).then(() => preview.current.shown || setStored(undefined));
  }

  function choose(theme_preset: string) {
    clearTimeout(preview.current.timer);
    preview.current = {};
    setStored(undefined);
    void attempt(updateSettings({ theme_preset }));
  }

  // A window that is hidden or left by keyboard never sees the pointer leave.
  useEffect(() => {
    addEventListener("blur", endPreview);
    document.addEventListener("visibilitychange", endPreview);
    return () => {
      removeEventListener("blur", endPreview);
      document.removeEventListener("visibilitychange", endPreview);
      endPreview();
    };
  }, []);

  return (
    <div onMouseLeave={endPreview}>
      <RadioGroup class="themes" label="Mẫu giao diện" options={OPTIONS} value={chosen} onChange={choose}>
        {(option) => (
          <span class="theme" onMouseEnter={() => previewSoon(option.id)}>
            <span class="theme-sample" style={presetProperties(option)}>
              <i />
              <i>{option.id === chosen && <Check size={12} strokeWidth={3.5} />}</i>
            </span>
            <span class="ellipsis">{option.name}</span>
          </span>
        )}
      </RadioGroup>
    </div>
  );
}

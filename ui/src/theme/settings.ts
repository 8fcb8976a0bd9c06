import { computed, effect, signal } from "@preact/signals";
import { listen } from "../api/host";
import {
  type AppSettings,
  asSettings,
  broadcastSettingsPreview,
  getSettings,
  type RenderMode,
  saveSettings,
} from "../api/settings";
import { presetOf, presetProperties } from "./presets";

/** The settings as last broadcast, a theme preview included. A component that reads them follows them. */
export const settings = signal<AppSettings>({});

export const preset = computed(() => presetOf(settings.value.theme_preset));

export const renderMode = computed<RenderMode>(() => {
  const mode = settings.value.render_mode;
  return mode === "balanced" || mode === "lite" ? mode : "full";
});

function applyTheme() {
  const root = document.documentElement;
  for (const [name, value] of Object.entries(presetProperties(preset.value))) root.style.setProperty(name, value);
  root.dataset.theme = preset.value.id;
  root.dataset.scheme = preset.value.dark ? "dark" : "light";
  root.dataset.render = renderMode.value;
}

async function readStored() {
  // With settings that cannot be read a window still opens, in the theme it has.
  settings.value = await getSettings().catch(() => settings.value);
}

/** Gives this window the stored theme and keeps it in step with every change. */
export async function followSettings() {
  listen("settings-changed", (changed) => {
    settings.value = asSettings(changed);
  });
  await readStored();
  effect(applyTheme);
}

let lastWrite: Promise<unknown> = Promise.resolve();

/** Each write reads the stored settings first, so two must never overlap. */
function inTurn(write: (stored: AppSettings) => Promise<unknown>) {
  const written = lastWrite.then(getSettings).then(write);
  lastWrite = written.catch(readStored);
  return written;
}

/** Saves `patch` onto the freshest stored settings. Rejects with the core's error. */
export function updateSettings(patch: AppSettings) {
  settings.value = { ...settings.value, ...patch };
  // Left in, the global layer would undo each widget's own layer, lock and opacity at every later save.
  return inTurn(({ global_z_mode: _applied, ...stored }) => saveSettings({ ...stored, ...patch }));
}

/** Shows `patch` in every window without storing it; an empty one ends the preview. */
export const previewSettings = (patch: AppSettings) =>
  inTurn((stored) => broadcastSettingsPreview({ ...stored, ...patch }));

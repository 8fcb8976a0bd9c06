import { channels } from "../lib/color";

export interface Preset {
  id: string;
  name: string;
  dark: boolean;
  /** The window behind the panels. */
  back: string;
  surface: string;
  text: string;
  muted: string;
  accent: string;
}

type Row = [id: string, name: string, back: string, surface: string, text: string, muted: string, accent: string];

// The core styles window frames as light for exactly these ten ids.
const LIGHT: Row[] = [
  ["pearl", "Ngọc trai", "#f4f1ee", "#ffffff", "#26211f", "#625955", "#40498f"],
  ["crystal", "Pha lê", "#edf2f9", "#ffffff", "#16202f", "#4f5b6e", "#1a55c4"],
  ["platinum", "Bạch kim", "#efeff1", "#ffffff", "#1c1c21", "#585862", "#3a3f4d"],
  ["sage-mist", "Sương lá", "#ebf1eb", "#fcfefb", "#1a261e", "#4d5d52", "#24643f"],
  ["warm-sand", "Cát ấm", "#f5eee2", "#fffcf6", "#2b2216", "#655742", "#87480a"],
  ["nordic-ice", "Bắc Âu", "#e9f2f5", "#fcfeff", "#14252c", "#485d66", "#09607a"],
  ["linen-warm", "Vải lanh", "#f4f0e8", "#fffdf9", "#29241d", "#60594d", "#5b5a1c"],
  ["mica-light", "Mica", "#f0eff7", "#fefdff", "#1f1c30", "#59556f", "#5741c0"],
  ["ceramic-light", "Men ngọc", "#ecf3f1", "#ffffff", "#152624", "#495e5b", "#0b645b"],
  ["frosted-light", "Hoa đào", "#f8eff2", "#fffdfe", "#2c1c23", "#69535d", "#a52458"],
];

const DARK: Row[] = [
  ["midnight", "Đêm xanh", "#0e1320", "#1a2133", "#edf1f9", "#a6b1c7", "#8ab8ff"],
  ["graphite", "Than chì", "#131315", "#212125", "#f3f3f5", "#b0b0b9", "#dcdce4"],
  ["lacquer", "Sơn mài", "#190f0e", "#291b19", "#f9efe8", "#c3ada3", "#f2b96b"],
  ["pine", "Đại ngàn", "#0c1614", "#172522", "#eaf5f1", "#9fb9b1", "#6fd9b4"],
  ["dusk", "Chiều tím", "#151020", "#231c34", "#f2eefb", "#b5acca", "#c4aaff"],
];

const toPreset =
  (dark: boolean) =>
  ([id, name, back, surface, text, muted, accent]: Row): Preset => ({
    id,
    name,
    dark,
    back,
    surface,
    text,
    muted,
    accent,
  });

export const PRESETS = [...LIGHT.map(toPreset(false)), ...DARK.map(toPreset(true))];

/** An absent or unknown preset is dark, as it is for the core. */
export const presetOf = (id: unknown) =>
  PRESETS.find((preset) => preset.id === id) ?? (PRESETS[LIGHT.length] as Preset);

/** Colours with a meaning, the same in every light and in every dark preset. */
export const signalColors = (dark: boolean) =>
  dark
    ? { danger: "#ff9a94", good: "#74d9a0", gold: "#f0c674" }
    : { danger: "#b0231c", good: "#14663b", gold: "#7f5200" };

/** The custom properties from which tokens.css derives every colour. */
export function presetProperties({ dark, back, surface, text, muted, accent }: Preset): Record<string, string> {
  const colors = { back, surface, text, muted, accent, ...signalColors(dark) };
  return Object.fromEntries(Object.entries(colors).map(([name, hex]) => [`--${name}-rgb`, channels(hex)]));
}

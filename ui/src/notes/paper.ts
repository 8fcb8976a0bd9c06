import "./paper.css";
import type { StickyNote } from "../api/notes";
import { channels } from "../lib/color";

export const PAPERS = [
  { value: "#fef3c7", ink: "#422006", label: "Vàng nắng" },
  { value: "#ffe4e6", ink: "#4c0519", label: "Hồng đào" },
  { value: "#dcfce7", ink: "#052e16", label: "Xanh cốm" },
  { value: "#dbeafe", ink: "#172554", label: "Xanh trời" },
  { value: "#ede9fe", ink: "#2e1065", label: "Tím nhạt" },
  { value: "#fafaf9", ink: "#1c1917", label: "Giấy trắng" },
  { value: "#0f172a", ink: "#f8fafc", label: "Xanh đêm" },
  { value: "#18181b", ink: "#fafafa", label: "Than" },
];

export const FONTS = [
  { value: "Be Vietnam Pro", label: "Be Vietnam Pro", stack: "var(--font)" },
  { value: "Segoe UI", label: "Segoe UI", stack: '"Segoe UI", system-ui, sans-serif' },
  { value: "Times New Roman", label: "Times New Roman", stack: '"Times New Roman", serif' },
  { value: "JetBrains Mono", label: "JetBrains Mono", stack: "var(--font-mono)" },
];

// The core checks no range, and a restored note must stay readable whatever it holds.
export const FONT_SIZE = { min: 10, max: 28 };
export const ZOOM = { min: 60, max: 200 };
export const OPACITY = { min: 0.3, max: 1 };

export const within = ({ min, max }: { min: number; max: number }, value: number) =>
  Math.min(Math.max(value, min), max);

/** For an element of class "paper": the note's own colours and type in place of the theme's. */
export function paperStyle(note: StickyNote) {
  const known = FONTS.find((font) => font.value === note.font_family);
  return {
    "--text-rgb": channels(note.fore_color),
    "--back-rgb": channels(note.back_color),
    "--opacity": within(OPACITY, note.opacity),
    "--note-font": known?.stack ?? `${JSON.stringify(note.font_family)}, var(--font)`,
    "--note-size": `${(within(FONT_SIZE, note.font_size) * within(ZOOM, note.zoom)) / 100}px`,
  };
}

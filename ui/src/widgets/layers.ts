import { AppWindow, ArrowDownToLine, ArrowUpToLine, type LucideIcon } from "lucide-preact";
import type { WidgetConfig, ZMode } from "../api/widgets";

export const LAYERS: { value: ZMode; label: string; icon: LucideIcon }[] = [
  { value: "desktop", label: "Trên nền", icon: ArrowDownToLine },
  { value: "normal", label: "Bình thường", icon: AppWindow },
  { value: "topmost", label: "Trên cùng", icon: ArrowUpToLine },
];

export const layerOf = ({ z_mode }: WidgetConfig): ZMode =>
  z_mode === "desktop" || z_mode === "topmost" ? z_mode : "normal";

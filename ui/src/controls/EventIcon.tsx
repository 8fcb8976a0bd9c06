import "./EventIcon.css";
import {
  Briefcase,
  Cake,
  CalendarDays,
  Dumbbell,
  Flag,
  Flame,
  Gift,
  GraduationCap,
  Heart,
  House,
  type LucideIcon,
  PartyPopper,
  Pill,
  Plane,
  Users,
  Utensils,
  Wallet,
} from "lucide-preact";
import { channels } from "../lib/color";

/** The values of `icon_key`. */
export const EVENT_ICONS: { value: string; label: string; icon: LucideIcon }[] = [
  { value: "event", label: "Sự kiện", icon: CalendarDays },
  { value: "memorial", label: "Giỗ, cúng lễ", icon: Flame },
  { value: "birthday", label: "Sinh nhật", icon: Cake },
  { value: "love", label: "Cưới hỏi, kỷ niệm", icon: Heart },
  { value: "family", label: "Gia đình", icon: House },
  { value: "meeting", label: "Cuộc họp", icon: Users },
  { value: "work", label: "Công việc", icon: Briefcase },
  { value: "study", label: "Học tập", icon: GraduationCap },
  { value: "payment", label: "Thanh toán", icon: Wallet },
  { value: "health", label: "Sức khỏe", icon: Pill },
  { value: "sport", label: "Thể thao", icon: Dumbbell },
  { value: "travel", label: "Đi xa", icon: Plane },
  { value: "meal", label: "Ăn uống", icon: Utensils },
  { value: "gift", label: "Quà tặng", icon: Gift },
];

/** An event's icon on a tile of its colour. */
export function EventIcon({ iconKey, color, size = 34 }: { iconKey: string; color: string; size?: number }) {
  const Icon = EVENT_ICONS.find((entry) => entry.value === iconKey)?.icon ?? CalendarDays;
  return (
    <span class="tile" style={{ "--tint": channels(color), "--size": `${size}px` }}>
      <Icon size={Math.round(size / 2)} />
    </span>
  );
}

export function HolidayIcon({ color, festival = true }: { color: string; festival?: boolean }) {
  const Icon = festival ? PartyPopper : Flag;
  return (
    <span class="tile" style={{ "--tint": channels(color) }}>
      <Icon size={17} />
    </span>
  );
}

import { CalendarDays, type LucideIcon } from "lucide-preact";
import type { ComponentType } from "preact";
import { Home } from "./home/Home";
import type { SectionProps } from "./route";

export interface HubSection {
  /** Its name in `navigate` and "hub-navigate". */
  id: string;
  label: string;
  icon: LucideIcon;
  view: ComponentType<SectionProps>;
}

/** The sidebar, from top to bottom. A section is one row here and one folder beside this file. */
export const SECTION_GROUPS: { label: string; sections: HubSection[] }[] = [
  {
    label: "Lịch",
    sections: [
      // The first section is also where an unknown name leads.
      { id: "home", label: "Lịch tháng", icon: CalendarDays, view: Home },
    ],
  },
  {
    label: "Sổ tay",
    sections: [
      // Notes, tasks, quotations, contacts.
    ],
  },
  {
    label: "Màn hình",
    sections: [
      // Widgets, wallpaper.
    ],
  },
  {
    label: "Hệ thống",
    sections: [
      // Sync, data, settings.
    ],
  },
];

import { CalendarDays, LayoutGrid, type LucideIcon, StickyNote } from "lucide-preact";
import type { ComponentType } from "preact";
import { Home } from "./home/Home";
import { Notes } from "./notes/Notes";
import type { SectionProps } from "./route";
import { Widgets } from "./widgets/Widgets";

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
      { id: "notes", label: "Ghi chú", icon: StickyNote, view: Notes },
      // Notes, tasks, quotations, contacts.
    ],
  },
  {
    label: "Màn hình",
    sections: [
      { id: "widgets", label: "Widget", icon: LayoutGrid, view: Widgets },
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

import {
  BookUser,
  CalendarCheck,
  CalendarDays,
  DatabaseBackup,
  Hourglass,
  LayoutGrid,
  ListChecks,
  type LucideIcon,
  MonitorPlay,
  PartyPopper,
  Quote,
  RefreshCw,
  SettingsIcon,
  Sparkle,
  StickyNote,
} from "lucide-preact";
import type { ComponentType } from "preact";
import { Contacts } from "./contacts/Contacts";
import { Countdowns } from "./countdowns/Countdowns";
import { Data } from "./data/Data";
import { Events } from "./events/Events";
import { GoodDays } from "./good-days/GoodDays";
import { Holidays } from "./holidays/Holidays";
import { Home } from "./home/Home";
import { Notes } from "./notes/Notes";
import { Quotations } from "./quotations/Quotations";
import type { SectionProps } from "./route";
import { Settings } from "./settings/Settings";
import { Sync } from "./sync/Sync";
import { Tasks } from "./tasks/Tasks";
import { Wallpaper } from "./wallpaper/Wallpaper";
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
      { id: "events", label: "Sự kiện", icon: CalendarCheck, view: Events },
      { id: "good-days", label: "Ngày tốt", icon: Sparkle, view: GoodDays },
      { id: "countdowns", label: "Đếm ngược", icon: Hourglass, view: Countdowns },
      { id: "holidays", label: "Ngày lễ", icon: PartyPopper, view: Holidays },
    ],
  },
  {
    label: "Sổ tay",
    sections: [
      { id: "notes", label: "Ghi chú", icon: StickyNote, view: Notes },
      { id: "tasks", label: "Việc cần làm", icon: ListChecks, view: Tasks },
      { id: "quotations", label: "Danh ngôn", icon: Quote, view: Quotations },
      { id: "contacts", label: "Danh bạ", icon: BookUser, view: Contacts },
    ],
  },
  {
    label: "Màn hình",
    sections: [
      { id: "widgets", label: "Widget", icon: LayoutGrid, view: Widgets },
      { id: "wallpaper", label: "Hình nền", icon: MonitorPlay, view: Wallpaper },
    ],
  },
  {
    label: "Hệ thống",
    sections: [
      { id: "sync", label: "Đồng bộ Google", icon: RefreshCw, view: Sync },
      { id: "data", label: "Dữ liệu", icon: DatabaseBackup, view: Data },
      { id: "settings", label: "Cài đặt", icon: SettingsIcon, view: Settings },
    ],
  },
];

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
import { later } from "../../lib/later";
import { Home } from "./home/Home";
import type { SectionProps } from "./route";

// The hub's first view shows only the first section, so the others are fetched when they are opened.
const Contacts = later(() => import("./contacts/Contacts").then((m) => m.Contacts));
const Countdowns = later(() => import("./countdowns/Countdowns").then((m) => m.Countdowns));
const Data = later(() => import("./data/Data").then((m) => m.Data));
const Events = later(() => import("./events/Events").then((m) => m.Events));
const GoodDays = later(() => import("./good-days/GoodDays").then((m) => m.GoodDays));
const Holidays = later(() => import("./holidays/Holidays").then((m) => m.Holidays));
const Notes = later(() => import("./notes/Notes").then((m) => m.Notes));
const Quotations = later(() => import("./quotations/Quotations").then((m) => m.Quotations));
const Settings = later(() => import("./settings/Settings").then((m) => m.Settings));
const Sync = later(() => import("./sync/Sync").then((m) => m.Sync));
const Tasks = later(() => import("./tasks/Tasks").then((m) => m.Tasks));
const Wallpaper = later(() => import("./wallpaper/Wallpaper").then((m) => m.Wallpaper));
const Widgets = later(() => import("./widgets/Widgets").then((m) => m.Widgets));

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

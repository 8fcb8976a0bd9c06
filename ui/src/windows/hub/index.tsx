import "./hub.css";
import type { ComponentChildren } from "preact";
import { useErrorBoundary } from "preact/hooks";
import { useEvent } from "../../api/hooks";
import { errorText } from "../../api/host";
import { ErrorState, hasUnsavedDraft, toast } from "../../controls";
import { later } from "../../lib/later";
import { settings } from "../../theme/settings";
import { editedEvent } from "./events/editing";
import { QuickEntry } from "./quick-entry/QuickEntry";
import { navigate, route } from "./route";
import { Sidebar } from "./Sidebar";
import { StartNotices } from "./StartNotices";
import { SECTION_GROUPS } from "./sections";
import { TitleBar } from "./TitleBar";
import { startNotices } from "./unreadStartNotices";

const SECTIONS = SECTION_GROUPS.flatMap((group) => group.sections);
const EventEditor = later(() => import("./events/editor/EventEditor").then((m) => m.EventEditor));
const Welcome = later(() => import("./welcome/Welcome").then((m) => m.Welcome));

/** A section that fails to render leaves the rest of the hub usable. */
function Guarded({ children }: { children: ComponentChildren }) {
  const [error, retry] = useErrorBoundary((failure) => console.error(failure));
  return error ? <ErrorState error={`Không thể hiển thị mục này: ${errorText(error)}`} onRetry={retry} /> : children;
}

/** The tray icon and the hotkeys lead here at any time, also while something is half typed. */
function follow(place: string) {
  if (hasUnsavedDraft()) return toast("Bạn đang nhập dở. Hãy lưu hoặc hủy trước đã.");
  editedEvent.value = null;
  navigate(place);
}

export default function HubWindow() {
  useEvent("hub-navigate", follow);
  const { section: id, params } = route.value;
  const section = SECTIONS.find((candidate) => candidate.id === id) ?? SECTIONS[0];
  return (
    <div class="hub">
      <TitleBar>
        <QuickEntry />
      </TitleBar>
      <Sidebar current={section?.id} />
      <main>
        <StartNotices />
        <Guarded key={section?.id}>{section && <section.view params={params} />}</Guarded>
      </main>
      {editedEvent.value && <EventEditor />}
      {/* After a loss the settings are new too: what happened comes first. */}
      {settings.value.onboarding_completed !== true && startNotices.value?.length === 0 && <Welcome />}
    </div>
  );
}

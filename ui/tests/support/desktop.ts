import type { StickyNote } from "../../src/api/notes";
import type { WidgetConfig } from "../../src/api/widgets";
import { blankNote } from "../../src/notes/store";
import type { App } from "./app";

function found<T>(record: T | undefined, id: string): T {
  if (!record) throw new Error(`${id} is not stored`);
  return record;
}

export async function storedWidget(app: App, id: string) {
  return found(
    (await app.call<WidgetConfig[]>("list_widgets")).find((config) => config.widget_id === id),
    id,
  );
}

export async function storedNote(app: App, id: string) {
  return found(
    (await app.call<StickyNote[]>("list_notes")).find((note) => note.id === id),
    id,
  );
}

export const addNote = (app: App, fields: Partial<StickyNote>) =>
  app.call<StickyNote>("save_note", { note: { ...blankNote(), ...fields } });

export async function openWidget(app: App, id: string, time?: string) {
  const { width, height } = await storedWidget(app, id);
  return app.open(`widget/${id}`, { width, height, time });
}

export const openNote = (app: App, id: string) => app.open(`note/${id}`, { width: 330, height: 280 });

export async function openHubAt(app: App, place: string) {
  const hub = await app.open("hub");
  await hub.getByRole("navigation").waitFor();
  await app.call("open_hub_section", { tab: place });
  return hub;
}

import { useQuery } from "../api/hooks";
import { listWidgets, updateWidget, type WidgetConfig } from "../api/widgets";
import { storedOptions } from "./options";

export const useWidgets = () => useQuery(listWidgets, [], ["widgets-changed"]);

let lastChange: Promise<unknown> = Promise.resolve();

/**
 * Saves a change onto the configuration as it is stored now: the core records drags without telling
 * the pages, and an older copy would move the window back. Changes go one at a time for the same reason.
 */
export function changeWidget(id: string, change: Partial<Omit<WidgetConfig, "settings">>, options: object = {}) {
  const result = lastChange.then(async () => {
    const stored = (await listWidgets()).find((config) => config.widget_id === id);
    if (stored)
      await updateWidget({ ...stored, ...change, settings: { ...storedOptions(stored.settings), ...options } });
  });
  lastChange = result.catch(() => {});
  return result;
}

import { signal } from "@preact/signals";
import { dismissStartNotices, getStartNotices } from "../../api/app";

/** What opening the data did on its own that the user has not read yet; nothing until the core has answered. */
export const startNotices = signal<readonly string[] | undefined>(undefined);

export async function loadStartNotices() {
  try {
    startNotices.value = await getStartNotices();
  } catch (error) {
    // The hub goes on without them, and the next start asks again.
    console.error(error);
    startNotices.value = [];
  }
}

/** Read: the next start does not tell them again. */
export async function dismiss() {
  const before = startNotices.value;
  startNotices.value = [];
  try {
    await dismissStartNotices();
  } catch (error) {
    startNotices.value = before;
    throw error;
  }
}

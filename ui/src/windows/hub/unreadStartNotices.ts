import { signal } from "@preact/signals";
import { dismissStartNotices, getStartNotices, restoreStartNoticeBackup, type StartNotice } from "../../api/app";
import { confirmRestore } from "./data/confirmRestore";

/** What opening the data did on its own that the user has not read yet; nothing until the core has answered. */
export const startNotices = signal<readonly StartNotice[] | undefined>(undefined);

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

/** Restores the kept backup that a notice names, after asking, and tells on the notice what came back. */
export async function restoreFromNotice(index: number) {
  const path = startNotices.value?.[index]?.kept_backup;
  if (!path || !(await confirmRestore(path))) return;
  const restored = await restoreStartNoticeBackup(index);
  // The core stores the same, so the notice says it again after a restart.
  startNotices.value = startNotices.value?.map((notice, at) => (at === index ? { ...notice, restored } : notice));
}

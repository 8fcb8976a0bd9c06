import { signal } from "@preact/signals";
import {
  connectGoogleCalendar,
  type GoogleSyncResult,
  listSyncAccounts,
  type OAuthClient,
  type SyncAccount,
  syncGoogleCalendar,
} from "../../../api/google";
import { useEvent, useQuery } from "../../../api/hooks";
import { errorText } from "../../../api/host";
import { toast } from "../../../controls";
import { settings, updateSettings } from "../../../theme/settings";
import { clientOf, optionsOf } from "./model";

// Sign-ins and runs outlast a visit to their section, so their state lives here and not in a component.

interface Run {
  busy?: boolean;
  result?: GoogleSyncResult;
  error?: string;
}

/** The latest of each account, by its e-mail, which is how a result names it. */
export const runs = signal<Record<string, Run>>({});
export const signIn = signal<{ busy?: boolean; error?: string }>({});
/** Counts finished sign-ins, which the core does not broadcast. */
export const signIns = signal(0);

function noteRun(email: string, run: Run) {
  runs.value = { ...runs.value, [email]: run };
}

export const storedClient = () => clientOf(settings.value);

export function useAccounts() {
  useEvent("google-sync-status", (result) => noteRun(result.email, { busy: runs.value[result.email]?.busy, result }));
  return useQuery(listSyncAccounts, [signIns.value], ["tasks-changed"]);
}

export async function syncNow({ id, email }: SyncAccount, options = optionsOf(settings.value)) {
  if (runs.value[email]?.busy) return;
  noteRun(email, { busy: true });
  try {
    noteRun(email, { result: await syncGoogleCalendar(id, storedClient(), options) });
  } catch (error) {
    noteRun(email, { error: errorText(error) });
  }
}

/** The core goes on waiting until its time is up; a sign-in that the user still finishes counts. */
export function stopWaiting() {
  signIn.value = {};
}

export async function connect(client: OAuthClient) {
  const waiting = { busy: true };
  signIn.value = waiting;
  try {
    const account = await connectGoogleCalendar(client);
    // Only now, so that a mistyped client cannot cut off the accounts that are connected already.
    if (client.clientId) {
      await updateSettings({ google_client_id: client.clientId, google_client_secret: client.clientSecret });
    }
    noteRun(account.email, {});
    signIn.value = {};
    signIns.value += 1;
    toast(`Đã kết nối ${account.email}`);
  } catch (error) {
    if (signIn.value === waiting) signIn.value = { error: errorText(error) };
  }
}

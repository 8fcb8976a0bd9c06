import { signal } from "@preact/signals";
import { type AlarmPayload, takePendingAlarm } from "../../api/alarms";
import { listen } from "../../api/host";
import { thisWindow } from "../../api/window";
import { toastsRead } from "../../controls/toast";

/** The reminders that wait for an answer, oldest first. */
export const reminders = signal<AlarmPayload[]>([]);

const isSameOccurrence = (a: AlarmPayload, b: AlarmPayload) =>
  a.event_id === b.event_id && a.occurrence_date === b.occurrence_date;

/** A repeat of a reminder that is still waiting takes its place. */
function add(reminder: AlarmPayload) {
  const waiting = reminders.value;
  const at = waiting.findIndex((other) => isSameOccurrence(other, reminder));
  reminders.value = at < 0 ? [...waiting, reminder] : waiting.map((other, index) => (index === at ? reminder : other));
}

async function takeQueued() {
  for (let next = await takePendingAlarm(); next; next = await takePendingAlarm()) add(next);
}

let draining = Promise.resolve();

function drain() {
  const take = async () => {
    await takeQueued();
    if (reminders.value.length > 0) return;
    await toastsRead();
    await thisWindow.hide();
    // One may have come, and shown the window, just before it was hidden.
    await takeQueued();
    if (reminders.value.length > 0) await thisWindow.show();
  };
  draining = draining.then(take, take);
}

/**
 * Every reminder is both queued and broadcast. Only the queue is read, and the broadcast merely says
 * when to look: so none is shown twice, and none is missed while the page loads.
 */
export function followReminders() {
  const stop = listen("alarm-triggered", drain);
  drain();
  return stop;
}

export function dismiss(reminder: AlarmPayload) {
  reminders.value = reminders.value.filter((other) => !isSameOccurrence(other, reminder));
  drain();
}

import type { EventAttachment } from "./attachments";
import { call } from "./host";

export interface AlarmPayload {
  event_id: string;
  occurrence_date: string;
  title: string;
  event_time: string;
  minutes_remaining: number;
  location: string;
  meeting_url: string;
  icon_key: string;
  color: string;
  repeat_index: number;
  repeat_total: number;
  attachments?: EventAttachment[];
  snoozed?: boolean;
}

/** The `event_id` of the reminder that `triggerTestAlarm` shows; no event has it. */
export const TEST_ALARM_ID = "test";

declare module "./host" {
  interface Events {
    "alarm-triggered": AlarmPayload;
  }
}

export const takePendingAlarm = () => call<AlarmPayload | null>("take_pending_alarm");
export const snoozeAlarm = (payload: AlarmPayload, minutes: number) => call("snooze_alarm", { payload, minutes });
export const triggerTestAlarm = () => call("trigger_test_alarm");

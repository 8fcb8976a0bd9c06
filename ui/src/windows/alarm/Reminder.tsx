import { AlarmClock, Check, Clock, MapPin, Video } from "lucide-preact";
import { useState } from "preact/hooks";
import { type AlarmPayload, snoozeAlarm, TEST_ALARM_ID } from "../../api/alarms";
import { openExternalUrl } from "../../api/app";
import { toggleOccurrenceDone } from "../../api/events";
import { useAction } from "../../api/hooks";
import { AttachmentList } from "../../controls/Attachments";
import { Button } from "../../controls/Button";
import { EventIcon } from "../../controls/EventIcon";
import { Menu } from "../../controls/Menu";
import { Notice } from "../../controls/States";
import { attempt, toast } from "../../controls/toast";
import { today } from "../../lib/clock";
import { timeOf } from "../../lib/dates";
import { whenLabel } from "../../lib/days";
import { meetingHost } from "./describe";
import { dismiss } from "./queue";

const SNOOZES = { "5 phút": 5, "10 phút": 10, "30 phút": 30, "1 giờ": 60, "4 giờ": 240 };

export function Reminder({ reminder }: { reminder: AlarmPayload }) {
  const { event_id, occurrence_date, title, location, meeting_url } = reminder;
  const { run, error } = useAction();
  const [snoozeAnchor, setSnoozeAnchor] = useState<Element>();
  const host = meetingHost(meeting_url);

  // The reminder leaves only when the core has taken the answer.
  const answer = async (work: () => Promise<unknown>) => (await run(work)) && dismiss(reminder);
  const markDone = async () => event_id !== TEST_ALARM_ID && toggleOccurrenceDone(event_id, occurrence_date, true);
  const snooze = async (minutes: number) => {
    await snoozeAlarm(reminder, minutes);
    toast(`Đã hoãn đến ${timeOf(new Date(Date.now() + minutes * 60_000))}`);
  };
  const snoozes = Object.entries(SNOOZES).map(([label, minutes]) => ({
    label,
    onSelect: () => answer(() => snooze(minutes)),
  }));

  return (
    <>
      <div class="alarm-body" data-no-drag>
        {error && <Notice tone="danger">{error}</Notice>}
        <div class="alarm-event" role="alert">
          <EventIcon iconKey={reminder.icon_key} color={reminder.color} size={44} />
          <div class="grow">
            <h1 data-tip={title}>{title}</h1>
            <p class="row muted">
              <Clock size={13} /> {whenLabel({ ...reminder, is_all_day: false }, today())}
            </p>
            {location && (
              <p class="row muted" data-tip={location}>
                <MapPin size={13} /> <span class="ellipsis">{location}</span>
              </p>
            )}
          </div>
        </div>
        {host && (
          <button
            type="button"
            class="alarm-join row"
            data-tip={meeting_url}
            onClick={() => attempt(openExternalUrl(meeting_url))}
          >
            <Video size={15} />
            <b>Vào họp</b>
            <span class="grow ellipsis">
              <bdi>{host}</bdi>
            </span>
          </button>
        )}
        <AttachmentList files={reminder.attachments ?? []} />
      </div>
      <footer class="columns">
        <Button icon={AlarmClock} aria-haspopup="menu" onClick={(event) => setSnoozeAnchor(event.currentTarget)}>
          Nhắc lại sau…
        </Button>
        {/* A double click must not also answer the reminder that comes up next. */}
        <Button variant="primary" icon={Check} onClick={(event) => event.detail < 2 && answer(markDone)}>
          Đã xong
        </Button>
      </footer>
      {snoozeAnchor && (
        <Menu label="Nhắc lại sau" anchor={snoozeAnchor} items={snoozes} onClose={() => setSnoozeAnchor(undefined)} />
      )}
    </>
  );
}

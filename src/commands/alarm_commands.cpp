/*
 * Lets a page take the waiting alarm, snooze one, or raise a sample one. The test trigger passes
 * the popup code the same pending queue that take_pending_alarm reads.
 */
#include "alarm/alarm_payload.h"
#include "commands/command.h"
#include "json/value.h"
#include "windows_mgr/alarm_popup.h"

namespace orvane {
namespace {

AlarmPayload take_pending_alarm(App& app) {
  return app.pending_alarms.take();
}

// The clock is read here, when the snooze is asked for, and goes in as seconds beside a length in
// minutes.
void snooze_alarm(App& app, const AlarmPayload& payload, std::uint32_t minutes) {
  app.snoozes.snooze(payload, minutes, app.clock.now().seconds);
}

void trigger_test_alarm(App& app) {
  show_alarm_popup(app.windows, app.pending_alarms, sample_alarm_payload(app.clock.local_now()));
}

}  // namespace

Commands alarm_commands() {
  static constexpr Command rows[] = {
      sync_command<take_pending_alarm>("take_pending_alarm"),
      sync_command<snooze_alarm>("snooze_alarm", "payload", "minutes"),
      async_command<trigger_test_alarm>("trigger_test_alarm"),
  };
  return rows;
}

}  // namespace orvane

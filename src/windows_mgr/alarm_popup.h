#pragma once

#include "alarm/alarm_queues.h"
#include "windows_mgr/window_manager.h"

namespace orvane {

// Queues the reminder, brings the popup up and announces the reminder to it.
void show_alarm_popup(WindowManager& windows, PendingAlarmQueue& pending, const AlarmPayload& payload);

}  // namespace orvane

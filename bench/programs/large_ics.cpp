// Writes the large calendar as the calendar file that the import figures read, for programs measured from outside.
#include <cstdio>

#include "importer/ics_export.h"
#include "large_calendar.h"
#include "support/fake_clock.h"

int main() {
  const std::string text = orvane::export_events_to_ics(orvane::large_calendar(), orvane::FakeClock());
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}

// The stand-in for browser tests: prints its origin, and serves an account in everyday use until its input ends.
#include <cstdio>

#include "google_stand_in/google.h"
#include "platform/system_clock.h"

// Fills the first account with calendars and tasks dated relative to today, then leaves the main
// thread waiting on input while the server answers on its own.
int main() {
  using namespace orvane;
  const Date today = system_clock().today();
  const auto all_day = [&](const char* title) -> json::Value {
    // The end date is exclusive, so an event of one day ends on the next.
    return {{"summary", title}, {"start", {{"date", today.text()}}}, {"end", {{"date", (today + 1).text()}}}};
  };
  const auto due_in = [&](int days) { return (today + days).text() + "T00:00:00.000Z"; };

  stand_in::Google google(system_clock());
  {
    // The block ends the hold on the lock before the wait below; otherwise no request would ever
    // be answered.
    const auto held = google.held();
    stand_in::Account& an = held->an;
    an.primary().insert(all_day("Khám răng"));
    an.add_calendar("work@group.calendar.google.com", "Công việc").insert(all_day("Họp giao ban"));
    an.add_calendar("vi#holiday@group.v.calendar.google.com", "Ngày lễ ở Việt Nam", "reader");
    an.task_lists.front().tasks = {
        {{"id", "t1"}, {"title", "Đóng tiền điện"}, {"notes", "Mã khách hàng PD0412"}, {"due", due_in(-2)}},
        {{"id", "t2"},
         {"title", "Mua hoa cúng rằm"},
         {"due", due_in(1)},
         {"webViewLink", "https://keep.google.com/#NOTE/1"}},
        {{"id", "t3"}, {"title", "Gia hạn hộ chiếu"}, {"status", "completed"}, {"hidden", true}}};
  }

  std::puts(google.origin().c_str());
  // Output to a pipe is usually buffered, and the program reading the origin would wait for it in
  // vain.
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
}

/*
 * Times single saves and full listings against a database that already holds the large calendar;
 * filling it stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "large_calendar.h"
#include "support/test_database.h"

namespace orvane {
namespace {

// Budget: 1 ms.
void save_event_among_10000(benchmark::State& state) {
  TestDatabase stored;
  must(store_large_calendar(stored.db));
  const auto events = large_calendar();
  std::size_t index = 0;
  for (auto _ : state) {
    stored.clock.advance_seconds(1);
    // 37 shares no factor with 10,000, so every event is saved once before one repeats: positions
    // 37, 74, up to 9990, then 27.
    must(stored.db.save_event(events[(index += 37) % events.size()]));
  }
}
BENCHMARK(save_event_among_10000)->Unit(benchmark::kMillisecond);

// Budget: 40 ms.
void list_10000_events(benchmark::State& state) {
  TestDatabase stored;
  must(store_large_calendar(stored.db));
  for (auto _ : state) benchmark::DoNotOptimize(must(stored.db.list_events()));
}
BENCHMARK(list_10000_events)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

#include <benchmark/benchmark.h>

#include "platform/file_system.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

// What each write into the folder costs, as it looks there for what killed writes left: attachments/ may hold
// thousands of files. Budget: 10 ms of processor time among 10,000 files.
void write_among(benchmark::State& state) {
  const TempDir folder;
  for (int index = 0; index < state.range(0); ++index) folder.write(fmt::format("{:08x}_tệp.pdf", index), "");
  const Path target = folder / "ghi chú.txt";
  for (auto _ : state) must(write_file_atomically(target, "new"));
}
BENCHMARK(write_among)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

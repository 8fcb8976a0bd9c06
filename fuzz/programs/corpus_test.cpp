/*
 * Replays the stored corpus as ordinary tests, one per fuzz target, and fails on any file that
 * makes its target throw.
 */
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/results.h"
#include "targets/targets.h"

namespace orvane {
namespace {

using Corpus = testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, GivesNoFinding) {
  // The path is relative, so the working directory must hold corpus/.
  for (const auto& file : std::filesystem::directory_iterator(Path("corpus") / GetParam().name)) {
    EXPECT_NO_THROW(GetParam().run(must(read_file(file.path())))) << file.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Corpus, testing::ValuesIn(fuzz_targets), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace orvane

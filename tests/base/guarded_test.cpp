#include "base/guarded.h"

#include <gtest/gtest.h>

#include "base/contain.h"
#include "support/results.h"

namespace orvane {

TEST(Guarded, IsPoisonedByAnExceptionThatLeavesItsScope) {
  Guarded<int> number;
  *must(number.lock()) = 1;
  const auto ended = contain_exceptions([&] {
    const auto held = must(number.lock());
    throw std::runtime_error("broken");
  });
  EXPECT_EQ(error_of(ended), "task failed: broken");
  EXPECT_EQ(error_of(number.lock()), "poisoned lock: another task failed inside");
  EXPECT_EQ(*number.lock_even_if_poisoned(), 1);
}

}  // namespace orvane

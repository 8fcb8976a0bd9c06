#pragma once

#include <optional>
#include <vector>

#include "base/result.h"

namespace orvane {

// Gives the number saved. A record that fails is skipped, but when all do, the fault is the store's and is reported.
template <typename Record, typename Save>
Result<std::size_t> save_each(std::vector<Record>& records, Save save) {
  std::size_t saved = 0;
  std::optional<std::string> first_error;
  for (Record& record : records) {
    if (const auto outcome = save(record)) {
      ++saved;
    } else if (!first_error) {
      first_error = outcome.error();
    }
  }
  if (saved == 0 && first_error) return fail(*first_error);
  return saved;
}

}  // namespace orvane

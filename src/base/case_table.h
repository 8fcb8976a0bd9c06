#pragma once

#include <span>

namespace orvane {

// One character and the up to three that it becomes; unused places are 0.
struct CaseMapping {
  char32_t from;
  char32_t to[3];
};

// Sorted by `from`. A character that is not listed stays as it is. Made at build time from the Unicode data.
std::span<const CaseMapping> upper_case_mappings();
std::span<const CaseMapping> lower_case_mappings();

}  // namespace orvane

/*
 * Keeps the name's length, as each forbidden character becomes one "_": "a:b?.txt" gives
 * "a_b_.txt".
 */
#include "records/attachment.h"

#include <algorithm>

namespace orvane {

std::string sanitize_attachment_file_name(std::string name) {
  constexpr std::string_view forbidden = R"("*/:<>?\|)";
  std::ranges::replace_if(
      name, [&](char c) { return forbidden.find(c) != forbidden.npos; }, '_');
  return name;
}

}  // namespace orvane

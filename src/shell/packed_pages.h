#pragma once

#include <span>
#include <string_view>

#include "shell/scheme.h"

namespace orvane {

struct PackedAsset {
  std::string_view key;
  std::string_view brotli_bytes;
};

struct PackedPages {
  std::span<const PackedAsset> assets;
  std::span<const std::string_view> script_hashes;
};

// Generated from ui/ when the program is built.
PackedPages packed_pages();

SchemeResponse serve_page(const PackedPages& pages, const SchemeRequest& request);

}  // namespace orvane

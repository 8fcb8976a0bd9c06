#include "shell/packed_pages.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "base/text.h"

namespace orvane {
namespace {

constexpr std::string_view content_security_policy =
    "default-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'; "
    "img-src 'self' data: blob: https: http://orvvideo.localhost https://orvvideo.localhost orvvideo:; "
    "media-src 'self' blob: https: http://orvvideo.localhost https://orvvideo.localhost orvvideo:; "
    "style-src 'self' 'unsafe-inline'; font-src 'self' data:; script-src 'self'; "
    "connect-src 'self' ipc: http://ipc.localhost https://ipc.localhost http://orvvideo.localhost "
    "https://orvvideo.localhost";

std::string policy_for(const PackedPages& pages) {
  constexpr std::string_view directive = "script-src 'self'";
  std::string with_hashes(directive);
  for (const auto hash : pages.script_hashes) with_hashes.append(" ").append(hash);
  return replace_all(content_security_policy, directive, with_hashes);
}

std::string content_type_of(std::string_view key) {
  constexpr std::pair<std::string_view, const char*> types[] = {{".html", "text/html; charset=utf-8"},
                                                                {".js", "text/javascript; charset=utf-8"},
                                                                {".css", "text/css; charset=utf-8"},
                                                                {".png", "image/png"},
                                                                {".svg", "image/svg+xml"},
                                                                {".woff2", "font/woff2"}};
  for (const auto& [extension, type] : types) {
    if (key.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> decompress(std::string_view packed) {
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  auto* input = reinterpret_cast<const std::uint8_t*>(packed.data());
  std::size_t input_left = packed.size();
  std::string bytes;
  for (;;) {
    std::size_t size = 0;  // no buffer of ours: the output is taken from the decoder's own
    const auto outcome = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &size, nullptr, nullptr);
    const std::uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
    bytes.append(output, output + size);
    if (outcome == BROTLI_DECODER_RESULT_SUCCESS) return bytes;
    if (outcome != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
  }
}

}  // namespace

SchemeResponse serve_page(const PackedPages& pages, const SchemeRequest& request) {
  const auto asset = std::ranges::find(pages.assets, request.path, &PackedAsset::key);
  if (asset == pages.assets.end()) return {.status = 404};
  auto bytes = decompress(asset->brotli_bytes);
  if (!bytes) return {.status = 500};

  SchemeResponse response{.headers = {{"Content-Type", content_type_of(asset->key)}}, .body = std::move(*bytes)};
  if (asset->key.ends_with(".html")) response.headers.emplace_back("Content-Security-Policy", policy_for(pages));
  return response;
}

}  // namespace orvane

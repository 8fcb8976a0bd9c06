/*
 * Takes in one download piece by piece: begin opens the temporary file, append counts, hashes and
 * writes, and finish judges the content before it completes the file. The calls must come in that
 * order, because append writes to the file that begin opened. After finish the caller has to move
 * or copy the file away while the object lives, since the destructor removes whatever is at the
 * path.
 */
#include "live_wallpaper/incoming_video.h"

#include <algorithm>

#include "base/text.h"

namespace orvane {
namespace {

constexpr std::uint64_t largest_video = 250 * 1024 * 1024;
constexpr std::size_t signature_size = 12;

// MP4 carries its mark after four bytes of length, WebM at the very start. A response shorter than
// twelve bytes is refused.
bool is_mp4_or_webm(std::string_view first_bytes) {
  return first_bytes.size() == signature_size &&
         (first_bytes.substr(4, 4) == "ftyp" || first_bytes.starts_with("\x1A\x45\xDF\xA3"));
}

Result<void> as_write_outcome(const Result<void>& written) {
  if (!written) return fail("Lỗi ghi tệp video: {}", written.error());
  return {};
}

}  // namespace

IncomingVideo::~IncomingVideo() {
  // Closes the file first, because Windows normally refuses to delete one that is open.
  file_.reset();
  ignore(remove_file(path_));
}

Result<void> IncomingVideo::begin(const HttpResponse& head) {
  if (!head.is_success()) return fail("Máy chủ video trả về lỗi HTTP {}.", head.status);
  const auto announced = parse_number<std::uint64_t>(head.header("Content-Length").value_or(""));
  // A missing or unreadable length keeps the total that the caller gave.
  progress_.total_bytes = announced.value_or(progress_.total_bytes);
  if (progress_.total_bytes > largest_video) return fail("Tệp video vượt quá giới hạn an toàn 250 MB.");

  auto file = OutputFile::create(path_);
  if (!file) return fail("Không thể tạo tệp tạm lưu video: {}", file.error());
  file_ = std::move(*file);
  return {};
}

Result<void> IncomingVideo::append(std::string_view piece) {
  progress_.downloaded_bytes += piece.size();
  // The announced length may be absent or wrong, so the bytes that really arrive are counted as
  // well, before they are written.
  if (progress_.downloaded_bytes > largest_video) return fail("Tệp video tải về vượt quá giới hạn an toàn 250 MB.");
  // Gathers the first twelve bytes across pieces: if the first piece has 5, the next gives up to
  // 7, and later ones add nothing.
  first_bytes_ += piece.substr(0, signature_size - first_bytes_.size());
  digest_.add(piece);
  TRY(as_write_outcome(file_->write(piece)));
  report_progress();
  return {};
}

Result<void> IncomingVideo::finish(std::string_view expected_sha256) {
  if (!is_mp4_or_webm(first_bytes_)) return fail("Tệp tải về không phải định dạng video MP4/WebM hợp lệ.");
  if (!expected_sha256.empty() && !equals_ignoring_ascii_case(to_hex(digest_.finish()), expected_sha256)) {
    return fail("Kiểm tra toàn vẹn SHA-256 của video không khớp — vui lòng thử tải lại.");
  }
  return as_write_outcome(file_->finish());
}

// In steps of three percent. Without a total that is a single report of 0.
void IncomingVideo::report_progress() {
  const std::uint64_t total = progress_.total_bytes;
  const std::uint64_t percent = total == 0 ? 0 : std::min<std::uint64_t>(progress_.downloaded_bytes * 100 / total, 100);
  // Of 1000 bytes, 200 make 20 percent and are not reported, while 210 make 21 and are. 100 is let
  // through although three does not divide it.
  if ((has_reported_ && percent == progress_.percent) || (percent % 3 != 0 && percent != 100)) return;
  progress_.percent = static_cast<std::uint8_t>(percent);
  has_reported_ = true;
  report_(progress_);
}

}  // namespace orvane

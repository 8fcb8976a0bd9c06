#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvane {

// One video, read from the running program in large pieces, since demuxers ask for many small ones.
class VideoReader {
 public:
  // Takes the path of the video's address. Nothing when the program does not serve it.
  static std::optional<VideoReader> open(std::string path);

  std::uint64_t size() const { return size_; }
  // Fills all of `target`, which must end within the video.
  bool read(std::uint64_t offset, std::span<std::uint8_t> target);

 private:
  explicit VideoReader(std::string path) : path_(std::move(path)) {}
  bool fetch(std::uint64_t offset);

  std::string path_;
  std::uint64_t size_ = 0;
  std::uint64_t piece_offset_ = 0;
  std::string piece_;
};

}  // namespace orvane

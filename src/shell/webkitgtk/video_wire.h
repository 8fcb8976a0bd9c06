#pragma once

#include <cstdint>

// What the GStreamer source in the web process and the program say to each other: one request for each connection to
// an abstract Unix socket, answered by a head and that many bytes.
namespace orvane::video_wire {

inline constexpr char scheme[] = "orvvideo";
inline constexpr char socket_variable[] = "ORVANE_VIDEO_SOCKET";

struct Request {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  char path[256] = {};
};

// All zeros when the scheme's handler refuses.
struct AnswerHead {
  std::uint64_t video_size = 0;
  std::uint64_t length = 0;
};

}  // namespace orvane::video_wire

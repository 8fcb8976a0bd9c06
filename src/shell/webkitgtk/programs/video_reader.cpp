/*
 * Keeps one piece of the video in memory and answers reads from it, asking the program over a
 * local socket when an offset lies outside that piece. Each fetch makes a connection of its own,
 * sends one request, and reads a fixed head followed by the bytes.
 */
#include "shell/webkitgtk/programs/video_reader.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "shell/webkitgtk/video_wire.h"

namespace orvane {
namespace {

constexpr std::uint64_t piece_size = 1024 * 1024;

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  ~Connection() { close(socket_); }

  bool ask(const video_wire::Request& request) const {
    const char* name = std::getenv(video_wire::socket_variable);
    if (!name) return false;
    sockaddr_un address{.sun_family = AF_UNIX};
    // The leading zero byte makes the name abstract.
    const std::size_t length = 1 + std::string_view(name).copy(address.sun_path + 1, sizeof address.sun_path - 1);
    // Stopping a pipeline waits for its source, so a read must never wait for ever.
    const timeval patience{.tv_sec = 30};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The address length ends with the name, because trailing zero bytes would count as part of an
    // abstract name.
    return connect(socket_, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + length) == 0 &&
           send(socket_, &request, sizeof request, MSG_NOSIGNAL) == sizeof request;
  }

  // A stream may deliver an answer in parts, so this loops until `size` bytes are there. A count
  // of 0 means that the other side has closed; an interrupted call adds nothing and is repeated.
  bool receive(void* target, std::size_t size) const {
    for (std::size_t done = 0; done < size;) {
      const ssize_t count = recv(socket_, static_cast<char*>(target) + done, size - done, 0);
      if (count == 0 || (count < 0 && errno != EINTR)) return false;
      done += std::max<ssize_t>(count, 0);
    }
    return true;
  }

 private:
  const int socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace

std::optional<VideoReader> VideoReader::open(std::string path) {
  VideoReader reader(std::move(path));
  // The first piece shows that the path is served and brings the video's size along.
  if (!reader.fetch(0)) return std::nullopt;
  return reader;
}

bool VideoReader::read(std::uint64_t offset, std::span<std::uint8_t> target) {
  while (!target.empty()) {
    // With 1048576 bytes held from offset 0, a read of 10 bytes at 1048570 takes 6 from them, then
    // fetches at 1048576 for the other 4.
    if ((offset < piece_offset_ || offset >= piece_offset_ + piece_.size()) && !fetch(offset)) return false;
    const std::size_t count =
        piece_.copy(reinterpret_cast<char*>(target.data()), target.size(), offset - piece_offset_);
    offset += count;
    target = target.subspan(count);
  }
  return true;
}

bool VideoReader::fetch(std::uint64_t offset) {
  video_wire::Request request{offset, piece_size};
  if (path_.size() >= sizeof request.path) return false;
  path_.copy(request.path, path_.size());

  const Connection connection;
  video_wire::AnswerHead head;
  if (!connection.ask(request) || !connection.receive(&head, sizeof head)) return false;
  if (head.length == 0 || head.length > piece_size) return false;
  size_ = head.video_size;
  piece_offset_ = offset;
  piece_.resize(head.length);
  // A piece cut short is emptied, or read() would take its unfilled bytes for the video's.
  if (!connection.receive(piece_.data(), piece_.size())) piece_.clear();
  return !piece_.empty();
}

}  // namespace orvane

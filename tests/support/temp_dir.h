#pragma once

#include "platform/file_system.h"

namespace orvane {

// A new, empty folder that goes away with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;

  const Path& path() const { return path_; }
  Path operator/(std::string_view name) const { return path_ / path_from_text(name).make_preferred(); }
  // Makes missing folders on the way.
  Path write(std::string_view name, std::string_view bytes) const;

 private:
  Path path_;
};

}  // namespace orvane

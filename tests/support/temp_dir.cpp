#include "support/temp_dir.h"

#include <fstream>
#include <random>

namespace orvane {

TempDir::TempDir() {
  // The Vietnamese name shows up code that does not convert paths.
  do {
    path_ = std::filesystem::temp_directory_path() /
            path_from_text(fmt::format("orvane-thử-{:08x}", std::random_device()()));
  } while (!create_directory(path_));
}

TempDir::~TempDir() {
  std::error_code ignored;
  remove_all(path_, ignored);
}

Path TempDir::write(std::string_view name, std::string_view bytes) const {
  const Path file = *this / name;
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace orvane

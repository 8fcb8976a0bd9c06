/*
 * Asks the system for its temporary folder, with /tmp when that fails.
 */
#include "platform/folders.h"

namespace orvane {

Path temp_folder() {
  std::error_code error;
  const Path folder = std::filesystem::temp_directory_path(error);
  return error ? Path("/tmp") : folder;
}

}  // namespace orvane

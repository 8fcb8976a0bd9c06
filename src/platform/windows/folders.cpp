#include "platform/folders.h"

#include <shlobj.h>

#include "base/product.h"
#include "platform/process.h"
#include "platform/windows/win32.h"

namespace orvane {

static Result<Path> ours_under(const KNOWNFOLDERID& id) {
  wchar_t* text = nullptr;
  const HRESULT status = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &text);
  const Path folder = SUCCEEDED(status) ? text : L"";
  CoTaskMemFree(text);
  if (FAILED(status)) return win32_failure(status);
  return folder / product::identifier;
}

Result<Path> app_data_folder() {
  return ours_under(FOLDERID_RoamingAppData);
}

Result<Path> local_data_folder() {
  return ours_under(FOLDERID_LocalAppData);
}

// Not the known folder: that may be redirected to a cloud drive or a server.
std::optional<Path> documents_folder() {
  const auto profile = environment_variable("USERPROFILE");
  if (!profile) return std::nullopt;
  const Path folder = path_from_text(*profile) / "Documents";
  return is_folder(folder) ? std::optional(folder) : std::nullopt;
}

}  // namespace orvane

#pragma once

#include <windows.h>

#include <string>

namespace orvane {

// Null when the library or the function is missing.
template <typename Function>
Function* find_function(HMODULE library, const char* name) {
  return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

// For what Windows 7 lacks. The library comes from the system folder only, and stays loaded.
template <typename Function>
Function* find_system_function(const std::wstring& library, const char* name) {
  std::wstring folder(MAX_PATH, L'\0');
  folder.resize(GetSystemDirectoryW(folder.data(), MAX_PATH));
  return find_function<Function>(LoadLibraryW((folder + L'\\' + library).c_str()), name);
}

}  // namespace orvane

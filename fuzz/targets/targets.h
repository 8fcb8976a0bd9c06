#pragma once

#include <stdexcept>
#include <string_view>

// Each target takes any bytes. A finding is a crash, a sanitizer's report or an exception.
namespace orvane {

void fuzz_json(std::string_view input);
void fuzz_url(std::string_view input);
void fuzz_vault(std::string_view input);
void fuzz_ics(std::string_view input);
void fuzz_backup(std::string_view input);
void fuzz_keep(std::string_view input);
void fuzz_google(std::string_view input);
void fuzz_video(std::string_view input);
void fuzz_commands(std::string_view input);

struct FuzzTarget {
  const char* name;  // also that of its folder in corpus/
  void (*run)(std::string_view input);
};

inline constexpr FuzzTarget fuzz_targets[] = {
    {"json", fuzz_json},     {"url", fuzz_url},       {"vault", fuzz_vault},
    {"ics", fuzz_ics},       {"backup", fuzz_backup}, {"keep", fuzz_keep},
    {"google", fuzz_google}, {"video", fuzz_video},   {"commands", fuzz_commands},
};

inline void require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

}  // namespace orvane

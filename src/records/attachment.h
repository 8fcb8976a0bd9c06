#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace orvane {

// A file that the user has chosen and that has no owner yet.
struct StagedAttachment {
  std::string id;
  std::string owner_id;
  std::string file_name;
  std::string file_path;
  std::int64_t file_size = 0;

  bool operator==(const StagedAttachment&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<StagedAttachment> = json::record("StagedAttachment",
    json::field<&StagedAttachment::id>("id"),
    json::field<&StagedAttachment::owner_id>("owner_id"),
    json::field<&StagedAttachment::file_name>("file_name"),
    json::field<&StagedAttachment::file_path>("file_path"),
    json::field<&StagedAttachment::file_size>("file_size"));
// clang-format on

struct EventAttachment {
  std::string id;
  std::string event_id;
  std::string file_name;
  std::string file_path;
  std::int64_t file_size = 0;

  bool operator==(const EventAttachment&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<EventAttachment> = json::record("EventAttachment",
    json::field<&EventAttachment::id>("id"),
    json::field<&EventAttachment::event_id>("event_id"),
    json::field<&EventAttachment::file_name>("file_name"),
    json::field<&EventAttachment::file_path>("file_path"),
    json::field<&EventAttachment::file_size>("file_size"));
// clang-format on

struct NoteAttachment {
  std::string id;
  std::string note_id;
  std::string file_name;
  std::string file_path;
  std::int64_t file_size = 0;

  bool operator==(const NoteAttachment&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<NoteAttachment> = json::record("NoteAttachment",
    json::field<&NoteAttachment::id>("id"),
    json::field<&NoteAttachment::note_id>("note_id"),
    json::field<&NoteAttachment::file_name>("file_name"),
    json::field<&NoteAttachment::file_path>("file_path"),
    json::field<&NoteAttachment::file_size>("file_size"));
// clang-format on

// Replaces the nine characters that Windows forbids in a file name by "_".
std::string sanitize_attachment_file_name(std::string name);

}  // namespace orvane

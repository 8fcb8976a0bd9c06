#include "importer/keep_import.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "base/unicode.h"
#include "db/database.h"
#include "importer/import_limit.h"
#include "importer/save_each.h"
#include "json/value.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

struct Colors {
  const char* back;
  const char* fore;
};

Colors colors_named(std::string_view name) {
  if (name == "RED" || name == "PINK" || name == "PURPLE") return {"#4c0519", "#ffe4e6"};
  if (name == "TEAL" || name == "GREEN") return {"#052e16", "#dcfce7"};
  if (name == "BLUE" || name == "CERULEAN" || name == "DARK_BLUE") return {"#172554", "#dbeafe"};
  if (name == "BROWN" || name == "YELLOW" || name == "ORANGE") return {"#422006", "#fef3c7"};
  return {"#0f172a", "#f8fafc"};
}

std::string trimmed_member(const json::Value& object, std::string_view key) {
  return std::string(trim(json::text_member(object, key).value_or("")));
}

bool is_set(const json::Value& object, std::string_view key) {
  return json::bool_member(object, key).value_or(false);
}

std::string content_of(const json::Value& source) {
  std::vector<std::string> lines{trimmed_member(source, "textContent")};
  for (const json::Value& item : json::array_member(source, "listContent")) {
    const std::string text = trimmed_member(item, "text");
    if (!text.empty()) lines.push_back((is_set(item, "isChecked") ? "- [x] " : "- [ ] ") + text);
  }
  std::erase(lines, "");
  return join(lines, "\n");
}

std::string title_from(std::string_view content) {
  std::string_view line = content.substr(0, content.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return std::string(first_characters(line, 48));
}

std::vector<std::string> collect_keep_label_tags(const json::Value::array_t& labels) {
  std::vector<std::string> tags;
  for (const json::Value& label : labels) tags.push_back(replace_all(trimmed_member(label, "name"), " ", "_"));
  std::erase(tags, "");
  return tags;
}

std::optional<StickyNote> note_from(const json::Value& source, const Clock& clock) {
  const Colors colors = colors_named(json::text_member(source, "color").value_or(""));
  const auto edited = json::integer_member(source, "userEditedTimestampUsec");
  StickyNote note{
      .title = trimmed_member(source, "title"),
      .content = content_of(source),
      .tags = collect_keep_label_tags(json::array_member(source, "labels")),
      .fore_color = colors.fore,
      .back_color = colors.back,
      .pos_y = 160,
      .width = 330,
      .is_pinned_top = is_set(source, "isPinned"),
      .sort_order = edited ? *edited / 1'000'000 : clock.now().seconds,
  };
  if (is_set(source, "isTrashed") || (note.title.empty() && note.content.empty())) return std::nullopt;
  if (note.title.empty()) note.title = title_from(note.content);
  if (!std::ranges::count(note.tags, "keep", ascii_lower)) note.tags.push_back("keep");
  return note;
}

Result<void> read_notes(std::vector<StickyNote>& notes, std::string_view text, const Clock& clock) {
  const auto parsed = json::parse(text);
  if (!parsed) return fail("Tệp JSON Google Keep không hợp lệ: {}", parsed.error());
  const auto* list = parsed->get_ptr<const json::Value::array_t*>();
  for (const json::Value& source : list ? std::span(*list) : std::span(&*parsed, 1)) {
    if (auto note = note_from(source, clock)) notes.push_back(std::move(*note));
  }
  return {};
}

Result<std::size_t> save_notes(Database& db, std::vector<StickyNote> notes) {
  std::size_t saved = 0;
  if (notes.empty()) return saved;
  TRY(db.transaction([&]() -> Result<void> {
    saved = TRY(save_each(notes, [&](StickyNote& note) { return db.save_note(std::move(note)); }));
    return {};
  }));
  return saved;
}

}  // namespace

Result<std::size_t> import_keep_takeout_json(Database& db, std::string_view text, const Clock& clock) {
  if (text.size() > most_import_bytes) return fail("Tệp JSON vượt quá giới hạn 25 MB.");
  std::vector<StickyNote> notes;
  TRY(read_notes(notes, text, clock));
  return save_notes(db, std::move(notes));
}

Result<std::size_t> import_keep_takeout_files(Database& db, const std::vector<std::string>& paths, const Clock& clock) {
  std::vector<StickyNote> notes;
  for (const std::string& path : paths) {
    const Path file = path_from_text(path);
    if (size_of_file(file).value_or(0) > most_import_bytes) continue;
    if (const auto text = read_file(file, most_import_bytes)) ignore(read_notes(notes, *text, clock));
  }
  return save_notes(db, std::move(notes));
}

}  // namespace orvane

#include "db/lost_database.h"

#include <algorithm>

#include "base/text.h"
#include "db/database.h"
#include "db/snapshots.h"
#include "json/json.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace orvane {
namespace {

constexpr const char* companions[] = {"", "-wal", "-shm"};

Path with_suffix(Path path, std::string_view suffix) {
  return path += std::string(suffix);
}

bool holds_bytes(const Path& file) {
  return is_file(file) && size_of_file(file).value_or(0) > 0;
}

std::string opening(const Path& data_dir, Loss loss) {
  switch (loss) {
    case Loss::Missing:
      return fmt::format("Không tìm thấy tệp dữ liệu {} trong thư mục {}", database_file_name, path_text(data_dir));
    case Loss::Empty:
      return fmt::format("Tệp dữ liệu {} trong thư mục {} bị trống", database_file_name, path_text(data_dir));
    case Loss::NoTables:
      return fmt::format("Tệp dữ liệu {} trong thư mục {} không chứa dữ liệu nào", database_file_name,
                         path_text(data_dir));
  }
  return {};
}

std::string_view in_log(Loss loss) {
  switch (loss) {
    case Loss::Missing: return "missing";
    case Loss::Empty: return "empty";
    case Loss::NoTables: return "without tables";
  }
  return {};
}

// Something to move out of the way of the empty calendar: what is left of the lost file, or a readable copy of the last
// backup.
struct Keeping {
  Path from;
  std::string name;
  bool is_copy;
  bool kept = true;
};

// SQLite resets the log and its index beside a file it takes for new, yet the log may hold the last changes. They go
// aside together with the file, under the name a damaged one gets, so that they still belong together. The index alone
// holds nothing.
void plan_remains(const Path& data_dir, const std::string& stamp, std::vector<Keeping>& plan) {
  const Path file = data_dir / database_file_name;
  if (!holds_bytes(with_suffix(file, "-wal"))) return;
  for (const char* suffix : companions) {
    const Path part = with_suffix(file, suffix);
    if (is_file(part)) plan.push_back({part, fmt::format("orvane.corrupt.{}.db{}", stamp, suffix), false});
  }
}

// Those the next backup would write over with an empty calendar. It goes to the folder of no setting, as the settings
// were in the lost file. An empty copy stays: it holds nothing to restore.
void plan_copies(const Path& folder, const std::string& stamp, std::vector<Keeping>& plan) {
  for (const std::string_view latest_name : {latest_document_name, latest_calendar_name}) {
    const Path latest = folder / path_from_text(latest_name);
    if (!holds_bytes(latest)) continue;
    // Named so that neither the snapshots nor the next backup take it for theirs, and ending as it did, so that the
    // restore still offers it.
    plan.push_back(
        {latest, fmt::format("{}.truoc-{}{}", path_text(latest.stem()), stamp, path_text(latest.extension())), true});
  }
}

// The copy of the backup document, which a restore takes whole, once it is kept.
std::string kept_document(const Path& folder, const std::vector<Keeping>& plan) {
  for (const Keeping& keeping : plan) {
    if (keeping.is_copy && keeping.kept && path_text(keeping.from.filename()) == latest_document_name) {
      return path_text(folder / path_from_text(keeping.name));
    }
  }
  return {};
}

std::vector<std::string> names(const std::vector<Keeping>& plan, bool copies, bool kept) {
  std::vector<std::string> found;
  for (const Keeping& keeping : plan) {
    if (keeping.is_copy == copies && keeping.kept == kept) {
      found.push_back(kept ? keeping.name : path_text(keeping.from.filename()));
    }
  }
  return found;
}

// One paragraph for each thing to hear: what happened, what is kept and how to have it back, what else is left.
StartNotice notice_of(const Path& data_dir, const Path& folder, Loss loss, const std::vector<Keeping>& plan) {
  const auto copies = names(plan, true, true);
  const auto not_kept = names(plan, true, false);
  const auto remains = names(plan, false, true);
  std::string notice = opening(data_dir, loss) +
                       " và thư mục sao lưu mặc định không có bản sao lưu nào dùng được, nên Orvane đã bắt đầu với "
                       "lịch trống.\n";
  if (copies.empty()) {
    notice += "Không giữ lại được tệp sao lưu nào có dữ liệu.";
  } else {
    notice += fmt::format("Các tệp của lần sao lưu trước được giữ lại trong thư mục {}: {}.", path_text(folder),
                          join(copies, ", "));
    notice +=
        copies.front().ends_with(".json")
            ? " Để lấy lại lịch, vào Dữ liệu, mục “Tệp sao lưu đầy đủ (.json)”, bấm “Khôi phục” và chọn tệp .json "
              "này."
            : " Để lấy lại các sự kiện, vào Dữ liệu, mục “Tệp lịch (.ics)”, bấm “Nhập tệp .ics” và chọn tệp này.";
  }
  if (!not_kept.empty()) {
    notice += fmt::format(
        " Không thể giữ lại {} trong thư mục {}: hãy chép sang nơi khác ngay, vì lần sao lưu kế tiếp sẽ ghi đè lên.",
        join(not_kept, ", "), path_text(folder));
  }
  if (!remains.empty()) {
    notice += fmt::format("\nPhần còn lại của tệp dữ liệu cũ được để riêng trong thư mục {}: {}.", path_text(data_dir),
                          join(remains, ", "));
  }
  // The setting that named another folder was in the lost file.
  notice += "\nNếu bạn từng chọn một thư mục sao lưu khác, các bản sao lưu trong thư mục đó vẫn còn nguyên.";
  return {std::move(notice), kept_document(folder, plan)};
}

Path unsaved_notice_file(const Path& data_dir) {
  return data_dir / "orvane.start-notice.txt";
}

}  // namespace

bool keeps_latest_copies(const Path& data_dir) {
  const Path folder = resolve_backup_dir(data_dir, std::nullopt);
  return holds_bytes(folder / path_from_text(latest_document_name)) ||
         holds_bytes(folder / path_from_text(latest_calendar_name));
}

bool left_traces(const Path& data_dir, bool has_snapshots) {
  const Path folder = resolve_backup_dir(data_dir, std::nullopt);
  return has_snapshots || is_file(folder / path_from_text(latest_document_name)) ||
         is_file(folder / path_from_text(latest_calendar_name)) ||
         holds_bytes(with_suffix(data_dir / database_file_name, "-wal"));
}

StartNotice start_anew(const Path& data_dir, const Clock& clock, Loss loss) {
  const Path folder = resolve_backup_dir(data_dir, std::nullopt);
  const std::string stamp = clock.local_now().format("%Y%m%d_%H%M%S");
  std::vector<Keeping> plan;
  plan_remains(data_dir, stamp, plan);
  plan_copies(folder, stamp, plan);
  // Told before anything moves, since once the copies are moved nothing else would tell where they went.
  StartNotice notice = notice_of(data_dir, folder, loss, plan);
  tell_next_start(data_dir, notice, clock);

  for (Keeping& keeping : plan) {
    const Path to = (keeping.is_copy ? folder : data_dir) / path_from_text(keeping.name);
    if (const auto moved = move_into_place(keeping.from, to); !moved) {
      append_log_line(data_dir, "WARN",
                      fmt::format("Could not keep {} before the first backup of an empty database: {}",
                                  path_text(keeping.from), moved.error()),
                      clock);
      keeping.kept = false;
    }
  }
  if (std::ranges::any_of(plan, [](const Keeping& keeping) { return !keeping.kept; })) {
    notice = notice_of(data_dir, folder, loss, plan);
    tell_next_start(data_dir, notice, clock);
  }
  const auto copies = names(plan, true, true);
  append_log_line(data_dir, "WARN",
                  fmt::format("SQLite DB file was {} on startup and no verified auto-backup snapshot was found; "
                              "started an empty calendar. Kept in {}: {}",
                              in_log(loss), path_text(folder), copies.empty() ? "nothing" : join(copies, ", ")),
                  clock);
  return notice;
}

void tell_next_start(const Path& data_dir, const StartNotice& notice, const Clock& clock) {
  if (const auto written = write_file_atomically(unsaved_notice_file(data_dir), json::to_text(notice)); !written) {
    append_log_line(data_dir, "WARN", "Could not keep the start notice until it is stored: " + written.error(), clock);
  }
}

std::optional<StartNotice> unsaved_start_notice(const Path& data_dir) {
  auto text = read_file(unsaved_notice_file(data_dir), 64 * 1024);
  if (!text || text->empty()) return std::nullopt;
  // An earlier version kept the bare text.
  return json::from_text<StartNotice>(*text).value_or(StartNotice{std::move(*text)});
}

void forget_unsaved_start_notice(const Path& data_dir) {
  ignore(remove_file(unsaved_notice_file(data_dir)));
}

StartNotice recovered_from_snapshot(const Path& data_dir, Loss loss, const Path& snapshot) {
  return {fmt::format("{}, nên Orvane đã lấy lại lịch từ bản sao lưu tự động {} trong thư mục {}.",
                      opening(data_dir, loss), path_text(snapshot.filename()), path_text(snapshot.parent_path()))};
}

}  // namespace orvane

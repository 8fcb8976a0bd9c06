/*
 * Keeps one JSON file in the hidden application-data folder of the user's Drive in step with the
 * database. A run looks the file up by name, downloads it if it is there, merges it, and then
 * uploads the result over the same file or as a new one. Any failure before the upload ends the
 * run, which leaves the file on Drive as it was.
 */
#include "sync_google/drive_sync.h"

#include "base/addresses.h"
#include "base/text.h"
#include "base/url.h"
#include "json/json.h"
#include "json/value.h"
#include "platform/crypto.h"
#include "sync_google/drive_merge.h"

namespace orvane {
namespace {

// The file is found by this name alone, so under another name the existing file would be passed
// over and a second one created.
constexpr std::string_view file_name = "orvane_cloud_sync.json";
constexpr const char* json_type = "application/json; charset=UTF-8";
constexpr const char* read_refused = "Google Drive AppData trả về HTTP {}.";
constexpr const char* write_refused = "Google Drive không lưu được dữ liệu (HTTP {}).";

GoogleResult<std::optional<std::string>> find_file(const GoogleHttp& http) {
  const std::string url =
      fmt::format("{}/drive/v3/files?spaces=appDataFolder&q={}&fields=files(id,modifiedTime)", addresses::google_apis,
                  percent_encode(fmt::format("name='{}' and trashed=false", file_name)));
  const json::Value found =
      TRY(successful_json(http.get(url), {"Lỗi kiểm tra Google Drive AppData: {}", read_refused}));
  const auto& files = json::array_member(found, "files");
  // When several files bear the name, the first one listed is used.
  return files.empty() ? std::nullopt : json::text_member(files.front(), "id");
}

GoogleResult<std::optional<DriveSyncPayload>> download(const GoogleHttp& http, const std::string& file_id) {
  auto reply = http.get(fmt::format("{}/drive/v3/files/{}?alt=media", addresses::google_apis, percent_encode(file_id)));
  if (reply && reply->status == 404) return std::nullopt;
  const std::string body = TRY(successful_body(std::move(reply), {"Lỗi tải dữ liệu Drive AppData: {}", read_refused}));
  auto payload = json::from_text<DriveSyncPayload>(body);
  // This must be an error and not an empty result. The caller takes an empty result for a missing
  // file, and would then overwrite the other computers' records with the local ones.
  if (!payload) return fail("Dữ liệu Drive AppData không đọc được — hủy ghi đè để bảo vệ ghi chú: {}", payload.error());
  return std::move(*payload);
}

GoogleResult<std::string> create_file(const GoogleHttp& http, const std::string& content) {
  // The boundary must not occur in either part, or the body would be split in the wrong place. A
  // fresh UUID makes that practically impossible, whatever the notes contain.
  const std::string boundary = "orv_appdata_" + replace_all(new_uuid(), "-", "");
  const auto part = [&](const std::string& text) {
    return fmt::format("--{}\r\nContent-Type: {}\r\n\r\n{}\r\n", boundary, json_type, text);
  };
  // The parent puts the file into the same space that find_file searches.
  const json::Value metadata{{"name", file_name}, {"parents", json::Value::array({"appDataFolder"})}};
  return successful_body(
      http.send("POST", fmt::format("{}/upload/drive/v3/files?uploadType=multipart", addresses::google_apis),
                "multipart/related; boundary=" + boundary,
                fmt::format("{}{}--{}--", part(json::to_text(metadata)), part(content), boundary)),
      {"Lỗi tạo tệp Google Drive AppData: {}", write_refused});
}

GoogleResult<std::string> update_file(const GoogleHttp& http, const std::string& file_id, const std::string& content) {
  const std::string url =
      fmt::format("{}/upload/drive/v3/files/{}?uploadType=media", addresses::google_apis, percent_encode(file_id));
  // Only the content is sent, so the name by which find_file looks stays in place.
  return successful_body(http.send("PATCH", url, json_type, content),
                         {"Lỗi tải lên Google Drive AppData: {}", write_refused});
}

}  // namespace

GoogleResult<std::uint64_t> sync_drive_app_data(const GoogleServices& services, const GoogleHttp& http) {
  const std::optional<std::string> file_id = TRY(find_file(http));
  std::optional<DriveSyncPayload> remote;
  if (file_id) remote = TRY(download(http, *file_id));

  // The database has taken the merge in before the upload starts. If the upload fails, the merged
  // records stay here and go out with the next successful run.
  const DriveMerge merge = TRY(merge_drive_payload(services.db, services.clock, std::move(remote)));
  const std::string content = json::to_text(merge.merged);
  TRY(file_id ? update_file(http, *file_id, content) : create_file(http, content));
  return merge.notes_taken;
}

}  // namespace orvane

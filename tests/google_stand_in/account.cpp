/*
 * Answers the Calendar, Tasks and Drive requests of one account from containers in memory.
 * `answer` picks a service by path prefix, and the service's handler matches method and path with
 * `Call::is`, which also leaves the decoded ids from the path in `call.ids`. Event work is passed
 * on to `Calendar`, while tasks and files are changed here in place. Nothing in these handlers
 * takes the lock, so the caller must hold it throughout.
 */
#include "google_stand_in/account.h"

#include <algorithm>

#include "base/text.h"
#include "platform/crypto.h"

namespace orvane::stand_in {
namespace {

template <typename Items>
auto* find_by_id(Items& items, const std::string& id, std::string_view alias_of_first = "") {
  // The alias gives `begin()`, which equals `end()` in an empty container, so that case ends in
  // null as well.
  const auto found = id == alias_of_first ? items.begin() : std::ranges::find(items, id, &Items::value_type::id);
  return found == items.end() ? nullptr : &*found;
}

// The bodies of the parts; none unless the whole is well formed.
std::vector<std::string> multipart_bodies(const Call& call) {
  const std::string type = call.header("Content-Type").value_or("");
  // The line break belongs to the delimiter, so one is also put before the body below; otherwise
  // the first boundary, which opens the body, would not match like the later ones.
  const std::string delimiter = "\r\n--" + replace_all(type, "multipart/related; boundary=", "");
  std::string rest = "\r\n" + call.body;
  std::vector<std::string> bodies;
  // Each round starts at a delimiter, skips the part's headers up to the blank line, and cuts
  // `rest` back to the next delimiter. If there is no next one, everything is consumed and the
  // check after the loop fails.
  while (rest.starts_with(delimiter + "\r\n")) {
    const std::size_t start = rest.find("\r\n\r\n") + 4;
    const std::size_t end = std::min(rest.find(delimiter, start), rest.size());
    bodies.push_back(rest.substr(start, end - start));
    rest.erase(0, end);
  }
  // Only the closing delimiter may be left, so a truncated body or text after the end gives no
  // parts at all.
  return rest == delimiter + "--" ? bodies : std::vector<std::string>();
}

}  // namespace

Account::Account(const Clock& clock, std::recursive_mutex& lock, std::string address, std::string full_name)
    : email(std::move(address)), name(std::move(full_name)), clock_(clock), lock_(lock) {
  // Must come first: `primary()` and the alias "primary" both mean the front of `calendars`. The
  // address serves as its id and its summary.
  add_calendar(email, email);
  task_lists.push_back({"list/" + email, "Việc cần làm của tôi"});
}

Calendar& Account::add_calendar(std::string id, std::string summary, std::string role) {
  // Adding to the end of a deque leaves references to its elements valid, so a caller may keep
  // this one while more calendars are added.
  return calendars.emplace_back(clock_, lock_, std::move(id), std::move(summary), std::move(role));
}

ServerReply Account::answer(Call& call) {
  if (call.is("GET /oauth2/v2/userinfo")) return reply_with({{"email", email}, {"name", name}});
  if (call.target.starts_with("/calendar/")) return answer_calendar(call);
  if (call.target.starts_with("/tasks/")) return answer_tasks(call);
  // Whatever no other branch claims ends up here, and gets the 404 of Drive if it is unknown there
  // too.
  return answer_drive(call);
}

ServerReply Account::answer_calendar(Call& call) {
  if (call.is("GET /calendar/v3/users/me/calendarList")) {
    constexpr const char* colors[] = {"#4285f4", "#f4511e", "#0b8043"};
    std::vector<json::Value> entries;
    for (const Calendar& calendar : calendars) {
      // `entries.size()` is the index of the entry being built, so the colors go 0, 1, 2 and the
      // fourth calendar has the first color again.
      entries.push_back({{"id", calendar.id},
                         {"summary", calendar.summary},
                         {"backgroundColor", colors[entries.size() % std::size(colors)]},
                         {"accessRole", calendar.access_role}});
    }
    // Needs at least one calendar, which the constructor provides.
    entries.front()["primary"] = true;
    return reply_with(page_of(entries, call, page_size));
  }
  if (call.is("POST /calendar/v3/calendars")) {
    const Calendar& made = add_calendar(new_uuid() + "@group.calendar.google.com", call.json().at("summary"));
    return reply_with({{"id", made.id}, {"summary", made.summary}});
  }
  const std::string events = call.method + " /calendar/v3/calendars/*/events";
  // Each `is` refills `call.ids`, so the shorter pattern is tried only if this one fails. The ids
  // read below are then those of the pattern that matched: the calendar, and the event if one is
  // named.
  const bool names_event = call.is(events + "/*");
  Calendar* calendar = names_event || call.is(events) ? find_by_id(calendars, call.ids[0], "primary") : nullptr;
  if (!calendar) return api_error(404, "Not Found");
  // Listing comes before the check of the role because a reader may list; everything after that
  // check changes the calendar.
  if (call.method == "GET" && !names_event) return calendar->list(call, page_size);
  if (calendar->access_role == "reader") return api_error(403, "You need to have writer access to this calendar.");
  if (call.method == "POST" && !names_event) return calendar->insert(call.json());
  if (call.method == "PATCH" && names_event) return calendar->patch(call.ids[1], call.json());
  if (call.method == "DELETE" && names_event) return calendar->remove(call.ids[1]);
  return api_error(404, "Not Found");
}

ServerReply Account::answer_tasks(Call& call) {
  if (call.is("GET /tasks/v1/users/@me/lists")) {
    std::vector<json::Value> entries;
    for (const TaskList& list : task_lists) entries.push_back({{"id", list.id}, {"title", list.title}});
    return reply_with(page_of(entries, call, page_size));
  }
  const std::string tasks_of = call.method + " /tasks/v1/lists/*/tasks";
  const bool names_task = call.is(tasks_of + "/*");
  TaskList* list = names_task || call.is(tasks_of) ? find_by_id(task_lists, call.ids[0], "@default") : nullptr;
  if (!list) return api_error(404, "Task list not found.");

  auto& tasks = list->tasks;
  if (call.method == "GET" && !names_task) {
    // A copy, so that leaving out hidden tasks does not delete them. The page token counts
    // positions in this filtered list, so a client has to send the same `showHidden` for each
    // page.
    auto shown = tasks;
    std::erase_if(shown,
                  [&](const json::Value& task) { return task.contains("hidden") && call["showHidden"] != "true"; });
    return reply_with(page_of(shown, call, page_size));
  }
  if (call.method == "POST" && !names_task) {
    json::Value task = call.json();
    if (task.contains("due") && !LocalTime::parse_rfc3339(task.value("due", ""))) return api_error(400, "Invalid due.");
    // `update` overwrites, so an id or time sent by the client is replaced.
    task.update({{"id", new_uuid()}, {"updated", LocalTime::at(clock_.now(), 0).format("%Y-%m-%dT%H:%M:%S.000Z")}});
    return reply_with(tasks.emplace_back(task));
  }
  // With a task in the path, `ids` holds the list and then the task, hence `back()`.
  const auto task = std::ranges::find_if(tasks, [&](const json::Value& it) { return it.at("id") == call.ids.back(); });
  if (task == tasks.end()) return api_error(404, "Task not found.");
  if (call.method == "DELETE") {
    tasks.erase(task);
    return {204};
  }
  // A null in the patch removes the member. A GET of one task comes through here too: without a
  // JSON body the patch is an empty object, which changes nothing.
  task->merge_patch(call.json());
  return reply_with(*task);
}

ServerReply Account::answer_drive(Call& call) {
  if (call.is("GET /drive/v3/files")) {
    json::Value files = json::Value::array();
    for (const DriveFile& file : drive) {
      // Only this exact query finds a file; any other gives an empty list rather than an error.
      const bool matches =
          call["spaces"] == "appDataFolder" && call["q"] == "name='" + file.name + "' and trashed=false";
      if (matches) files.push_back({{"id", file.id}});
    }
    return reply_with({{"files", files}});
  }
  if (call.is("POST /upload/drive/v3/files") && call["uploadType"] == "multipart") {
    const auto parts = multipart_bodies(call);
    // The metadata comes first, then the content, which is stored as it was sent.
    if (parts.size() != 2) return api_error(400, "Malformed multipart body.");
    const json::Value metadata = json::parse(parts[0]).value();
    if (metadata.at("parents") != json::Value::array({"appDataFolder"})) return api_error(403, "Insufficient scopes.");
    drive.push_back({new_uuid(), metadata.at("name"), parts[1]});
    return reply_with({{"id", drive.back().id}});
  }
  const bool reads = call.is("GET /drive/v3/files/*") && call["alt"] == "media";
  // `!reads` keeps the second `is` from running after a successful read match, as it would clear
  // the ids that the lookup needs.
  const bool writes = !reads && call.is("PATCH /upload/drive/v3/files/*") && call["uploadType"] == "media";
  DriveFile* file = reads || writes ? find_by_id(drive, call.ids[0]) : nullptr;
  if (!file) return api_error(404, "File not found.");
  if (reads) return ServerReply::json(file->content);
  // Replaces the whole content; id and name stay.
  file->content = call.body;
  return reply_with({{"id", file->id}});
}

}  // namespace orvane::stand_in

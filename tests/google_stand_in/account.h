#pragma once

#include <deque>

#include "google_stand_in/calendar.h"

namespace orvane::stand_in {

struct TaskList {
  std::string id;
  std::string title;
  std::vector<json::Value> tasks;
};

struct DriveFile {
  std::string id;
  std::string name;
  std::string content;
};

// What Google keeps for one person, and the Calendar, Tasks and Drive services over it. Reached under the lock of the
// whole stand-in, which its calendars share.
class Account {
 public:
  Account(const Clock& clock, std::recursive_mutex& lock, std::string address, std::string full_name);

  Calendar& primary() { return calendars.front(); }
  Calendar& add_calendar(std::string id, std::string summary, std::string role = "owner");
  ServerReply answer(Call& call);

  // Fixed, so read without the lock.
  const std::string email;
  const std::string name;
  std::deque<Calendar> calendars;
  // The first is the default one.
  std::deque<TaskList> task_lists;
  std::vector<DriveFile> drive;
  std::size_t page_size = 3;

 private:
  ServerReply answer_calendar(Call& call);
  ServerReply answer_tasks(Call& call);
  ServerReply answer_drive(Call& call);

  const Clock& clock_;
  std::recursive_mutex& lock_;
};

}  // namespace orvane::stand_in

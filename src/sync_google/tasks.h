#pragma once

#include <cstdint>
#include <string>

#include "records/google.h"
#include "sync_google/google_http.h"

// The stored tasks are a copy of Google's: a change goes there first, and only then into the row.
namespace orvane {

struct TaskCounts {
  std::uint64_t stored = 0;
  std::uint64_t from_keep = 0;
};

// Replaces the account's tasks, unless any request fails.
GoogleResult<TaskCounts> pull_google_tasks(const GoogleServices& services, const GoogleHttp& http,
                                           const std::string& account_id);

struct NewTask {
  std::string title;
  std::string notes;
  std::string due_date;
};

Result<GoogleTaskItem> push_new_google_task(const GoogleServices& services, const std::string& account_id,
                                            const OAuthClient& client, const NewTask& task);
Result<GoogleTaskItem> push_google_task_status(const GoogleServices& services, const std::string& task_id,
                                               bool completed, const OAuthClient& client);
Result<void> push_google_task_deletion(const GoogleServices& services, const std::string& task_id,
                                       const OAuthClient& client);

}  // namespace orvane

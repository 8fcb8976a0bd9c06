#pragma once

#include "shell/scheme.h"

namespace orvane {

class Database;

inline constexpr char video_scheme[] = "orvvideo";

// Serves "cache/", "custom/" and "thumb/" to the pages, videos in ranges of at most 4 MiB.
// `db` is null until the database is open.
SchemeResponse video_scheme_handler(Database* db, const SchemeRequest& request);

}  // namespace orvane

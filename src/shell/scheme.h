#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

struct SchemeRequest {
  std::string scheme;  // "orvane" or "orvvideo", also where it is served at an http origin
  std::string method = "GET";
  std::string path;    // from its first "/", still percent-encoded, without query and fragment
  std::string range;   // the Range header, or empty
  std::string origin;  // the Origin header, or empty
};

struct SchemeResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// Runs on a thread of the task pool.
using SchemeHandler = std::function<SchemeResponse(const SchemeRequest&)>;

}  // namespace orvane

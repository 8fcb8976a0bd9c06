#pragma once

#include <memory>
#include <vector>

#include "base/files.h"
#include "shell/webview2/abi.h"

namespace orvane::webview2 {

// The installed WebView2 runtime, and the one environment that all our web views share. Remote pages get another.
class Runtime : public std::enable_shared_from_this<Runtime> {
 public:
  using EnvironmentUser = std::function<void(Result<ComPtr<Environment>>)>;

  // Fails without the loader or without a runtime.
  static Result<std::shared_ptr<Runtime>> load(const Path& data_folder);
  Runtime(CreateEnvironment* create, Path data_folder, bool for_remote_pages = false)
      : create_(create), data_folder_(std::move(data_folder)), for_remote_pages_(for_remote_pages) {}

  // Shares no folder, cache or cookie with ours, and none of our browser arguments. Its environment, too, is made
  // when it is first needed.
  std::shared_ptr<Runtime> for_remote_pages() const;

  // Calls `use` at once, or as soon as the environment has been made.
  void with_environment(EnvironmentUser use);
  // For an environment whose browser process is gone. The next user gets a new one.
  void discard(Environment* environment);

  // Whether any web view has come up yet, which tells a failed start from a passing fault.
  bool has_worked() const { return has_worked_; }
  void note_working() { has_worked_ = true; }

 private:
  void on_created(HRESULT status, Environment* environment);

  CreateEnvironment* create_;
  Path data_folder_;
  bool for_remote_pages_;
  ComPtr<Environment> environment_;
  std::vector<EnvironmentUser> waiting_;
  bool has_worked_ = false;
};

}  // namespace orvane::webview2

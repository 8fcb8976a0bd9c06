#include "shell/webview2/runtime.h"

#include "platform/process.h"
#include "platform/windows/library.h"

namespace orvane::webview2 {
namespace {

class Options final : public ComObject<EnvironmentOptions> {
 public:
  explicit Options(bool for_remote_pages) : for_remote_pages_(for_remote_pages) {}

  // A reminder's sound and the wallpaper's video start without a click.
  HRESULT get_AdditionalBrowserArguments(LPWSTR* value) override {
    return hand_over(for_remote_pages_ ? L"" : L"--autoplay-policy=no-user-gesture-required", value);
  }
  HRESULT get_Language(LPWSTR* value) override { return hand_over(L"vi-VN", value); }
  // The first runtime with every interface that we ask for.
  HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* value) override { return hand_over(L"91.0.864.35", value); }
  HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* value) override {
    *value = FALSE;
    return S_OK;
  }

  HRESULT put_AdditionalBrowserArguments(LPCWSTR) override { return S_OK; }
  HRESULT put_Language(LPCWSTR) override { return S_OK; }
  HRESULT put_TargetCompatibleBrowserVersion(LPCWSTR) override { return S_OK; }
  HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) override { return S_OK; }

 private:
  bool for_remote_pages_;
};

}  // namespace

Result<std::shared_ptr<Runtime>> Runtime::load(const Path& data_folder) {
  // By its whole path: a search would also try the working folder and PATH.
  const Path loader_path = TRY(executable_path()).replace_filename(L"WebView2Loader.dll");
  const HMODULE loader = LoadLibraryExW(loader_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!loader) {
    const DWORD error = GetLastError();
    return fail("failed to load {} (error {})", path_text(loader_path), error);
  }

  auto* create = find_function<CreateEnvironment>(loader, "CreateCoreWebView2EnvironmentWithOptions");
  auto* get_version = find_function<GetBrowserVersion>(loader, "GetAvailableCoreWebView2BrowserVersionString");
  if (!create || !get_version) return fail("{} is not the WebView2 loader", path_text(loader_path));

  LPWSTR version = nullptr;
  TRY(check(get_version(nullptr, &version), "find the WebView2 runtime"));
  if (take_text(version).empty()) return fail("failed to find the WebView2 runtime");
  return std::make_shared<Runtime>(create, data_folder);
}

std::shared_ptr<Runtime> Runtime::for_remote_pages() const {
  Path beside = data_folder_;
  beside += L"-remote";
  return std::make_shared<Runtime>(create_, std::move(beside), true);
}

void Runtime::with_environment(EnvironmentUser use) {
  if (environment_) return use(environment_);
  waiting_.push_back(std::move(use));
  if (waiting_.size() > 1) return;

  const auto handler = make_com<Callback<EnvironmentCompletedHandler>>(
      [weak = weak_from_this()](HRESULT status, Environment* environment) {
        if (const auto self = weak.lock()) self->on_created(status, environment);
      });
  const HRESULT status =
      create_(nullptr, data_folder_.c_str(), make_com<Options>(for_remote_pages_).Get(), handler.Get());
  if (FAILED(status)) on_created(status, nullptr);
}

void Runtime::on_created(HRESULT status, Environment* environment) {
  const auto created = check(SUCCEEDED(status) && !environment ? E_POINTER : status, "create the WebView2 environment");
  if (created) environment_ = environment;
  for (const auto& use : std::exchange(waiting_, {})) {
    if (created) {
      use(ComPtr<Environment>(environment));
    } else {
      use(fail(created.error()));
    }
  }
}

void Runtime::discard(Environment* environment) {
  if (environment_.Get() == environment) environment_.Reset();
}

}  // namespace orvane::webview2

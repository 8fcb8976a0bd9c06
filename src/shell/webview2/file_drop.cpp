#include "shell/webview2/file_drop.h"

#include <shellapi.h>

#include <algorithm>

#include "shell/webview2/monitors.h"

namespace orvane::webview2 {
namespace {

std::vector<std::string> paths_in(IDataObject& data) {
  FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data.GetData(&format, &medium))) return {};

  const auto files = static_cast<HDROP>(medium.hGlobal);
  std::vector<std::string> paths(DragQueryFileW(files, UINT_MAX, nullptr, 0));
  for (UINT index = 0; index < paths.size(); ++index) {
    std::wstring path(DragQueryFileW(files, index, nullptr, 0), L'\0');
    DragQueryFileW(files, index, path.data(), static_cast<UINT>(path.size() + 1));
    paths[index] = from_wide(path);
  }
  ReleaseStgMedium(&medium);
  return paths;
}

class DropTarget final : public ComObject<IDropTarget> {
 public:
  DropTarget(const Context& context, std::string label, HWND window)
      : context_(context), label_(std::move(label)), window_(window) {}

  HRESULT DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    set_inside(!paths_in(*data).empty());
    return DragOver(keys, point, effect);
  }

  // Never a move, after which the source would delete the files.
  HRESULT DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect &= inside_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
  }

  HRESULT DragLeave() override {
    set_inside(false);
    return S_OK;
  }

  HRESULT Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    DragOver(keys, point, effect);
    if (!std::exchange(inside_, false)) return S_OK;
    POINT inner{point.x, point.y};
    ScreenToClient(window_, &inner);
    const Point position = to_logical({inner.x, inner.y}, scale_factor_of(window_)).position();
    context_.tell_host(
        [label = label_, paths = paths_in(*data), position](auto& host) { host.on_file_drop(label, paths, position); });
    return S_OK;
  }

 private:
  void set_inside(bool inside) {
    if (std::exchange(inside_, inside) == inside) return;
    context_.tell_host([label = label_, inside](auto& host) { host.on_file_drag(label, inside); });
  }

  const Context& context_;
  std::string label_;
  HWND window_;
  bool inside_ = false;
};

}  // namespace

FileDrop::FileDrop(const Context& context, std::string label, HWND window)
    : window_(window), target_(make_com<DropTarget>(context, std::move(label), window).Get()) {}

FileDrop::~FileDrop() {
  for (const HWND window : registered_) RevokeDragDrop(window);
}

void FileDrop::take_over() {
  std::erase_if(registered_, [](HWND window) { return !IsWindow(window); });
  register_on(window_);
  const auto on_child = [](HWND child, LPARAM self) -> BOOL {
    reinterpret_cast<FileDrop*>(self)->register_on(child);
    return TRUE;
  };
  EnumChildWindows(window_, on_child, reinterpret_cast<LPARAM>(this));
}

void FileDrop::register_on(HWND window) {
  RevokeDragDrop(window);
  if (FAILED(RegisterDragDrop(window, target_.Get()))) return;
  if (std::ranges::find(registered_, window) == registered_.end()) registered_.push_back(window);
}

}  // namespace orvane::webview2

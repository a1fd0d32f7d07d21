// The host's status bar bound to the framework's progress runs.  Win32.
#include "status_progress_win32.h"

#include <commctrl.h>

#include <new>
#include <string>

#include "core/status_progress.h"

namespace framework {

namespace {

class HostStatusBar : public TF_StatusBar {
 public:
  HostStatusBar(HWND host, HINSTANCE module) : host_(host), module_(module) {}
  ~HostStatusBar() override { HideBar(); }

  std::string Text() override {
    HWND status = StatusBar();
    if (!status) return std::string();
    // The low word of the result is the text length; the high word holds the drawing style and
    // must not be counted.
    const UINT length = LOWORD(SendMessageA(status, SB_GETTEXTLENGTHA, 0, 0));
    // The extra character is room for the terminating zero that SB_GETTEXTA writes; the resize
    // below drops it again.
    std::string text(length + 1, '\0');
    SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length);
    return text;
  }
  void SetText(const std::string& text) override {
    if (HWND status = StatusBar()) {
      SendMessageA(status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
      UpdateWindow(status);
    }
  }
  void ShowBar(int32_t range) override {
    // bar_ holds one window only, so an earlier bar is destroyed before its handle is overwritten.
    HideBar();
    HWND status = StatusBar();
    if (!status) return;
    RECT part{};
    SendMessageA(status, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part));
    // The bar covers the right third of part 0: a part from 0 to 300 gives a width of 100,
    // starting at 200.
    const int width = (part.right - part.left) / 3;
    bar_ = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, part.right - width, part.top, width,
                           part.bottom - part.top, status, nullptr, module_, nullptr);
    if (!bar_) return;
    SendMessageA(bar_, PBM_SETRANGE32, 0, range);
    SendMessageA(bar_, PBM_SETSTEP, 1, 0);
    SendMessageA(bar_, PBM_SETPOS, 0, 0);
    UpdateWindow(bar_);
  }
  void SetPosition(int32_t position) override {
    if (!bar_) return;
    // The loops run without pumping messages: the bar is painted at once,
    // and only when its position changes.
    if (SendMessageA(bar_, PBM_GETPOS, 0, 0) == position) return;
    SendMessageA(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    UpdateWindow(bar_);
  }
  void HideBar() override {
    // Windows destroys a child together with its parent, so the bar may already have gone with the
    // status bar; IsWindow checks for that.
    if (bar_ && IsWindow(bar_)) DestroyWindow(bar_);
    bar_ = nullptr;
  }

 private:
  // The window is looked up on each call, so a status bar the host has recreated is still found. A
  // null host is stopped here because FindWindowExA would search the desktop's children instead.
  HWND StatusBar() const { return host_ ? FindWindowExA(host_, nullptr, STATUSCLASSNAMEA, nullptr) : nullptr; }

  HWND host_;
  HINSTANCE module_;
  HWND bar_ = nullptr;
};

HostStatusBar* bound = nullptr;

}  // namespace

void InitStatusProgress(HWND host, HINSTANCE module) noexcept {
  // Unbinding first lets a repeated call replace the old object without leaking it.
  DoneStatusProgress();
  if (!module) return;  // a progress without its module is refused (code 2)
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // If the allocation fails, bound is null and the framework is left without a status bar, as
  // after DoneStatusProgress.
  bound = new (std::nothrow) HostStatusBar(host, module);
  TF_SetStatusBar(bound);
}

void DoneStatusProgress() noexcept {
  // The framework lets go of the object before it is deleted, so its pointer does not outlive the
  // status bar.
  TF_SetStatusBar(nullptr);
  delete bound;
  bound = nullptr;
}

}  // namespace framework

// The hint window.  Win32.
#include "hint_window.h"

#include <commctrl.h>

#include "application.h"
#include "control.h"

namespace ui {

namespace {

// Below and to the right of the arrow cursor, as hints first appear.
constexpr int kCursorHeight = 20;

// One ShowHint set to false anywhere up the parent chain is enough to refuse the hint, so a
// container can silence everything inside it.
bool HintsAllowed(const Control* control) {
  for (const Control* c = control; c; c = c->Parent()) {
    if (!c->ShowHint) return false;
  }
  return true;
}

// The nearest non-empty Hint wins, starting with the control itself; an empty result means that no
// ancestor has one either, and ActivateFor then shows nothing.
std::string HintOf(const Control* control) {
  for (const Control* c = control; c; c = c->Parent()) {
    if (!c->Hint.empty()) return c->Hint;
  }
  return std::string();
}

}  // namespace

HintWindow::~HintWindow() { Destroy(); }

// IsWindow covers a handle whose window has already gone. Clearing window_ lets the next Create
// build a new tooltip.
void HintWindow::Destroy() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
  control_ = nullptr;
}

// Does nothing while the tooltip exists, so ActivateFor can call it for each hint.
void HintWindow::Create() {
  if (window_ && IsWindow(window_)) return;
  Application::Initialize();
  window_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                            0, 0, nullptr, nullptr, Application::Instance(), nullptr);
  SetPropA(window_, kNameProperty, const_cast<char*>(kHintWindowName));
  // The tool has no owner window and the id 1. Later messages find it by that same pair, so the id
  // has to match in ActivateFor and Hide.
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.uId = 1;
  tool.lpszText = const_cast<char*>("");
  SendMessageA(window_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageA(window_, TTM_SETMAXTIPWIDTH, 0, 400);  // "\n" breaks lines
}

void HintWindow::ActivateFor(Control* control, POINT cursor) {
  if (!control || !HintsAllowed(control)) return;
  HintInfo info;
  info.hintControl = control;
  info.hintText = HintOf(control);
  if (info.hintText.empty()) return;
  info.cursorPos = cursor;
  info.cursorRect = control->ScreenRect();
  Create();

  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uId = 1;
  tool.lpszText = const_cast<char*>(info.hintText.c_str());
  SendMessageA(window_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageA(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(cursor.x, cursor.y + kCursorHeight));
  SendMessageA(window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  // The tooltip sizes itself to its text when activated, so it can be measured only now. With the
  // cursor at (100, 200) and a tip of 80 by 18, the proposed rectangle is {100, 220, 180, 238}.
  RECT measured{};
  GetWindowRect(window_, &measured);
  info.hintRect = RECT{cursor.x, cursor.y + kCursorHeight, cursor.x + (measured.right - measured.left),
                       cursor.y + kCursorHeight + (measured.bottom - measured.top)};

  // Kept to tell whether the callback changed the text, which the tooltip would then need again.
  std::string shownText = info.hintText;
  if (Application::OnShowHint) {
    try {
      Application::OnShowHint(info);
    } catch (...) {
      Application::ReportException("OnShowHint", "exception");
    }
  }
  // The tip is already active from the measuring, so a refusal has to take it down again.
  if (!info.canShow || info.hintText.empty()) {
    Hide();
    return;
  }
  if (info.hintText != shownText) {
    tool.lpszText = const_cast<char*>(info.hintText.c_str());
    SendMessageA(window_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  }
  control_ = info.hintControl;
  text_ = info.hintText;
  SendMessageA(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(info.hintRect.left, info.hintRect.top));
  // The tooltip keeps a tracked tip on the screen by itself; the rectangle the
  // callback chose is the one that counts.
  SetWindowPos(window_, HWND_TOPMOST, info.hintRect.left, info.hintRect.top, info.hintRect.right - info.hintRect.left,
               info.hintRect.bottom - info.hintRect.top, SWP_NOACTIVATE);
}

// Only deactivates the tip: the window stays for the next hint, and text_ keeps the last text
// shown.
void HintWindow::Hide() {
  if (!window_ || !IsWindow(window_)) return;
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uId = 1;
  SendMessageA(window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  control_ = nullptr;
}

bool HintWindow::Showing() const { return window_ && IsWindowVisible(window_); }

}  // namespace ui

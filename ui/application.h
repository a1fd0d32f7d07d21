// What the library keeps once per process: start-up of the common controls and
// window classes, dialog-key routing for a message loop or hook, the hint
// pipeline and the report of exceptions caught in window procedures.  Win32.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace ui {

class Control;
class Form;
class HintWindow;

constexpr const char* kFormClass = "ZeltoUiForm";
constexpr const char* kPanelClass = "ZeltoUiPanel";

// What OnShowHint sees and may change before a hint shows (screen coordinates).
struct HintInfo {
  Control* hintControl = nullptr;  // may be replaced (e.g. by the control's parent)
  std::string hintText;
  POINT cursorPos{};               // the mouse when the hint was asked for
  RECT cursorRect{};               // the hint control's screen rectangle
  RECT hintRect{};                 // where the hint will show; keep its size or not
  bool canShow = true;
};

class Application {
 public:
  // InitCommonControlsEx and the library's window classes; idempotent.
  static void Initialize();
  // Before the module that holds the library unloads (FinaleExtensionTerminate),
  // after its forms are gone: the hint window, the shared fonts and brushes and
  // the window classes go.
  static void Shutdown();
  // The module the library is linked into (a plug-in DLL, or a test program):
  // its window classes are registered for it, so two modules never share them.
  static HINSTANCE Instance();

  // Dialog keys (Tab, arrows, Return, Escape) of the form that owns msg.hwnd:
  // true when the form took the key and the message must not be dispatched.
  // Modal loops call it themselves; the suite's keyboard hook calls it for
  // modeless forms inside the host's message loop.
  static bool HandleDialogKey(const MSG& msg);  // (not IsDialogMessage: a macro of <windows.h>)
  static Form* FindForm(HWND window);  // the form of a window of this library
  // The form activated last (the VCL's active form).  It stays when a window
  // that is no form of this library (the host's) becomes active, and goes with
  // the form; whether it is the active window now is GetActiveWindow's answer.
  static Form* ActiveForm() { return activeForm_; }

  // A handler that threw inside a window procedure: the report goes here
  // (default: OutputDebugString).  Never throws back.
  static std::function<void(const char* where, const char* what)> OnException;
  static void ReportException(const char* where, const char* what);

  // Hints: shown when the mouse rests on a control with a hint (WM_MOUSEHOVER).
  static bool ShowHint;
  static std::function<void(HintInfo& info)> OnShowHint;  // placement and veto
  static void ActivateHint(Control* control, POINT cursor);  // what WM_MOUSEHOVER runs
  static void CancelHint(Control* control = nullptr);
  static HintWindow& Hints();
  static void TrackHint(Control* control);  // WM_MOUSEMOVE: ask for WM_MOUSEHOVER

 private:
  static Form* activeForm_;
  friend class Form;
};

}  // namespace ui

// The hint window: a comctl32 tooltip in tracking mode that shows a control's
// hint where the placement callback (Application::OnShowHint) puts it.  Win32.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

class Control;

// The hint window's name property, for automation.
constexpr const char* kHintWindowName = "HintWindow";

class HintWindow {
 public:
  HintWindow() = default;
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;
  ~HintWindow();

  // The hint of the control under the mouse (its own text or its nearest
  // parent's): measured under the cursor, then placed by OnShowHint.
  void ActivateFor(Control* control, POINT cursor);
  void Hide();
  void Destroy();  // the window goes; the next hint makes a new one
  bool Showing() const;
  HWND Handle() const { return window_; }
  Control* HintControl() const { return control_; }
  const std::string& Text() const { return text_; }

 private:
  void Create();
  HWND window_ = nullptr;
  Control* control_ = nullptr;
  std::string text_;
};

}  // namespace ui

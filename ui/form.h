// Forms: modeless tool windows owned by a given window, and modal dialogs with
// their ModalResult loop, close query, dialog keys and Alt+letter accelerators.
// Win32.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "control.h"

namespace ui {

class Button;
class MainMenu;

// The dialog-key message (the VCL's CM_DIALOGKEY): wParam a virtual key (Tab,
// Return, Execute, Escape, an arrow), lParam its key data; the result is 1
// when the form took the key.  The suite's keyboard hook sends it to the
// active modeless form, whose keys no dialog loop routes.
constexpr UINT CM_DIALOGKEY = WM_APP + 0x3B00;

enum ModalResultValue : int { mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                              mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO };
enum class CloseAction { None, Hide, Minimize };
enum class FormPosition { Designed, ScreenCenter, OwnerCenter };
enum class BorderStyle { Sizeable, Dialog, Single, SizeableToolWindow, ToolWindow };

class Form : public Control {
 public:
  // bounds: the window's outer rectangle on the screen.  owner: the window this
  // form stays above and is hidden with (the host's main window); may be null.
  Form(HWND owner, const std::string& name, const std::string& caption, const Rect& bounds,
       BorderStyle border = BorderStyle::Sizeable);
  ~Form() override;

  HWND Owner() const { return owner_; }
  bool Destroying() const { return destroying_; }

  void Show();   // shows and activates; fires OnShow
  void Hide();   // fires OnHide
  void Close();  // close query, then OnClose's action (default: hide), or ends the modal loop
  int ShowModal();
  bool IsModal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  void BringToFront();

  FormPosition Position = FormPosition::Designed;  // applied by Show and ShowModal
  bool KeyPreview = false;  // the form's OnKeyDown/OnKeyPress see its controls' keys first

  RECT ClientRect() const;
  void SetClientSize(int width, int height);
  void CenterOn(HWND window);  // null: the screen's work area

  Control* ActiveControl() const;  // the focused control of this form, or null
  void SetActiveControl(Control* control);
  Button* DefaultButton() const;  // the enabled, visible button with Default set
  Button* CancelButton() const;

  void SetMenu(MainMenu* menu);  // null detaches the menu bar
  MainMenu* Menu() const { return menu_; }

  // Tab and Shift+Tab to the next control; arrows to the next or previous when
  // a button has the focus; Return (or Execute) presses the focused button or
  // the default one; Escape the cancel button.  A control that asks for a key through
  // WM_GETDLGCODE (a memo's Return, a dropped-down combo box, a label edit) keeps it.
  virtual bool DialogKey(const MSG& msg);
  // Alt+letter: the first control whose caption has the accelerator takes it.
  bool DialogChar(char ch);

  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void(CloseAction& action)> OnClose;
  std::function<void()> OnResize;
  std::function<void(int& width, int& height, bool& resize)> OnCanResize;

  int NextControlId() { return nextControlId_++; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool CloseQuery();

 private:
  void ApplyPosition();
  void FocusFirstControl();
  Button* FindButton(bool cancel, const Control* within) const;

  HWND owner_ = nullptr;
  MainMenu* menu_ = nullptr;
  bool destroying_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  int nextControlId_ = 1000;
  HWND savedFocus_ = nullptr;
};

}  // namespace ui

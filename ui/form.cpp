// Forms: creation, showing, closing, the modal loop and dialog keys.  Win32.
#include "form.h"

#include "application.h"
#include "button.h"
#include "menu.h"

namespace ui {

namespace {

// Runs top-level windows: it maps border styles to window styles, places and shows a form, closes
// it, and handles dialog keys and focus. A non-modal Close asks OnCloseQuery and OnClose at once,
// while a modal one only sets modalResult_, and the nested message loop in ShowModal then asks the
// same questions. savedFocus_ ties activation together: it is stored when the form is deactivated
// or a control is chosen, and used when the form becomes active again.
DWORD StyleOf(BorderStyle border) {
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  switch (border) {
    case BorderStyle::Sizeable:
    case BorderStyle::SizeableToolWindow:
      return style | WS_THICKFRAME;
    case BorderStyle::Dialog:
      return style | DS_MODALFRAME;
    default:
      return style;
  }
}

DWORD ExStyleOf(BorderStyle border) {
  DWORD exStyle = WS_EX_CONTROLPARENT;
  if (border == BorderStyle::Dialog) exStyle |= WS_EX_DLGMODALFRAME;
  if (border == BorderStyle::ToolWindow || border == BorderStyle::SizeableToolWindow) exStyle |= WS_EX_TOOLWINDOW;
  return exStyle;
}

struct DisableContext {
  HWND except;
  std::vector<HWND> disabled;
};

// Only collects; ShowModal disables the windows afterwards. Windows that are already disabled are
// left out, so ending the modal loop does not enable something that was disabled for another
// reason.
BOOL CALLBACK DisableTaskWindow(HWND window, LPARAM context) {
  auto* disable = reinterpret_cast<DisableContext*>(context);
  if (window != disable->except && IsWindowVisible(window) && IsWindowEnabled(window)) {
    disable->disabled.push_back(window);
  }
  return TRUE;
}

// Depth first, a control before its own children; the first visit that returns true ends the whole
// walk.
template <typename Visit>
bool VisitDescendants(const Control* control, Visit visit) {
  for (const auto& child : control->Children()) {
    if (visit(child.get()) || VisitDescendants(child.get(), visit)) return true;
  }
  return false;
}

}  // namespace

Form::Form(HWND owner, const std::string& name, const std::string& caption, const Rect& bounds, BorderStyle border)
    : Control(nullptr, name), owner_(owner) {
  if (border == BorderStyle::Dialog) Position = FormPosition::OwnerCenter;
  CreateHandle(kFormClass, caption, StyleOf(border), ExStyleOf(border), bounds, owner);
}

Form::~Form() {
  // Handlers see nothing of the destruction: the derived form's members are gone.
  destroying_ = true;
  // The pointer is shared by the whole application and must not outlive the form.
  if (Application::activeForm_ == this) Application::activeForm_ = nullptr;
  if (IsModal()) modalResult_ = mrCancel;
  if (Handle()) {
    ::SetMenu(Handle(), nullptr);  // the menu belongs to its MainMenu, not to the window
    // Destroyed here rather than later because DestroyWindow sends messages synchronously, and
    // WindowProc still needs the form's members to answer them.
    DestroyWindow(Handle());
  }
}

void Form::ApplyPosition() {
  if (Position == FormPosition::OwnerCenter) CenterOn(owner_);
  if (Position == FormPosition::ScreenCenter) CenterOn(nullptr);
}

// Centres on the given window, or on the work area when it is null. The right and bottom limits
// are applied before the left and top ones, so a form too large for the area keeps its top left
// corner in view: 1200 wide in an area from 0 to 1000 goes from -100 to -200 and finally to 0.
void Form::CenterOn(HWND window) {
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT around = area;
  if (window) GetWindowRect(window, &around);
  RECT own = ScreenRect();
  int width = own.right - own.left, height = own.bottom - own.top;
  int left = around.left + ((around.right - around.left) - width) / 2;
  int top = around.top + ((around.bottom - around.top) - height) / 2;
  if (left + width > area.right) left = area.right - width;
  if (top + height > area.bottom) top = area.bottom - height;
  if (left < area.left) left = area.left;
  if (top < area.top) top = area.top;
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
  if (!Handle()) return;
  // A form that is already visible stays where the user has moved it.
  if (!IsWindowVisible(Handle())) ApplyPosition();
  ShowWindow(Handle(), SW_SHOW);
  BringToFront();
}

void Form::BringToFront() {
  if (!Handle()) return;
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(Handle());
}

void Form::Hide() {
  if (Handle()) ShowWindow(Handle(), SW_HIDE);
}

bool Form::CloseQuery() {
  // Stays true when no handler is set or events are silent, so closing is allowed by default.
  bool canClose = true;
  Fire(OnCloseQuery, canClose);
  return canClose;
}

void Form::Close() {
  if (modal_) {
    // Only a request: the loop in ShowModal sees the result and asks OnCloseQuery and OnClose
    // there, so asking here would fire them twice.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  CloseAction action = CloseAction::Hide;
  Fire(OnClose, action);
  if (action == CloseAction::Hide) Hide();
  if (action == CloseAction::Minimize) ShowWindow(Handle(), SW_MINIMIZE);
}

int Form::ShowModal() {
  // A form that is already modal, has no window or is visible is refused with mrNone, without
  // touching any other window.
  if (modal_ || !Handle() || IsWindowVisible(Handle())) return mrNone;
  HWND previousActive = GetActiveWindow();
  modalResult_ = mrNone;
  modal_ = true;
  DisableContext disable{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableTaskWindow, reinterpret_cast<LPARAM>(&disable));
  for (HWND window : disable.disabled) EnableWindow(window, FALSE);
  ApplyPosition();
  ShowWindow(Handle(), SW_SHOW);
  SetActiveWindow(Handle());
  while (true) {
    if (!Handle()) {
      modalResult_ = mrCancel;
      break;
    }
    // Tested before waiting for a message, so a result set by the handler just dispatched ends the
    // loop at once. If OnCloseQuery refuses or OnClose picks None, the result goes back to mrNone
    // and the form stays open.
    if (modalResult_ != mrNone) {
      CloseAction action = CloseAction::Hide;
      if (CloseQuery()) Fire(OnClose, action); else action = CloseAction::None;
      if (action != CloseAction::None) break;
      modalResult_ = mrNone;
    }
    MSG msg;
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // GetMessage returns 0 for WM_QUIT and -1 for an error; both end the loop as a cancel.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
      modalResult_ = mrCancel;
      break;
    }
    if (!Application::HandleDialogKey(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Enable before hiding so that activation goes back to the owner, not elsewhere.
  for (HWND window : disable.disabled) {
    // A handler may have destroyed the window while the form was modal.
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (previousActive && IsWindow(previousActive)) SetActiveWindow(previousActive);
  if (Handle()) ShowWindow(Handle(), SW_HIDE);
  modal_ = false;
  return modalResult_;
}

RECT Form::ClientRect() const {
  RECT rect{};
  if (Handle()) GetClientRect(Handle(), &rect);
  return rect;
}

void Form::SetClientSize(int width, int height) {
  RECT rect{0, 0, width, height};
  // Grows the client rectangle by the frame, caption and menu bar; left and top turn negative, so
  // the outer size is the difference of the edges, not right and bottom alone.
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), menu_ != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
  SetWindowPos(Handle(), nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Control* Form::ActiveControl() const {
  HWND focus = GetFocus();
  if (!focus || !IsChild(Handle(), focus)) focus = savedFocus_;
  // The focus may be in a window inside a control that the library did not create, so the search
  // climbs through the parents until one belongs to a Control. Reaching the form itself gives
  // null.
  for (HWND window = focus; window && window != Handle(); window = GetParent(window)) {
    if (Control* control = FromHandle(window)) return control;
  }
  return nullptr;
}

void Form::SetActiveControl(Control* control) {
  if (!control || !control->Handle()) return;
  // Stored even while the form is hidden; FocusFirstControl applies it on activation.
  savedFocus_ = control->Handle();
  if (IsWindowVisible(Handle())) control->SetFocus();
}

void Form::FocusFirstControl() {
  // The saved window may have been destroyed or moved to another parent since; then the first tab
  // stop is taken.
  HWND target = savedFocus_ && IsWindow(savedFocus_) && IsChild(Handle(), savedFocus_)
                    ? savedFocus_
                    : GetNextDlgTabItem(Handle(), nullptr, FALSE);
  ::SetFocus(target ? target : Handle());  // keys must reach the form even without controls
}

Button* Form::FindButton(bool cancel, const Control* within) const {
  Button* found = nullptr;
  VisitDescendants(within, [&](Control* control) {
    auto* button = dynamic_cast<Button*>(control);
    if (button && (cancel ? button->Cancel : button->Default()) && button->Enabled() && button->Visible()) {
      found = button;
      return true;
    }
    return false;
  });
  return found;
}

Button* Form::DefaultButton() const { return FindButton(false, this); }
Button* Form::CancelButton() const { return FindButton(true, this); }

void Form::SetMenu(MainMenu* menu) {
  menu_ = menu;
  if (menu) menu->AttachTo(Handle());
  ::SetMenu(Handle(), menu ? menu->Handle() : nullptr);
  DrawMenuBar(Handle());
}

// Returns true when the key has been used up, and false when it should go on to normal processing.
// Only key presses aimed at this form or a window inside it are considered.
bool Form::DialogKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !Handle()) return false;
  HWND focus = msg.hwnd;
  if (focus != Handle() && !IsChild(Handle(), focus)) return false;
  WPARAM key = msg.wParam;
  if (key == VK_EXECUTE) key = VK_RETURN;
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE && key != VK_LEFT && key != VK_RIGHT && key != VK_UP &&
      key != VK_DOWN) {
    return false;
  }
  if (GetKeyState(VK_MENU) < 0) return false;
  MSG copy = msg;
  // The focused control is asked first, with the real key and message, so it can claim for itself
  // a key it needs.
  LRESULT code = SendMessageA(focus, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&copy));
  if (code & DLGC_WANTALLKEYS) return false;
  bool isButton = (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) != 0;
  switch (key) {
    case VK_TAB: {
      if ((code & DLGC_WANTTAB) || GetKeyState(VK_CONTROL) < 0) return false;
      HWND next = GetNextDlgTabItem(Handle(), focus, GetKeyState(VK_SHIFT) < 0);
      if (!next) return false;
      ::SetFocus(next);
      // Text fields entered with Tab get their whole text selected, as in a system dialog.
      if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
      return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      // Arrows move the focus only between buttons; elsewhere, as in an edit, they stay with the
      // control.
      if ((code & DLGC_WANTARROWS) || !isButton) return false;
      HWND next = GetNextDlgTabItem(Handle(), focus, key == VK_LEFT || key == VK_UP);
      if (next) ::SetFocus(next);
      return true;
    }
    case VK_RETURN: {
      auto* focused = dynamic_cast<Button*>(FromHandle(focus));
      // A focused button wins over the default one, so Enter presses what the user sees as
      // focused.
      Button* button = focused ? focused : DefaultButton();
      if (!button) return false;
      button->Click();
      return true;
    }
    case VK_ESCAPE: {
      Button* button = CancelButton();
      if (!button) return false;
      button->Click();
      return true;
    }
    default:
      return false;
  }
}

bool Form::DialogChar(char ch) {
  return VisitDescendants(this, [&](Control* control) {
    // IsWindowVisible also looks at the parents, so a control on a hidden container does not
    // answer its letter. The walk ends at the first control that accepts it.
    return control->Handle() && IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle()) &&
           control->HandleAccelerator(ch);
  });
}

LRESULT Form::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      // Returning without the default processing matters: that would destroy the window, while
      // Close may hide it or keep it open.
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Saved only when the focus is inside this form, so focus held elsewhere does not
        // overwrite the last control.
        if (focus && IsChild(Handle(), focus)) savedFocus_ = focus;
        Fire(OnDeactivate);
      } else {
        Application::activeForm_ = this;
        // As a dialog does: the focus goes back to the control that had it.
        if (!HIWORD(wParam)) FocusFirstControl();
        Fire(OnActivate);
      }
      return 0;
    case WM_SHOWWINDOW:
      // lParam is 0 when ShowWindow caused the change; showing or hiding that follows from the
      // owner being minimized or restored fires nothing.
      if (lParam == 0) Fire(wParam ? OnShow : OnHide);
      break;
    case WM_SIZE:
      Fire(OnResize);
      break;
    case WM_WINDOWPOSCHANGING: {
      auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
      // With SWP_NOSIZE set, cx and cy carry no new size, so pure moves do not ask the handler.
      if (!(position->flags & SWP_NOSIZE) && OnCanResize) {
        int width = position->cx, height = position->cy;
        bool resize = true;
        Fire(OnCanResize, width, height, resize);
        if (resize) {
          position->cx = width;
          position->cy = height;
        } else {
          // Drops only the size change; a move in the same request still happens.
          position->flags |= SWP_NOSIZE;
        }
      }
      break;
    }
    case CM_DIALOGKEY: {
      // From a hook: the key goes to the focused control of this form, as if
      // a dialog loop had taken it from the queue.
      HWND focus = GetFocus();
      // Without a focused child the form itself stands in as the target, so Enter and Escape still
      // find their buttons.
      MSG msg{focus && IsChild(Handle(), focus) ? focus : Handle(), WM_KEYDOWN, wParam, lParam, 0, {}};
      return DialogKey(msg) ? 1 : 0;
    }
    case DM_GETDEFID:
      if (Button* button = DefaultButton()) return MAKELRESULT(GetDlgCtrlID(button->Handle()), DC_HASDEFID);
      return 0;
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace ui

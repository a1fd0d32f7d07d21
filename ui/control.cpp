// The window-procedure thunk, notification reflection and the events every
// control shares.  Win32.
#include "control.h"

#include <unordered_map>

#include "application.h"
#include "form.h"
#include "menu.h"

namespace ui {

namespace {

// The Control* of each window, kept in this module: the lookup runs for every
// message and notification, and a window property costs a trip to the window
// server under Wine (a fill of 10,000 list rows took nine times as long).  A
// second copy of the library in the process keeps its own table.
std::unordered_map<HWND, Control*>& Controls() {
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}

// Windows of these two classes run Thunk from their first message, while CreateHandle has to
// subclass the others. The comparison ignores case, as Windows does for class names.
bool IsOwnClass(const char* className) {
  return lstrcmpiA(className, kFormClass) == 0 || lstrcmpiA(className, kPanelClass) == 0;
}

}  // namespace

ShiftState KeyShiftState() {
  ShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

Control::Control(Control* parent, const std::string& name) : parent_(parent), name_(name) {
  if (parent_) font_ = parent_->font_;
}

// DestroyWindow sends WM_NCDESTROY to this window and its child windows, and Thunk then detaches
// each control. The child objects must still exist for that, so children_ is cleared afterwards;
// by then their handles are null and they destroy nothing twice. Overrides in derived classes no
// longer run at this point.
Control::~Control() {
  // Children go first (their windows are destroyed with ours anyway).
  if (handle_) {
    HWND window = handle_;
    DestroyWindow(window);
  }
  children_.clear();
}

// The search starts at the control itself, so a form is its own parent form. CommonMessage
// therefore compares the result with this, or a form with KeyPreview would fire its key events
// twice.
Form* Control::ParentForm() const {
  for (const Control* control = this; control; control = control->parent_) {
    if (auto* form = dynamic_cast<const Form*>(control)) return const_cast<Form*>(form);
  }
  return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first of
// several equal names wins.
Control* Control::FindChild(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Control* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

Control* Control::FromHandle(HWND window) {
  if (!window) return nullptr;
  auto found = Controls().find(window);
  return found == Controls().end() ? nullptr : found->second;
}

// System classes are created first and subclassed afterwards, so what they receive during creation
// does not reach WindowProc. The library's own classes get this as the creation parameter, and
// Thunk attaches them at WM_NCCREATE. If creation fails, handle_ stays null, which the accessors
// check for.
void Control::CreateHandle(const char* className, const std::string& text, DWORD style, DWORD exStyle,
                           const Rect& bounds, HWND parentWindow) {
  Application::Initialize();
  HWND parent = parentWindow ? parentWindow : (parent_ ? parent_->handle_ : nullptr);
  HMENU id = nullptr;
  if (style & WS_CHILD) {
    Form* form = ParentForm();
    id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(form ? form->NextControlId() : 0));
  }
  bool own = IsOwnClass(className);
  HWND window = CreateWindowExA(exStyle, className, text.c_str(), style, bounds.left, bounds.top, bounds.width,
                                bounds.height, parent, id, Application::Instance(), own ? this : nullptr);
  if (!window) return;
  if (!own) {
    // Attach comes before the procedure is swapped, so that Thunk can find the control from its
    // first message on.
    Attach(window);
    defaultProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::Thunk)));
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_)), FALSE);
}

void Control::Attach(HWND window) {
  handle_ = window;
  Controls()[window] = this;
  // The property holds a pointer into name_, not a copy, so name_ must not change until Detach
  // removes the property.
  SetPropA(window, kNameProperty, const_cast<char*>(name_.c_str()));
}

// Runs at WM_NCDESTROY. From here on CallDefault returns 0, and Thunk sends anything more for the
// window to DefWindowProcA, because the table no longer knows it.
void Control::Detach() {
  if (!handle_) return;
  Application::CancelHint(this);
  Controls().erase(handle_);
  RemovePropA(handle_, kNameProperty);
  handle_ = nullptr;
}

LRESULT Control::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!handle_) return 0;
  return CallWindowProcA(defaultProc_ ? defaultProc_ : DefWindowProcA, handle_, message, wParam, lParam);
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// find its type, and with none active it would end the program.
void Control::ReportException(const char* where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Application::ReportException(where, error.what());
  } catch (...) {
    Application::ReportException(where, "unknown exception");
  }
}

// Exceptions stop here because they must not unwind through the system code that called the window
// procedure; the message then gets its default handling. Messages that arrive before WM_NCCREATE
// find no control and go to DefWindowProcA.
LRESULT CALLBACK Control::Thunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Control* control = FromHandle(window);
  if (!control && message == WM_NCCREATE) {
    control = static_cast<Control*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (control) {
      control->defaultProc_ = DefWindowProcA;
      control->Attach(window);
    }
  }
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The default procedure runs first because CallDefault needs handle_, which Detach clears.
    LRESULT result = control->CallDefault(message, wParam, lParam);
    control->Detach();
    return result;
  }
  try {
    return control->WindowProc(message, wParam, lParam);
  } catch (...) {
    ReportException("window procedure");
    return control->CallDefault(message, wParam, lParam);
  }
}

LRESULT Control::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  LRESULT result = CommonMessage(message, wParam, lParam, handled);
  return handled ? result : CallDefault(message, wParam, lParam);
}

LRESULT Control::CommonMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  // A case that returns has handled the message; a break leads to the end, where handled becomes
  // false and WindowProc calls the default procedure.
  handled = true;
  switch (message) {
    case WM_COMMAND:
      // With a window in lParam the command comes from a control and is passed back to it. Without
      // one, a high word of 0 means a menu item and 1 an accelerator key.
      if (lParam) {
        Control* child = FromHandle(reinterpret_cast<HWND>(lParam));
        if (child && child != this && child->HandleCommand(HIWORD(wParam))) return 0;
      } else if (HIWORD(wParam) == 0 && MenuItem::Dispatch(LOWORD(wParam))) {
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      Control* child = FromHandle(header->hwndFrom);
      LRESULT result = 0;
      if (child && child != this && child->HandleNotify(header, result)) return result;
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      Control* child = FromHandle(reinterpret_cast<HWND>(lParam));
      if (child && child != this && child->HandleScroll(LOWORD(wParam))) return 0;
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      HWND from = reinterpret_cast<HWND>(lParam);
      Control* child = FromHandle(from);
      if (!child) child = FromHandle(GetParent(from));  // the edit inside a combo box
      if (child && child != this) {
        if (HBRUSH brush = child->HandleControlColor(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // The form's handler sees the key before the control's. Either may set it to 0, which
      // swallows the message, or replace it, and the default procedure then gets the new key.
      WORD key = static_cast<WORD>(wParam);
      ShiftState shift = KeyShiftState();
      Form* form = ParentForm();
      if (form && form != this && form->KeyPreview) Fire(form->OnKeyDown, key, shift);
      if (key) Fire(OnKeyDown, key, shift);
      if (!key) return 0;
      return CallDefault(message, key, lParam);
    }
    case WM_CHAR: {
      char key = static_cast<char>(wParam);
      Form* form = ParentForm();
      if (form && form != this && form->KeyPreview) Fire(form->OnKeyPress, key);
      if (key) Fire(OnKeyPress, key);
      if (!key) return 0;
      // Where char is signed, 0xE9 would be sign-extended to a huge value without the unsigned
      // step.
      return CallDefault(message, static_cast<unsigned char>(key), lParam);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      MouseButton button = message == WM_RBUTTONDOWN   ? MouseButton::Right
                           : message == WM_MBUTTONDOWN ? MouseButton::Middle
                                                       : MouseButton::Left;
      ShiftState shift = KeyShiftState();
      if (message == WM_LBUTTONDBLCLK) shift |= ssDouble;
      // The coordinates are signed: 0xFFFB means -5, which occurs when the mouse is captured and
      // leaves the client area.
      Fire(OnMouseDown, button, shift, static_cast<int>(static_cast<short>(LOWORD(lParam))),
           static_cast<int>(static_cast<short>(HIWORD(lParam))));
      break;
    }
    case WM_SETFOCUS: {
      LRESULT result = CallDefault(message, wParam, lParam);
      Fire(OnEnter);
      return result;
    }
    case WM_KILLFOCUS: {
      LRESULT result = CallDefault(message, wParam, lParam);
      Fire(OnExit);
      return result;
    }
    case WM_CONTEXTMENU: {
      // Some system controls (Wine's tree view) send their context menu to
      // their parent: it is the menu of the control that was clicked.
      Control* target = this;
      Control* clicked = FromHandle(reinterpret_cast<HWND>(wParam));
      if (clicked && clicked != this && clicked->PopupMenuRef && clicked->Parent() == this) target = clicked;
      if (target->PopupMenuRef && !target->Silent()) {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (lParam == -1) {  // from the keyboard: at the control's corner
          RECT rect = target->ScreenRect();
          at = POINT{rect.left + 4, rect.top + 4};
        }
        target->PopupMenuRef->PopupComponent = target;
        target->PopupMenuRef->Popup(at.x, at.y);
        return 0;
      }
      break;
    }
    case WM_MOUSEMOVE:
      Application::TrackHint(this);
      break;
    case WM_MOUSEHOVER: {
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(handle_, &at);
      Application::ActivateHint(this, at);
      return 0;
    }
    case WM_MOUSELEAVE:
      Application::CancelHint(this);
      break;
    default:
      break;
  }
  handled = false;
  return 0;
}

std::string Control::Text() const {
  if (!handle_) return std::string();
  int length = GetWindowTextLengthA(handle_);
  // One extra place for the terminating null. GetWindowTextLengthA may report more than the text
  // has, so the string is cut to the count really copied.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(handle_, &text[0], length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

void Control::SetText(const std::string& text) {
  if (handle_) SetWindowTextA(handle_, text.c_str());
}

bool Control::Enabled() const { return handle_ && IsWindowEnabled(handle_); }
void Control::SetEnabled(bool enabled) {
  if (handle_) EnableWindow(handle_, enabled ? TRUE : FALSE);
}

bool Control::Visible() const {
  // The window's own style bit is read, so a control on a hidden parent still counts as visible;
  // IsWindowVisible would say no.
  return handle_ && (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_VISIBLE) != 0;
}
void Control::SetVisible(bool visible) {
  if (handle_) ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

Rect Control::Bounds() const {
  RECT rect{};
  if (!handle_) return Rect{};
  GetWindowRect(handle_, &rect);
  // GetParent returns the owner of a top-level popup, so only child windows are mapped. With the
  // parent's client origin at (100, 200), a child at (110, 230) on the screen gives left 10 and
  // top 30; other windows keep screen coordinates.
  HWND parent = (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD) ? GetParent(handle_) : nullptr;
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Control::SetBounds(const Rect& bounds) {
  if (handle_) {
    SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

RECT Control::ScreenRect() const {
  RECT rect{};
  if (handle_) GetWindowRect(handle_, &rect);
  return rect;
}

void Control::SetFocus() {
  if (handle_) ::SetFocus(handle_);
}

bool Control::Focused() const { return handle_ && GetFocus() == handle_; }

void Control::SetFont(const Font& font) {
  font_ = font;
  parentFont_ = false;
  PropagateFont();
}

void Control::PropagateFont() {
  if (handle_) {
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_)), TRUE);
    ApplyColors();
  }
  for (auto& child : children_) {
    // A child with a font of its own is skipped together with its whole subtree.
    if (child->parentFont_) {
      child->font_ = font_;
      child->PropagateFont();
    }
  }
}

void Control::SetColor(COLORREF color) {
  color_ = color;
  ApplyColors();
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH Control::HandleControlColor(HDC dc) {
  // Null leaves the colours to the default procedure. Once either colour is set, a brush has to be
  // returned, so a missing background becomes the button face.
  if (font_.color == clDefault && color_ == clDefault) return nullptr;
  if (font_.color != clDefault) SetTextColor(dc, font_.color);
  COLORREF background = color_ != clDefault ? color_ : GetSysColor(COLOR_BTNFACE);
  SetBkColor(dc, background);
  return SolidBrush(background);
}

// The first single & decides, and && is a literal one. In "A && &B" the pair at 2 and 3 is skipped
// and the & at 5 makes B the accelerator; a & at the very end marks nothing.
bool Control::CaptionHasAccelerator(const std::string& caption, char ch) const {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // CharUpperA takes a single character instead of a string when the pointer's high bits are
    // zero, hence the cast through unsigned char.
    return CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(static_cast<unsigned char>(caption[i + 1])))) ==
           CharUpperA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(static_cast<unsigned char>(ch))));
  }
  return false;
}

bool Control::HandleAccelerator(char /*ch*/) { return false; }

// Calls nest: two BeginUpdate calls take the count to 2, and only the second EndUpdate, which
// reaches 0, turns drawing on again.
void Control::BeginUpdate() {
  if (updateCount_++ == 0 && handle_) SendMessageA(handle_, WM_SETREDRAW, FALSE, 0);
}

void Control::EndUpdate() {
  if (updateCount_ == 0 || --updateCount_ > 0 || !handle_) return;
  SendMessageA(handle_, WM_SETREDRAW, TRUE, 0);
  // Turning redraw on paints nothing by itself, so the window is invalidated to show what changed
  // meanwhile.
  InvalidateRect(handle_, nullptr, TRUE);
}

// True during an update or while the form is being destroyed; WM_CONTEXTMENU opens no menu then.
bool Control::Silent() const {
  if (updateCount_ > 0) return true;
  Form* form = ParentForm();
  return form && form->Destroying();
}

Panel::Panel(Control* parent, const std::string& name, const Rect& bounds) : Control(parent, name) {
  // WS_EX_CONTROLPARENT lets the system's dialog functions step into the panel's children when
  // they look for the next tab stop.
  CreateHandle(kPanelClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, bounds);
}

}  // namespace ui

// The base of every window of the class library: one real HWND, its name, its
// children, its font and colours, the window-procedure thunk and the events all
// controls share.  Win32.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "font.h"

namespace ui {

class Form;
class PopupMenu;

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Shift state of a key or mouse event, as the VCL's TShiftState.
enum Shift : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using ShiftState = unsigned;
ShiftState KeyShiftState();  // the keyboard's Shift, Ctrl and Alt now

enum class MouseButton { Left, Right, Middle };

// Data a list view item or tree node owns: freed with the item (after OnDeletion).
struct ItemData {
  virtual ~ItemData() = default;
};

// The property on every HWND of the library that holds its member name (a
// NUL-terminated ANSI string owned by the control, valid while the window exists).
constexpr const char* kNameProperty = "ZeltoUiName";

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  HWND Handle() const { return handle_; }
  const std::string& Name() const { return name_; }
  Control* Parent() const { return parent_; }
  Form* ParentForm() const;

  // A child control owned by this one: Add<Button>("OKBtn", Rect{...}, "OK").
  template <typename T, typename... Args>
  T* Add(Args&&... args) {
    auto child = std::unique_ptr<T>(new T(this, std::forward<Args>(args)...));
    T* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
  Control* FindChild(const std::string& name) const;  // depth first

  std::string Text() const;  // Caption / Text
  virtual void SetText(const std::string& text);
  bool Enabled() const;
  virtual void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  Rect Bounds() const;  // in the parent's client coordinates
  void SetBounds(const Rect& bounds);
  RECT ScreenRect() const;
  void SetFocus();
  bool Focused() const;

  // Font: a control follows its parent's font until given one of its own.
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  bool ParentFont() const { return parentFont_; }
  // Background colour; clDefault = the system's.
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  INT_PTR Tag = 0;
  std::string Hint;     // "\n" for more lines
  bool ShowHint = true;
  PopupMenu* PopupMenuRef = nullptr;  // shown on right click (WM_CONTEXTMENU)

  // Events every control has; a handler that sets the key to 0 swallows it.
  std::function<void(WORD& key, ShiftState shift)> OnKeyDown;
  std::function<void(char& key)> OnKeyPress;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseDown;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // Alt+letter: presses this control when its caption has "&letter".
  virtual bool HandleAccelerator(char ch);
  bool CaptionHasAccelerator(const std::string& caption, char ch) const;

  // The control of a window of this library, or null.
  static Control* FromHandle(HWND window);

 protected:
  Control(Control* parent, const std::string& name);

  // Creates the window (a system class is subclassed; the library's own classes
  // use the thunk as their window procedure).
  void CreateHandle(const char* className, const std::string& text, DWORD style, DWORD exStyle, const Rect& bounds,
                    HWND parentWindow = nullptr);
  // The window's default processing (the class's own procedure).
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Notifications the parent's thunk reflects to the control that sent them.
  virtual bool HandleCommand(WORD /*code*/) { return false; }
  virtual bool HandleNotify(NMHDR* /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool HandleScroll(WORD /*code*/) { return false; }
  // WM_CTLCOLOR*: a brush when this control has colours of its own, else null.
  virtual HBRUSH HandleControlColor(HDC dc);
  // Font or colours changed: the control passes them on to its window.
  virtual void ApplyColors() {}

  // Runs an event handler; an empty one is skipped, and nothing fires while the
  // control fills itself (BeginUpdate) or its form is being destroyed.
  template <typename Handler, typename... Args>
  void Fire(const Handler& handler, Args&&... args) {
    if (!handler || Silent()) return;
    try {
      handler(std::forward<Args>(args)...);
    } catch (...) {
      ReportException("event handler");
    }
  }
  bool Silent() const;
  // A control that fills itself: no redraw and no events until the matching
  // EndUpdate (lists and trees make these public).
  void BeginUpdate();
  void EndUpdate();
  // For events that are not changes the user sees (a deletion): fire while updating too.
  template <typename Handler, typename... Args>
  void FireWhileUpdating(const Handler& handler, Args&&... args) {
    int saved = updateCount_;
    updateCount_ = 0;
    Fire(handler, std::forward<Args>(args)...);
    updateCount_ = saved;
  }
  int updateCount_ = 0;

  static void ReportException(const char* where);

 private:
  static LRESULT CALLBACK Thunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CommonMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  void PropagateFont();
  void Attach(HWND window);
  void Detach();

  HWND handle_ = nullptr;
  WNDPROC defaultProc_ = nullptr;
  Control* parent_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<Control>> children_;
  Font font_;
  bool parentFont_ = true;
  COLORREF color_ = clDefault;

  friend class Form;
  friend class Application;
};

// A plain container window (tab sheets, panels): background in the button-face
// colour, children's notifications reflected to them.
class Panel : public Control {
 public:
  Panel(Control* parent, const std::string& name, const Rect& bounds);
};

}  // namespace ui

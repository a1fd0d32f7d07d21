// TBaseForm, the base of every tool window of the suite: a modeless form owned
// by the host's main window that follows the host's enabled state, collapses
// to its caption when it loses activation (through cordalib's preference),
// takes Alt+letter through WM_MENUCHAR, passes Ctrl+Z / Ctrl+Y to the host's
// undo and redo, and shows hints beside their control (TVXHintWindow).  Win32.
//
// A tool window:
//   class TTempoForm : public suite::TBaseForm {
//    public:
//     explicit TTempoForm(HWND host) : TBaseForm(host, "TTempoForm", "Tempo Viewer", ui::Rect{...}) {
//       MinimumWidth = 400; MinimumHeight = 300;
//       OnKeyDown = [this](WORD& key, ui::ShiftState shift) { if (HostUndoKeyDown(key, shift)) key = 0; };
//     }
//   };
// Windows that call into the host or show a message box clear
// CollapseOnDeactivate around the call (MessageBoxQuiet does it for them).
#pragma once

#include <windows.h>

#include <string>

#include "cordalib_exports.h"
#include "ui.h"

namespace suite {

class TBaseForm : public ui::Form {
 public:
  // host: the host's main window, the form's owner.  The caption gets " v 0.17c".
  TBaseForm(HWND host, const std::string& name, const std::string& caption, const ui::Rect& bounds,
            ui::BorderStyle border = ui::BorderStyle::Sizeable);
  ~TBaseForm() override;

  int MinimumWidth = 0;   // 0: no bound
  int MinimumHeight = 0;
  bool CloseSafetyCheck = false;     // the window asks about unapplied changes when it closes
  bool CollapseOnDeactivate = true;  // off around calls into the host and message boxes
  const WindowState& CollapseState() const { return collapseState_; }
  // The shell, when the user switched collapsing off: a collapsed window gets its size back.
  void RestoreFromCollapse();

  // While the shell shuts down, every message goes to the plain form handling.
  static bool ShellTerminating;

  // Slots the tools override.
  virtual void OnActivation(bool /*activated*/) {}
  virtual bool HandlesUndoKeys() { return true; }
  // Brings the window's contents up to date with the documents (Settings Transfer).
  virtual void RefreshContents() {}
  // Whether the window may be left alone now: no edit in progress, nothing to apply (Razo VERI).
  virtual bool IsIdle() { return true; }
  // The Windows 95 family attaches and removes main menus around showing a window.
  static bool CheckVersion();

  // Key-down handlers: Ctrl+Z / Ctrl+Y go to the host as its undo / redo
  // command; the focus comes back to this form.  True when a command was sent.
  bool HostUndoKeyDown(WORD key, ui::ShiftState shift);
  // Key-press handlers: the undo characters are swallowed (set to 0); true then.
  bool HostUndoKeyPress(char& ch);
  // A message box during which the window does not collapse.
  int MessageBoxQuiet(HWND owner, const std::string& text, UINT type, const std::string& caption);
  // Moves a node with its subtree among its siblings; returns the moved node's
  // new handle (the same node when it does not move).  The selection stays on it.
  ui::TreeNode MoveTreeNode(ui::TreeView* tree, ui::TreeNode node, bool up, bool toEnd);
  // The item (-1: none) and sub-item (-1) under the mouse cursor.
  int ListViewHitTest(const ui::ListView* list, int& subItem) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CheckDesign();
  void ToggleCollapse(bool activated);
  void ToggleWindowSize(int16_t restore, int16_t force);

  WindowState collapseState_{};
  bool designChecked_ = false;
  ui::BorderStyle border_;
};

// The hint placement of every tool window: the hint beside its control, on
// the side of the mouse (core/baseform_rules.h PlaceHint).
class TVXHintWindow {
 public:
  static void Install();  // Application::OnShowHint
  static void ActivateHint(ui::HintInfo& info);
};

}  // namespace suite

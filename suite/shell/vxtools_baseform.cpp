// TBaseForm and TVXHintWindow: the behaviour every tool window shares inside
// the host.  Win32.
#include "vxtools_baseform.h"

#include <vector>

#include "core/baseform_rules.h"
#include "corda_binding.h"
#include "vxtools_helpers.h"

namespace suite {

bool TBaseForm::ShellTerminating = false;


namespace {
// Posted to itself: take the host window's enabled state.
constexpr UINT kFollowHostEnabled = WM_APP + 0x101;
}  // namespace

TBaseForm::TBaseForm(HWND host, const std::string& name, const std::string& caption, const ui::Rect& bounds,
                     ui::BorderStyle border)
    : ui::Form(host, name, CaptionWithVersion(caption), bounds, border), border_(border) {
  TVXHintWindow::Install();
}

TBaseForm::~TBaseForm() = default;

bool TBaseForm::CheckVersion() { return IsWindows9x(); }

// The design checks of a tool window, once it is complete (a derived form sets
// its font after this base was built): at its first showing.
void TBaseForm::CheckDesign() {
  if (designChecked_) return;
  designChecked_ = true;
  if (border_ == ui::BorderStyle::Dialog)
    MessageBoxA(Owner(), "bsDialog error in main form. Please report this error back to the developer.",
                "bsDialog Error", MB_OK | MB_ICONERROR);
  if (!ParentFont())
    MessageBoxA(Owner(), "ParentFont error in main form. Please report this error back to the developer.",
                "ParentFont Error", MB_OK | MB_ICONERROR);
}

// Collapsing and restoring run with no minimum size, so the caption-only
// window is allowed.  Without a bound library there is no preference: nothing collapses.
void TBaseForm::ToggleWindowSize(int16_t restore, int16_t force) {
  if (!cordaBindingState().bound() || !Handle()) return;
  const int width = MinimumWidth, height = MinimumHeight;
  MinimumWidth = MinimumHeight = 0;
  cordalink::pFTX_ToggleWindowSize(Handle(), restore, &collapseState_, force);
  MinimumWidth = width;
  MinimumHeight = height;
}

void TBaseForm::ToggleCollapse(bool activated) { ToggleWindowSize(activated ? 1 : 0, 0); }
void TBaseForm::RestoreFromCollapse() { ToggleWindowSize(1, 1); }

LRESULT TBaseForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ShellTerminating || Destroying()) return ui::Form::WindowProc(message, wParam, lParam);
  switch (message) {
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      int width = info->ptMinTrackSize.x, height = info->ptMinTrackSize.y;
      ApplyMinimumSize(width, height, MinimumWidth, MinimumHeight);
      info->ptMinTrackSize.x = width;
      info->ptMinTrackSize.y = height;
      return 0;
    }
    case WM_WINDOWPOSCHANGING: {
      auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
      if (!(position->flags & SWP_NOSIZE)) ApplyMinimumSize(position->cx, position->cy, MinimumWidth, MinimumHeight);
      break;
    }
    case WM_MENUCHAR: {
      const unsigned character = LOWORD(wParam);
      if (!MenuCharIsAccelerator(HIWORD(wParam), Menu() != nullptr, character) || character > 0xFF) break;
      // The controls' accelerators are asked in lower case first, then in upper case.
      const auto changeCase = [](unsigned ch, bool upper) {
        const LPSTR single = reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(ch));
        return static_cast<char>(reinterpret_cast<UINT_PTR>(upper ? CharUpperA(single) : CharLowerA(single)));
      };
      if (DialogChar(changeCase(character, false)) || DialogChar(changeCase(character, true)))
        return MAKELRESULT(0, MNC_CLOSE);
      break;
    }
    case WM_ACTIVATE: {
      const LRESULT result = ui::Form::WindowProc(message, wParam, lParam);
      const bool activated = LOWORD(wParam) != WA_INACTIVE;
      if (CollapseOnDeactivate) ToggleCollapse(activated);
      try {
        OnActivation(activated);
      } catch (...) {
        ui::Application::ReportException("OnActivation", "exception");
      }
      return result;
    }
    case WM_ENABLE:
      // The window follows the host into and out of its modal states.  The
      // host's state is read once the sender has finished: a modal loop that
      // ends enables the tool window and the host in either order, and
      // EnableWindow stores the style only after sending WM_ENABLE.
      if (Owner() && (wParam != 0) != (IsWindowEnabled(Owner()) != 0)) PostMessageA(Handle(), kFollowHostEnabled, 0, 0);
      break;
    case kFollowHostEnabled:
      if (Owner()) EnableWindow(Handle(), IsWindowEnabled(Owner()));
      return 0;
    case WM_SHOWWINDOW:
      if (wParam) CheckDesign();
      break;
    default:
      break;
  }
  return ui::Form::WindowProc(message, wParam, lParam);
}

bool TBaseForm::HostUndoKeyDown(WORD key, ui::ShiftState shift) {
  if (!HandlesUndoKeys()) return false;
  const int command = HostUndoCommandForKey(key, (shift & ui::ssCtrl) != 0);
  if (!command || !Owner()) return false;
  HWND focus = GetFocus();
  const bool collapse = CollapseOnDeactivate;
  CollapseOnDeactivate = false;
  SendMessageA(Owner(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  CollapseOnDeactivate = collapse;
  if (IsWindow(Handle())) {
    SetActiveWindow(Handle());
    if (focus && IsWindow(focus) && IsChild(Handle(), focus))
      ::SetFocus(focus);
    else
      ::SetFocus(Handle());
  }
  return true;
}

bool TBaseForm::HostUndoKeyPress(char& ch) {
  if (!HandlesUndoKeys() || !IsHostUndoChar(ch)) return false;
  ch = 0;
  return true;
}

int TBaseForm::MessageBoxQuiet(HWND owner, const std::string& text, UINT type, const std::string& caption) {
  const bool collapse = CollapseOnDeactivate;
  CollapseOnDeactivate = false;
  const int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), type);
  CollapseOnDeactivate = collapse;
  return answer;
}

ui::TreeNode TBaseForm::MoveTreeNode(ui::TreeView* tree, ui::TreeNode node, bool up, bool toEnd) {
  if (!tree || !node) return node;
  ui::TreeNode parent = tree->Parent(node);
  std::vector<ui::TreeNode> siblings;
  for (ui::TreeNode at = parent ? tree->FirstChild(parent) : tree->Root(); at; at = tree->NextSibling(at))
    siblings.push_back(at);
  int index = -1;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == node) index = static_cast<int>(i);
  const int count = static_cast<int>(siblings.size());
  const int before = TreeMoveInsertBefore(index, count, up, toEnd);
  if (before < 0) return node;
  if (before == count) return tree->MoveTo(node, siblings.back(), ui::NodeAttach::Add);
  return tree->MoveTo(node, siblings[static_cast<size_t>(before)], ui::NodeAttach::Insert);
}

int TBaseForm::ListViewHitTest(const ui::ListView* list, int& subItem) const {
  subItem = -1;
  if (!list) return -1;
  const ui::ListHit hit = list->SubItemAtCursor();
  if (hit.item < 0) return -1;
  subItem = hit.subItem;
  return hit.item;
}

void TVXHintWindow::Install() { ui::Application::OnShowHint = &TVXHintWindow::ActivateHint; }

void TVXHintWindow::ActivateHint(ui::HintInfo& info) {
  ui::Control* control = info.hintControl;
  if (!control) return;
  // A control without a hint of its own shows its parent's, beside the parent;
  // a list view's hint belongs to the list, whatever the hint text's origin.
  if (control->Hint.empty() && !dynamic_cast<ui::ListView*>(control) && control->Parent())
    control = control->Parent();
  info.hintControl = control;
  info.cursorRect = control->ScreenRect();
  const RECT& c = info.cursorRect;
  const RECT& h = info.hintRect;
  const HintRect placed = PlaceHint(HintRect{c.left, c.top, c.right, c.bottom}, info.cursorPos.x, info.cursorPos.y,
                                    HintRect{h.left, h.top, h.right, h.bottom});
  info.hintRect = RECT{placed.left, placed.top, placed.right, placed.bottom};
}

}  // namespace suite

// In-place cell editors over list views.  Win32.
#include "cell_editor.h"

#include "list_view.h"
#include "up_down.h"

namespace ui {

// Lays an existing control over a list cell and turns its key, focus and mouse events into commit,
// discard and step callbacks. Show places and focuses the editor, and Close takes it down. Enter
// only moves the focus to the list: the editor's OnExit then calls Close(true), as it does for a
// click elsewhere. The handlers set here capture this, so they must not fire once the object is
// gone.
CellEditor::CellEditor(ListView* list, Control* editor, UpDown* upDown)
    : list_(list), editor_(editor), upDown_(upDown) {
  editor_->SetVisible(false);
  if (upDown_) {
    upDown_->SetVisible(false);
    upDown_->Detach();
    upDown_->OnClick = [this](UpDownButton button, int step) {
      if (open_ && OnStep) OnStep(button == UpDownButton::Up ? step : -step);
    };
    // A detached up-down gives the focus to its buddy, which it has none of
    // (the focus goes nowhere): that click must not close the editor.
    upDown_->OnMouseDown = [this](MouseButton, ShiftState, int, int) { pressingUpDown_ = open_; };
  }
  editor_->OnKeyDown = [this](WORD& key, ShiftState shift) {
    if (!open_ || (shift & (ssCtrl | ssAlt))) return;
    switch (key) {
      case VK_RETURN:
        key = 0;
        list_->SetFocus();  // the editor's exit commits
        break;
      case VK_ESCAPE:
        key = 0;
        Close(false);
        if (OnDiscard) OnDiscard();
        break;
      case VK_UP:
      case VK_DOWN:
        if (!upDown_) break;  // a tree moves its own selection
        if (OnStep) OnStep(key == VK_UP ? upDown_->Increment : -upDown_->Increment);
        key = 0;
        break;
      default:
        break;
    }
  };
  // Zeroing Enter or Escape in OnKeyDown does not stop the WM_CHAR that TranslateMessage queues
  // for the same key, so the character is dropped here too.
  editor_->OnKeyPress = [](char& key) {
    if (key == '\r' || key == '\n' || key == 27) key = 0;
  };
  editor_->OnExit = [this] {
    if (!open_ || closing_) return;
    // A click on the up-down leaves the edit open.
    HWND focus = GetFocus();
    if (upDown_ && (pressingUpDown_ || focus == upDown_->Handle())) {
      pressingUpDown_ = false;
      editor_->SetFocus();
      return;
    }
    Close(true);
  };
}

RECT CellEditor::PlaceFor(int item, int column, CellPlacement placement, int height) const {
  RECT cell = list_->CellRect(item, column);
  RECT client{};
  GetClientRect(list_->Handle(), &client);
  if (cell.right > client.right) cell.right = client.right;
  if (placement == CellPlacement::Below) {
    // With a client area from 0 to 200 and a height of 80, a cell ending at 100 puts the editor at
    // 100 to 180. One ending at 150 would need 230, so the editor goes to the top, 0 to 80.
    const int top = cell.bottom + height <= client.bottom ? cell.bottom : client.top;
    cell.top = top;
    cell.bottom = top + height;
  }
  MapWindowPoints(list_->Handle(), editor_->Parent() ? editor_->Parent()->Handle() : nullptr,
                  reinterpret_cast<POINT*>(&cell), 2);
  return cell;
}

bool CellEditor::Show(int item, int column, CellPlacement placement, int height) {
  if (item < 0 || item >= list_->Count() || column < 0 || column >= list_->ColumnCount()) return false;
  // An edit still open is dropped here, with neither OnCommit nor OnDiscard.
  if (open_) Close(false);
  // Scrolling has to come before PlaceFor, which reads where the cell is now.
  list_->MakeVisible(item);
  RECT place = PlaceFor(item, column, placement, height);
  int width = place.right - place.left;
  const int buttonWidth = upDown_ ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  if (upDown_) width -= buttonWidth;
  if (width < 20) width = 20;
  item_ = item;
  column_ = column;
  changed_ = false;
  editor_->SetBounds(Rect{place.left, place.top, width, place.bottom - place.top});
  SetWindowPos(editor_->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (upDown_) {
    upDown_->SetBounds(Rect{place.left + width, place.top, buttonWidth, place.bottom - place.top});
    SetWindowPos(upDown_->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    upDown_->SetVisible(true);
  }
  editor_->SetVisible(true);
  open_ = true;
  editor_->SetFocus();
  return true;
}

void CellEditor::Discard() {
  if (open_) Close(false);
  changed_ = false;
}

void CellEditor::Close(bool commit) {
  // Hiding the editor or moving the focus can fire OnExit again; with these flags set first it
  // returns at once instead of closing a second time.
  closing_ = true;
  open_ = false;
  pressingUpDown_ = false;
  const bool hadFocus = GetFocus() == editor_->Handle() || IsChild(editor_->Handle(), GetFocus());
  editor_->SetVisible(false);
  if (upDown_) upDown_->SetVisible(false);
  if (hadFocus) list_->SetFocus();
  closing_ = false;
  // The change flag is cleared only after OnCommit, so the handler can still read it through
  // Changed().
  if (commit && OnCommit) OnCommit();
  changed_ = false;
}

}  // namespace ui

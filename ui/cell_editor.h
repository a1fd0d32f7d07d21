// In-place editors over report list view cells: a control of the list's
// form (an edit, with a detached up-down beside it, or a tree view) placed
// over a cell or below it, focused, and taken down again.  Enter returns the
// focus to the list, which commits (the editor's exit); Escape discards;
// Up and Down step the up-down; the Enter and Escape characters are
// swallowed.  While an editor is open it reports whether it holds a change.
// Win32.
#pragma once

#include <functional>

#include "control.h"

namespace ui {

class ListView;
class UpDown;

// Over the cell (the editor takes the cell's rectangle; an up-down takes its
// width off the right), or below it with the given height (from the list's
// top when there is no room below).
enum class CellPlacement { Over, Below };

class CellEditor {
 public:
  // The editor and the up-down are controls of the list's parent, hidden
  // until shown; the up-down is detached and its clicks become OnStep.
  CellEditor(ListView* list, Control* editor, UpDown* upDown = nullptr);
  CellEditor(const CellEditor&) = delete;
  CellEditor& operator=(const CellEditor&) = delete;

  // Places the editor at the cell, shows and focuses it; the change flag is
  // cleared.  False when the row or column does not exist.
  bool Show(int item, int column, CellPlacement placement = CellPlacement::Over, int height = 0);
  // Takes the editor down without committing (what was typed is dropped).
  void Discard();
  bool IsOpen() const { return open_; }
  int Item() const { return item_; }
  int Column() const { return column_; }

  // Whether the edit holds a change (set by the owner's handlers, or by
  // MarkChanged; cleared by Show and Discard).
  bool Changed() const { return changed_; }
  void MarkChanged(bool changed = true) { changed_ = changed; }

  // The rectangle the editor would take, in the list's parent's coordinates.
  RECT PlaceFor(int item, int column, CellPlacement placement, int height) const;

  // The editor lost the focus while open (Enter, a click elsewhere): it is
  // hidden, then the handler commits when Changed().
  std::function<void()> OnCommit;
  // Escape: the editor is hidden, nothing is committed.
  std::function<void()> OnDiscard;
  // Up (+1) / Down (-1), from the keys or the up-down's buttons (its step).
  std::function<void(int step)> OnStep;

 private:
  void Close(bool commit);
  ListView* list_;
  Control* editor_;
  UpDown* upDown_;
  bool open_ = false;
  bool changed_ = false;
  bool closing_ = false;
  bool pressingUpDown_ = false;
  int item_ = -1, column_ = -1;
};

}  // namespace ui

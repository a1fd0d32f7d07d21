// The numeric edits the tool's dialogs share: a value typed in the user's
// measurement unit (or in whole numbers, or in the host's line-thickness
// unit), rounded to a whole unit, checked against its range and shown in red
// while it is not acceptable, with a detached up-down that steps it.  Win32.
#pragma once

#include <cstdint>
#include <functional>

#include "ui.h"

namespace suite::rehearsal {

enum class EditUnit {
  Whole,  // plain whole numbers (points, measures)
  User,   // EVPU typed in the user's unit (GetItemUser / SetItemUser)
  Efix,   // the host's line-thickness unit (GetItemEfix / SetItemEfix)
};

// Red text (clRed) or the normal window text colour.
void MarkEdit(ui::Edit* edit, bool valid);

struct NumberEdit {
  ui::Edit* edit = nullptr;
  ui::UpDown* upDown = nullptr;
  EditUnit unit = EditUnit::User;
  int32_t min = 0, max = 0;

  // The edit's value rounded (or truncated toward zero); false when the text
  // is no number in the unit.  The range is not checked.
  bool Read(int32_t* value, bool truncate = false) const;
  // Read and within the range.
  bool ReadInRange(int32_t* value, bool truncate = false) const;
  // The value as text in the unit (fires the edit's OnChange).
  void Write(int32_t value);
  // Red unless the text reads within the range; true when it does.
  bool Check();
  // An up-down click: the edit's value (or `fallback` when the text is no
  // number) moved by the step, kept in the range, written back.
  void Step(ui::UpDownButton button, int step, int32_t fallback);
  // Detaches the up-down (DetachUpDown) with its range and steps; its clicks
  // run Step with the value `fallback` gives.
  void DetachStepping(int step, int ctrlStep, std::function<int32_t()> fallback);
};

}  // namespace suite::rehearsal

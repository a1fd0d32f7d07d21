// The tool's dialogs' numeric edits and their stepping.  Win32.
#include "vxtools_rehearsaledits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rehearsal_placement.h"
#include "vxtools_helpers.h"

namespace suite::rehearsal {

namespace {

// The text as a number of the unit, not yet rounded.
bool ReadRaw(const NumberEdit& field, double* value) {
  if (!field.edit) return false;
  switch (field.unit) {
    case EditUnit::Whole: {
      int32_t whole = 0;
      if (!ParseWholeNumber(field.edit->Text(), INT32_MIN, INT32_MAX, &whole)) return false;
      *value = whole;
      return true;
    }
    case EditUnit::User: return ReadItemUser(field.edit, value);
    case EditUnit::Efix: {
      // The text is read as EVPU and scaled by 64, so an entry that reads as 1.5 EVPU gives 96.
      double evpu = 0;
      if (!ReadItemUser(field.edit, &evpu)) return false;
      *value = evpu * 64.0;
      return true;
    }
  }
  return false;
}

}  // namespace

void MarkEdit(ui::Edit* edit, bool valid) {
  if (!edit) return;
  ui::Font font = edit->GetFont();
  const COLORREF color = valid ? ui::clDefault : ui::clRed;
  // An unchanged colour ends here, so repeated checks cost no font change and no repaint.
  if (font.color == color) return;
  font.color = color;
  edit->SetFont(font);
  InvalidateRect(edit->Handle(), nullptr, TRUE);
}

bool NumberEdit::Read(int32_t* value, bool truncate) const {
  double raw = 0;
  if (!ReadRaw(*this, &raw)) return false;
  *value = truncate ? TruncateTyped(raw) : RoundTyped(raw);
  return true;
}

bool NumberEdit::ReadInRange(int32_t* value, bool truncate) const {
  int32_t v = 0;
  // Rounding comes before the range test, and on failure *value keeps what the caller had in it.
  if (!Read(&v, truncate) || v < min || v > max) return false;
  *value = v;
  return true;
}

void NumberEdit::Write(int32_t value) {
  if (!edit) return;
  switch (unit) {
    case EditUnit::Whole: edit->SetText(std::to_string(value)); break;
    case EditUnit::User: SetItemUser(edit, value); break;
    case EditUnit::Efix: SetItemEfix(edit, value); break;
  }
}

bool NumberEdit::Check() {
  int32_t value = 0;
  const bool valid = ReadInRange(&value);
  MarkEdit(edit, valid);
  return valid;
}

void NumberEdit::Step(ui::UpDownButton button, int step, int32_t fallback) {
  double value = fallback;
  // The result goes untested because value already holds the fallback; the Whole and Efix branches
  // overwrite it only after a successful read.
  ReadRaw(*this, &value);
  // The step is added to the unrounded number and clamped as a double, so it cannot overflow
  // int32_t; with step 1, 10.4 becomes 11.4 and is then rounded.
  value += button == ui::UpDownButton::Up ? step : -step;
  value = std::min<double>(std::max<double>(value, min), max);
  Write(RoundTyped(value));
}

void NumberEdit::DetachStepping(int step, int ctrlStep, std::function<int32_t()> fallback) {
  if (!upDown) return;
  upDown->SetRange(min, max);
  upDown->Increment = step;
  upDown->CtrlIncrement = ctrlStep;
  upDown->SetAssociate(edit);
  DetachUpDown(upDown);
  // The handler keeps this pointer, so the NumberEdit must stay at its address while the up-down
  // can fire. The fallback is asked for at each click, even when the text reads well.
  upDown->OnClick = [this, fallback](ui::UpDownButton button, int clicked) { Step(button, clicked, fallback()); };
}

}  // namespace suite::rehearsal

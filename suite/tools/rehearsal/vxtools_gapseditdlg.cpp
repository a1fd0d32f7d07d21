// The gap limits dialog and RunGapsDialog.  Win32.
#include "vxtools_gapseditdlg.h"

#include <string>

#include "rehearsal_placement.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

// Lets the user edit the two gap limits of the point-at marks and puts them into the general
// settings. RunGapsDialog fills the form through SetLimits, shows it modally and reads it back
// through Limits. The close query uses the same Limits check, so OK keeps the form open with a
// beep while either text is not a whole number in range, and Cancel closes it regardless. The
// settings are written after both numbers have been accepted.
TGapsEditDlg::TGapsEditDlg(HWND owner)
    : ui::Form(owner, "TGapsEditDlg", Tr("Point-at Settings"), ui::Rect{0, 0, 346, 150}, ui::BorderStyle::Dialog) {
  SetClientSize(340, 122);
  Position = ui::FormPosition::OwnerCenter;
  // The edit and up-down come in by reference, so a call of row also sets the member pointers that
  // SetLimits and Limits use.
  auto row = [this](const char* name, const char* caption, int top, ui::Edit*& edit, ui::UpDown*& upDown) {
    Add<ui::StaticText>(std::string(name) + "Label", ui::Rect{12, top + 3, 160, 17}, Tr(caption));
    edit = Add<ui::Edit>(std::string(name) + "Edit", ui::Rect{176, top, 56, 22});
    upDown = Add<ui::UpDown>(std::string(name) + "UpDown", ui::Rect{232, top, 16, 22}, kGapLimitMin, kGapLimitMax);
    upDown->SetAssociate(edit);
    Add<ui::StaticText>(std::string(name) + "Unit", ui::Rect{256, top + 3, 72, 17}, Tr("measures"));
  };
  row("Larger", "Point at gaps larger than", 12, LargerEdit, LargerUpDown);
  row("Smaller", "Point at gaps smaller than", 42, SmallerEdit, SmallerUpDown);
  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{340 - 8 - 75 - 8 - 75, 122 - 8 - 25, 75, 25}, Tr("OK"));
  OKBtn->ModalResult = ui::mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{340 - 8 - 75, 122 - 8 - 25, 75, 25}, Tr("Cancel"));
  CancelBtn->ModalResult = ui::mrCancel;
  CancelBtn->Cancel = true;
  OnCloseQuery = [this](bool& canClose) {
    int32_t larger = 0, smaller = 0;
    if (ModalResult() == ui::mrOk && !Limits(&larger, &smaller)) {
      MessageBeep(MB_OK);
      canClose = false;
    }
  };
}

void TGapsEditDlg::SetLimits(int32_t larger, int32_t smaller) {
  LargerUpDown->SetPosition(larger);
  SmallerUpDown->SetPosition(smaller);
  // std::to_string gives bare digits without group separators, the form Limits reads back.
  LargerEdit->SetText(std::to_string(larger));
  SmallerEdit->SetText(std::to_string(smaller));
}

// Use the results only when this returns true: the first number may already be written when the
// second one fails.
bool TGapsEditDlg::Limits(int32_t* larger, int32_t* smaller) const {
  return ParseWholeNumber(LargerEdit->Text(), kGapLimitMin, kGapLimitMax, larger) &&
         ParseWholeNumber(SmallerEdit->Text(), kGapLimitMin, kGapLimitMax, smaller);
}

bool RunGapsDialog(RehearsalWindow& window) {
  GeneralSettings& settings = window.Settings();
  int32_t larger = 0, smaller = 0;
  {
    WindowBusyScope busy(window.Form());
    TGapsEditDlg dialog(window.Form().Handle());
    dialog.SetLimits(settings.gapLargerThan, settings.gapLessThan);
    if (dialog.ShowModal() != ui::mrOk || !dialog.Limits(&larger, &smaller)) return false;
  }
  // Compared before the settings are overwritten. OK with unchanged numbers returns false, just
  // like Cancel. The narrowing below loses nothing, as the limits end at 1000.
  const bool changed = larger != settings.gapLargerThan || smaller != settings.gapLessThan;
  settings.gapLargerThan = static_cast<int16_t>(larger);
  settings.gapLessThan = static_cast<int16_t>(smaller);
  return changed;
}

}  // namespace suite::rehearsal

// The renumber dialog and RunRenumberDialog.  Win32.
#include "vxtools_rehrenumberdlg.h"

#include <algorithm>

#include "rehearsal_labels.h"
#include "rehearsal_placement.h"
#include "vxtools_helpers.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

// Lets the user choose the first label for a set of figures and then renumbers them.
// RunRenumberDialog picks the rows, runs the dialog, copies its answers out and calls
// RenumberRows. Inside the dialog start_ is derived from the edit's text by StartChanged, which
// also sets the range text and the OK button. SetStart and StartStep write only the text and rely
// on its change event to bring start_ up to date.
TRehRenumberDlg::TRehRenumberDlg(HWND owner, const Style& style, std::size_t count)
    : ui::Form(owner, "TRehRenumberDlg", Tr("Renumber sequence"), ui::Rect{0, 0, 326, 190}, ui::BorderStyle::Dialog),
      style_(style),
      count_(count) {
  SetClientSize(320, 162);
  Position = ui::FormPosition::OwnerCenter;
  Add<ui::StaticText>("StartLabel", ui::Rect{12, 15, 130, 17}, Tr("Start sequence with:"));
  StartEdit = Add<ui::Edit>("StartEdit", ui::Rect{146, 12, 70, 22});
  StartUpDown = Add<ui::UpDown>("StartUpDown", ui::Rect{216, 12, 16, 22}, 0, kMaxFigureIndex);
  Add<ui::StaticText>("RangeLabel", ui::Rect{12, 45, 130, 17}, Tr("Sequence range:"));
  RangeStatic = Add<ui::StaticText>("RangeStatic", ui::Rect{146, 45, 160, 17}, "?? - ??");
  RearrangeCheck = Add<ui::CheckBox>("RearrangeCheck", ui::Rect{12, 76, 296, 17},
                                     Tr("Rearrange based on assigned measure"));
  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{320 - 8 - 75 - 8 - 75, 162 - 8 - 25, 75, 25}, Tr("OK"));
  OKBtn->ModalResult = ui::mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{320 - 8 - 75, 162 - 8 - 25, 75, 25}, Tr("Cancel"));
  CancelBtn->ModalResult = ui::mrCancel;
  CancelBtn->Cancel = true;
  StartUpDown->SetAssociate(StartEdit);
  DetachUpDown(StartUpDown);
  StartUpDown->OnClick = [this](ui::UpDownButton button, int) { StartStep(button); };
  StartEdit->OnChange = [this] { StartChanged(); };
  // Replaces the placeholder range and sets the OK button for the still blank edit, before a
  // caller uses SetStart.
  StartChanged();
}

void TRehRenumberDlg::SetStart(int32_t index) {
  StartEdit->SetText(FigureLabel(index, style_.numberingStyle, style_.excludeJ != 0));
}

void TRehRenumberDlg::StartChanged() {
  // This call also stores the parsed start in start_, so it must come before the button is set
  // from it.
  RangeStatic->SetText(RenumberRangeText(StartEdit->Text(), count_, style_, &start_));
  OKBtn->SetEnabled(start_ >= 0);
}

void TRehRenumberDlg::StartStep(ui::UpDownButton button) {
  if (start_ < 0) {
    MessageBeep(MB_OK);
    return;
  }
  // Steps stop at both ends: Down at index 0 stays at 0, and Up at kMaxFigureIndex stays there.
  SetStart(std::min(std::max(start_ + (button == ui::UpDownButton::Up ? 1 : -1), 0), kMaxFigureIndex));
}

void RunRenumberDialog(RehearsalWindow& window, bool all) {
  const Style* style = window.ActiveStyle();
  if (!style) return;
  FigureList& list = window.Figures();
  const RowSet rows = all ? AllRows(list) : window.SelectedRows();
  // Returning here also means SmallestIndex below gets at least one row.
  if (rows.empty()) return;
  GeneralSettings& settings = window.Settings();
  int32_t start = 0;
  bool rearrange = false;
  {
    WindowBusyScope busy(window.Form());
    TRehRenumberDlg dialog(window.Form().Handle(), *style, rows.size());
    dialog.SetStart(SmallestIndex(list, rows));
    dialog.RearrangeCheck->SetChecked(settings.renumberRearrange != 0);
    // The start is tested again besides the disabled OK button, so a negative index cannot reach
    // RenumberRows.
    if (dialog.ShowModal() != ui::mrOk || dialog.Start() < 0) return;
    start = dialog.Start();
    rearrange = dialog.RearrangeCheck->Checked();
    // Stored only after OK; cancelling leaves the remembered choice as it was.
    settings.renumberRearrange = rearrange ? 1 : 0;
  }
  // Runs after the block, when the dialog is gone and the window's collapse setting is restored.
  const CommandResult result = RenumberRows(list, rows, start, rearrange, *style);
  window.ReloadFigures();
  window.ReportCommandResult(result, Tr(kUndoRenumber));
}

}  // namespace suite::rehearsal

// The properties dialog and RunPropertiesDialog.  Win32.
#include "vxtools_rehpropertiesdlg.h"

#include <algorithm>

#include "rehearsal_labels.h"
#include "vxtools_helpers.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {
// Edits the measure, label, two positions and staff assignment of rehearsal figures, either for
// the selected rows or for one new figure. RunPropertiesDialog collects the values to show, passes
// them to Load, runs the dialog modally, takes the answer from Entered and hands it to the figure
// commands. An empty field means "no value": properties mode accepts it and create mode refuses it
// on OK. FormCloseQuery checks the fields before an OK is let through, so Entered then meets only
// blank or valid ones. Labels are written and parsed under the style given to the constructor,
// which must outlive the dialog because only a reference is kept.
bool Empty(const ui::Edit* edit) { return edit->Text().find_first_not_of(' ') == std::string::npos; }
}  // namespace

TRehPropertiesDlg::TRehPropertiesDlg(HWND owner, RehearsalDocument& document, const Style& style,
                                     const GeneralSettings& settings, bool createNew)
    : ui::Form(owner, "TRehPropertiesDlg",
               createNew ? Tr("Create New Rehearsal Figure") : Tr("Rehearsal Figure Properties"),
               ui::Rect{0, 0, 366, 330}, ui::BorderStyle::Dialog),
      document_(document),
      style_(style),
      settings_(settings),
      createNew_(createNew) {
  SetClientSize(360, 302);
  Position = ui::FormPosition::OwnerCenter;
  Add<ui::StaticText>("MeasureLabel", ui::Rect{12, 15, 120, 17}, Tr("&Measure:"));
  MeasureEdit = Add<ui::Edit>("MeasureEdit", ui::Rect{136, 12, 70, 22});
  // The upper limit is at least 1, so a document without measures does not give a range that runs
  // backwards.
  MeasureUpDown = Add<ui::UpDown>("MeasureUpDown", ui::Rect{206, 12, 16, 22}, 1, std::max(1, document.measureCount()));
  Add<ui::StaticText>("FigureLabel", ui::Rect{12, 43, 120, 17}, Tr("&Figure:"));
  FigureEdit = Add<ui::Edit>("FigureEdit", ui::Rect{136, 40, 70, 22});
  FigureUpDown = Add<ui::UpDown>("FigureUpDown", ui::Rect{206, 40, 16, 22}, 0, kMaxFigureIndex);
  Add<ui::StaticText>("HorizontalLabel", ui::Rect{12, 71, 120, 17}, Tr("&Horizontal position:"));
  HorizontalEdit = Add<ui::Edit>("HorizontalEdit", ui::Rect{136, 68, 70, 22});
  HorizontalUpDown = Add<ui::UpDown>("HorizontalUpDown", ui::Rect{206, 68, 16, 22}, kPositionMin, kPositionMax);
  Add<ui::StaticText>("VerticalLabel", ui::Rect{12, 99, 120, 17}, Tr("&Vertical position:"));
  VerticalEdit = Add<ui::Edit>("VerticalEdit", ui::Rect{136, 96, 70, 22});
  VerticalUpDown = Add<ui::UpDown>("VerticalUpDown", ui::Rect{206, 96, 16, 22}, kPositionMin, kPositionMax);
  Add<ui::StaticText>("AssignLabel", ui::Rect{12, 128, 120, 17}, Tr("Assign to:"));
  AssignTree = Add<ui::TreeView>("AssignTree", ui::Rect{136, 126, 212, 130});
  // Buttons are placed from the right and bottom edges of the 360 by 302 client area: OK at left
  // 194, Cancel at left 277, both at top 269.
  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{360 - 8 - 75 - 8 - 75, 302 - 8 - 25, 75, 25}, Tr("OK"));
  OKBtn->ModalResult = ui::mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{360 - 8 - 75, 302 - 8 - 25, 75, 25}, Tr("Cancel"));
  CancelBtn->ModalResult = ui::mrCancel;
  CancelBtn->Cancel = true;

  horizontal_ = NumberEdit{HorizontalEdit, HorizontalUpDown, EditUnit::User, kPositionMin, kPositionMax};
  vertical_ = NumberEdit{VerticalEdit, VerticalUpDown, EditUnit::User, kPositionMin, kPositionMax};
  horizontal_.DetachStepping(kPositionStep, kPositionCtrlStep, [] { return 0; });
  vertical_.DetachStepping(kPositionStep, kPositionCtrlStep, [] { return 0; });
  // The handler copies the pointer, which refers to a member of this dialog and so stays valid
  // after the loop. Capturing the loop variable by reference would leave it dangling.
  for (NumberEdit* field : {&horizontal_, &vertical_})
    field->edit->OnChange = [field] {
      // Blank text is marked as acceptable while typing, even for a new figure; only OK refuses it
      // there.
      if (Empty(field->edit)) {
        MarkEdit(field->edit, true);
      } else {
        field->Check();
      }
    };
  MeasureUpDown->SetAssociate(MeasureEdit);
  DetachUpDown(MeasureUpDown);
  // The arrows go through MeasureStep because the edit holds the document's own measure text,
  // which has to be converted both ways around a step.
  MeasureUpDown->OnClick = [this](ui::UpDownButton button, int) { MeasureStep(button); };
  FigureUpDown->SetAssociate(FigureEdit);
  DetachUpDown(FigureUpDown);
  FigureUpDown->OnClick = [this](ui::UpDownButton button, int) { FigureStep(button); };
  MeasureEdit->OnChange = [this] { MarkEdit(MeasureEdit, Empty(MeasureEdit) || MeasureValid(nullptr)); };
  FigureEdit->OnChange = [this] { MarkEdit(FigureEdit, Empty(FigureEdit) || FigureValid(nullptr)); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void TRehPropertiesDlg::Load(const FigureProperties& shown) {
  MeasureEdit->SetText(shown.measure ? document_.measureText(*shown.measure) : std::string());
  FigureEdit->SetText(shown.figureIndex ? FigureLabel(*shown.figureIndex, style_.numberingStyle, style_.excludeJ != 0)
                                        : std::string());
  if (shown.horizontal) horizontal_.Write(*shown.horizontal); else HorizontalEdit->SetText("");
  if (shown.vertical) vertical_.Write(*shown.vertical); else VerticalEdit->SetText("");
  FillAssignmentTree(AssignTree, document_, settings_, shown.assignment ? &*shown.assignment : nullptr);
}

// A field that is blank or fails its check stays unset in the result. One variable can serve three
// fields because each value is copied out before the next read.
FigureProperties TRehPropertiesDlg::Entered() const {
  FigureProperties entered;
  int16_t measure = 0;
  int32_t value = 0;
  if (!Empty(MeasureEdit) && MeasureValid(&measure)) entered.measure = measure;
  if (!Empty(FigureEdit) && FigureValid(&value)) entered.figureIndex = value;
  if (!Empty(HorizontalEdit) && horizontal_.ReadInRange(&value, true)) entered.horizontal = value;
  if (!Empty(VerticalEdit) && vertical_.ReadInRange(&value, true)) entered.vertical = value;
  StaffAssignment assignment;
  if (SelectedAssignment(AssignTree, &assignment)) entered.assignment = assignment;
  return entered;
}

// The range is tested on the int before the cast to int16_t. With 120 measures, 120 passes while 0
// and 121 are refused. A null pointer asks for the check alone.
bool TRehPropertiesDlg::MeasureValid(int16_t* measure) const {
  const int m = document_.stringToMeasure(MeasureEdit->Text());
  if (m < 1 || m > document_.measureCount()) return false;
  if (measure) *measure = static_cast<int16_t>(m);
  return true;
}

bool TRehPropertiesDlg::FigureValid(int32_t* index) const {
  const int32_t i = FigureIndex(FigureEdit->Text(), style_.numberingStyle, style_.excludeJ != 0);
  if (i < 0 || i > kMaxFigureIndex) return false;
  if (index) *index = i;
  return true;
}

// Text that is no valid measure steps to 1 whichever arrow was pressed. Otherwise the result is
// held within the document: Down at measure 1 stays at 1.
void TRehPropertiesDlg::MeasureStep(ui::UpDownButton button) {
  int16_t measure = 0;
  int m = MeasureValid(&measure) ? measure + (button == ui::UpDownButton::Up ? 1 : -1) : 1;
  m = std::min(std::max(m, 1), std::max(1, document_.measureCount()));
  MeasureEdit->SetText(document_.measureText(m));
}

void TRehPropertiesDlg::FigureStep(ui::UpDownButton button) {
  int32_t index = 0;
  // Unlike the measure, an invalid label has no fallback: the text is left as typed.
  if (!FigureValid(&index)) {
    MessageBeep(MB_OK);
    return;
  }
  index = std::min(std::max(index + (button == ui::UpDownButton::Up ? 1 : -1), 0), kMaxFigureIndex);
  FigureEdit->SetText(FigureLabel(index, style_.numberingStyle, style_.excludeJ != 0));
}

// Sends the user back to the offending field. The text is selected only when the control is an
// edit; the assignment tree just gets the focus.
void TRehPropertiesDlg::Refuse(ui::Control* field, bool& canClose) {
  MessageBeep(MB_OK);
  field->SetFocus();
  if (auto* edit = dynamic_cast<ui::Edit*>(field)) edit->SelectAll();
  canClose = false;
}

void TRehPropertiesDlg::FormCloseQuery(bool& canClose) {
  // Cancel must work with bad text in the fields, so only OK is checked. The checks below stop at
  // the first failure, leaving one field focused.
  if (ModalResult() != ui::mrOk) return;
  int32_t value = 0;
  // A new figure needs every field; properties check the fields filled in.
  if (createNew_ ? !MeasureValid(nullptr) : !Empty(MeasureEdit) && !MeasureValid(nullptr))
    return Refuse(MeasureEdit, canClose);
  if (createNew_ ? !FigureValid(nullptr) : !Empty(FigureEdit) && !FigureValid(nullptr))
    return Refuse(FigureEdit, canClose);
  for (NumberEdit* field : {&horizontal_, &vertical_})
    if ((createNew_ || !Empty(field->edit)) && !field->ReadInRange(&value, true)) return Refuse(field->edit, canClose);
  StaffAssignment assignment;
  const bool assigned = SelectedAssignment(AssignTree, &assignment);
  // With nothing selected, properties mode goes on and leaves the assignment unset. A selected
  // branch caption is refused in both modes, since it names no staff or list.
  if (createNew_ ? !assigned : AssignTree->Selected() && !assigned) return Refuse(AssignTree, canClose);
}

void RunPropertiesDialog(RehearsalWindow& window, bool createNew) {
  const Style* style = window.ActiveStyle();
  if (!style) return;
  const RowSet rows = window.SelectedRows();
  if (!createNew && rows.empty()) return;
  FigureList& list = window.Figures();
  // These values are kept until after the dialog, where ChangedProperties needs them beside the
  // entered ones.
  const FigureProperties shown = createNew ? NewFigureProperties(list, rows, *style) : CommonProperties(list, rows);
  FigureProperties entered;
  {
    // Declared before the dialog, so it is destroyed after it: the collapse setting comes back
    // once the dialog is gone, on the early return as well.
    WindowBusyScope busy(window.Form());
    TRehPropertiesDlg dialog(window.Form().Handle(), window.Document(), *style, window.Settings(), createNew);
    dialog.Load(shown);
    const int result = dialog.ShowModal();
    // Runs before the result is tested, so the branch expansion is remembered after Cancel too. It
    // needs the tree, so it cannot move below the block.
    StoreAssignmentTreeExpansion(dialog.AssignTree, &window.Settings());
    if (result != ui::mrOk) return;
    entered = dialog.Entered();
  }
  const CommandResult result = createNew ? CreateNewFigure(list, entered, *style)
                                         : SetProperties(list, rows, ChangedProperties(shown, entered), *style);
  // A run that changed nothing but had failures still goes on to the report.
  if (result.outcome == CommandOutcome::NothingChanged && result.failed == 0) return;
  // The command has to come before this, because `rows` refers to the list as it stood before the
  // reload. Only a new figure passes its measure; 0 asks for no particular row.
  window.ReloadFigures(createNew && entered.measure ? *entered.measure : 0);
  window.ReportCommandResult(result, Tr(createNew ? kUndoCreateNew : kUndoProperties));
}

}  // namespace suite::rehearsal

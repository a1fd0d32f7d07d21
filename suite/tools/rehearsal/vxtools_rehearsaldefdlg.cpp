// The style definition dialog and EditStyle.  Win32.
#include "vxtools_rehearsaldefdlg.h"

#include <climits>

#include "rehearsal_labels.h"
#include "vxtools_sharedframe.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {

// Edits a figure style in a modal dialog with four pages. EditStyle loads the style into the
// controls, shows the form and stores everything back on OK. Check boxes, lists and the radio
// group hold their own values, while the eight numeric fields keep their last accepted number in
// values_, apart from the text being typed. Typed text reaches values_ through EditChanged and
// SetNumber, which refuse numbers out of range. Load has to run before the form is shown, because
// SetNumber writes to the edits only while the window is hidden.
constexpr int32_t kUnset = INT32_MIN;  // no value yet: the first setter call always writes
constexpr int kLineThicknessStep = 4;

// The position in this list is the number stored as the style's enclosureShape, 0 for None up to 8
// for Octagon, so the order must not change.
const char* const kShapes[] = {"None",    "Rectangle", "Ellipse", "Triangle", "Diamond",
                               "Pentagon", "Hexagon",   "Septagon", "Octagon"};
// Has to equal the length of kShapes; SetShape and Shape clamp with it.
constexpr int kShapeCount = 9;
// As with the shapes, the position is the stored value, here enclosureOption.
const char* const kOptions[] = {"None", "Enforce Minimum Width", "Match Height and Width"};
constexpr int kOptionCount = 3;

// Caption i belongs to numbering style i, which lets the radio group's index serve directly as the
// style number.
std::vector<std::string> NumberingCaptions() {
  std::vector<std::string> captions;
  for (int i = 0; i < kNumberingStyleCount; ++i) captions.push_back(Tr(NumberingStyleCaption(i)));
  return captions;
}

}  // namespace

TRehearsalDefDlg::TRehearsalDefDlg(HWND owner)
    : ui::Form(owner, "TRehearsalDefDlg", Tr("Rehearsal Figure Style Definition"), ui::Rect{0, 0, 430, 390},
               ui::BorderStyle::Dialog) {
  SetClientSize(424, 362);
  Position = ui::FormPosition::OwnerCenter;
  // SetNumber skips a value equal to the stored one. Starting from 0 would make it skip a loaded 0
  // and leave that edit unfilled.
  for (int32_t& value : values_) value = kUnset;
  PageControl = Add<ui::PageControl>("PageControl", ui::Rect{8, 8, 408, 308});
  // The shared frame's tab glyphs where one fits: a list for the numbering
  // styles, text for the font; the enclosure and position sheets have none.
  PageControl->SetImages(&SharedFrame().TabImageList);
  NumberingSheet = PageControl->AddPage("NumberingSheet", Tr("Numbering"), tab::kList);
  FontSheet = PageControl->AddPage("FontSheet", Tr("Font"), tab::kText);
  EnclosureSheet = PageControl->AddPage("EnclosureSheet", Tr("Enclosure"));
  PositionSheet = PageControl->AddPage("PositionSheet", Tr("Position"));

  // "Numbering"
  NumberingGroup = NumberingSheet->Add<ui::RadioGroup>("NumberingGroup", ui::Rect{8, 8, 384, 200}, Tr("Style"),
                                                       NumberingCaptions());
  IncludeJCheck = NumberingSheet->Add<ui::CheckBox>("IncludeJCheck", ui::Rect{12, 218, 300, 17},
                                                    Tr("Include the letter 'J'"));
  BreakRestCheck = NumberingSheet->Add<ui::CheckBox>("BreakRestCheck", ui::Rect{12, 242, 300, 17},
                                                     Tr("Break multimeasure rest"));

  // "Font"
  FontButton = FontSheet->Add<ui::Button>("FontButton", ui::Rect{12, 12, 250, 26}, "");
  FontSheet->Add<ui::StaticText>("FontSizeLabel", ui::Rect{12, 52, 90, 17}, Tr("Font Size"));
  FontSizeEdit = FontSheet->Add<ui::Edit>("FontSizeEdit", ui::Rect{104, 49, 50, 22});
  // The up-down ranges given here and below appear again in the setups table, so a changed limit
  // has to be changed in both places.
  FontSizeUpDown = FontSheet->Add<ui::UpDown>("FontSizeUpDown", ui::Rect{154, 49, 16, 22}, 6, 100);
  AbsoluteSizeCheck = FontSheet->Add<ui::CheckBox>("AbsoluteSizeCheck", ui::Rect{12, 80, 250, 17},
                                                   Tr("Absolute font size"));
  AttributesGroup = FontSheet->Add<ui::GroupBox>("AttributesGroup", ui::Rect{12, 108, 380, 92}, Tr("Style attributes"));
  BoldCheck = AttributesGroup->Add<ui::CheckBox>("BoldCheck", ui::Rect{12, 20, 160, 17}, Tr("Bold"));
  ItalicCheck = AttributesGroup->Add<ui::CheckBox>("ItalicCheck", ui::Rect{12, 42, 160, 17}, Tr("Italic"));
  UnderlineCheck = AttributesGroup->Add<ui::CheckBox>("UnderlineCheck", ui::Rect{12, 64, 160, 17}, Tr("Underline"));
  OutlineCheck = AttributesGroup->Add<ui::CheckBox>("OutlineCheck", ui::Rect{190, 20, 160, 17}, Tr("(Outline)"));
  ShadowCheck = AttributesGroup->Add<ui::CheckBox>("ShadowCheck", ui::Rect{190, 42, 160, 17}, Tr("(Shadow)"));
  StrikeoutCheck = AttributesGroup->Add<ui::CheckBox>("StrikeoutCheck", ui::Rect{190, 64, 160, 17}, Tr("Strikeout"));

  // "Enclosure"
  UseEnclosureCheck = EnclosureSheet->Add<ui::CheckBox>("UseEnclosureCheck", ui::Rect{12, 10, 250, 17},
                                                        Tr("Use enclosure"));
  EnclosureSheet->Add<ui::StaticText>("ShapeLabel", ui::Rect{12, 40, 80, 17}, Tr("Shape"));
  ShapeCombo = EnclosureSheet->Add<ui::ComboBox>("ShapeCombo", ui::Rect{100, 37, 150, 200});
  for (const char* shape : kShapes) ShapeCombo->AddItem(Tr(shape));
  OpaqueCheck = EnclosureSheet->Add<ui::CheckBox>("OpaqueCheck", ui::Rect{270, 39, 120, 17}, Tr("Opaque"));
  EnclosureSheet->Add<ui::StaticText>("LineThicknessLabel", ui::Rect{12, 72, 90, 17}, Tr("Line Thickness:"));
  LineThicknessEdit = EnclosureSheet->Add<ui::Edit>("LineThicknessEdit", ui::Rect{104, 69, 60, 22});
  LineThicknessUpDown = EnclosureSheet->Add<ui::UpDown>("LineThicknessUpDown", ui::Rect{164, 69, 16, 22}, 0, 5000);
  SizeGroup = EnclosureSheet->Add<ui::GroupBox>("SizeGroup", ui::Rect{12, 100, 380, 84}, Tr("Size/Position"));
  // Adds a caption, edit and up-down to the size group and sets the two member pointers through
  // the references. The lower limit is 0 for the whole group.
  auto sizeRow = [this](const char* name, const char* caption, int left, int top, ui::Edit*& edit,
                        ui::UpDown*& upDown, int max) {
    SizeGroup->Add<ui::StaticText>(std::string(name) + "Label", ui::Rect{left, top + 3, 70, 17}, Tr(caption));
    edit = SizeGroup->Add<ui::Edit>(std::string(name) + "Edit", ui::Rect{left + 72, top, 60, 22});
    upDown = SizeGroup->Add<ui::UpDown>(std::string(name) + "UpDown", ui::Rect{left + 132, top, 16, 22}, 0, max);
  };
  sizeRow("Width", "Width:", 12, 20, WidthEdit, WidthUpDown, 500);
  sizeRow("Height", "Height:", 12, 50, HeightEdit, HeightUpDown, 500);
  sizeRow("CenterH", "Center H:", 196, 20, CenterHEdit, CenterHUpDown, 200);
  sizeRow("CenterV", "Center V:", 196, 50, CenterVEdit, CenterVUpDown, 200);
  EnclosureSheet->Add<ui::StaticText>("OptionsLabel", ui::Rect{12, 198, 80, 17}, Tr("Options"));
  OptionsCombo = EnclosureSheet->Add<ui::ComboBox>("OptionsCombo", ui::Rect{100, 195, 200, 200});
  for (const char* option : kOptions) OptionsCombo->AddItem(Tr(option));
  FixedSizeCheck = EnclosureSheet->Add<ui::CheckBox>("FixedSizeCheck", ui::Rect{12, 228, 250, 17},
                                                     Tr("Fixed Enclosure Size"));

  // "Position"
  PositionSheet->Add<ui::StaticText>(
      "PositionNote", ui::Rect{12, 10, 380, 44},
      Tr("(Settings on this page are only used when new figures are created and these parameters are not used "
         "when the Figure List is filtered.)"));
  PositionSheet->Add<ui::StaticText>("DefaultHLabel", ui::Rect{12, 68, 170, 17}, Tr("Default horizontal position:"));
  DefaultHEdit = PositionSheet->Add<ui::Edit>("DefaultHEdit", ui::Rect{190, 65, 70, 22});
  DefaultHUpDown = PositionSheet->Add<ui::UpDown>("DefaultHUpDown", ui::Rect{260, 65, 16, 22}, -5000, 5000);
  PositionSheet->Add<ui::StaticText>("DefaultVLabel", ui::Rect{12, 98, 170, 17}, Tr("Default vertical position:"));
  DefaultVEdit = PositionSheet->Add<ui::Edit>("DefaultVEdit", ui::Rect{190, 95, 70, 22});
  DefaultVUpDown = PositionSheet->Add<ui::UpDown>("DefaultVUpDown", ui::Rect{260, 95, 16, 22}, -5000, 5000);
  IndividualCheck = PositionSheet->Add<ui::CheckBox>("IndividualCheck", ui::Rect{12, 130, 300, 17},
                                                     Tr("Allow individual positioning"));

  // The numbers repeat the client size set above, by which the buttons are placed; change them
  // together.
  AddOkCancel(this, 424, 362, OKBtn, CancelBtn);

  // The numeric fields: unit, range, up-down step.
  struct FieldSetup {
    Field field;
    ui::Edit* edit;
    ui::UpDown* upDown;
    // Decides how the edit's text is converted to and from the stored integer.
    EditUnit unit;
    // Limits of the stored value, not of the number as typed in the field's unit.
    int32_t min, max;
    int step;
  } const setups[] = {
      {kFontSize, FontSizeEdit, FontSizeUpDown, EditUnit::Whole, 6, 100, 1},
      {kLineThickness, LineThicknessEdit, LineThicknessUpDown, EditUnit::Efix, 0, 5000, kLineThicknessStep},
      {kWidth, WidthEdit, WidthUpDown, EditUnit::User, 0, 500, 1},
      {kHeight, HeightEdit, HeightUpDown, EditUnit::User, 0, 500, 1},
      {kCenterH, CenterHEdit, CenterHUpDown, EditUnit::User, 0, 200, 1},
      {kCenterV, CenterVEdit, CenterVUpDown, EditUnit::User, 0, 200, 1},
      {kDefaultH, DefaultHEdit, DefaultHUpDown, EditUnit::User, -5000, 5000, 1},
      {kDefaultV, DefaultVEdit, DefaultVUpDown, EditUnit::User, -5000, 5000, 1},
  };
  // Copies the table into fields_ by field number, so the order of the rows does not matter.
  for (const FieldSetup& measureRecord : setups) {
    NumberEdit& f = fields_[measureRecord.field];
    f.edit = measureRecord.edit;
    f.upDown = measureRecord.upDown;
    f.unit = measureRecord.unit;
    f.min = measureRecord.min;
    f.max = measureRecord.max;
    // A copy for the lambdas to capture by value: they run long after the table, a local of this
    // constructor, is gone.
    const Field field = measureRecord.field;
    // Stepping takes its current number from Value, the last accepted one, so a half-typed or
    // refused text does not become the base of a step.
    f.DetachStepping(measureRecord.step, measureRecord.step, [this, field] { return Value(field); });
    measureRecord.edit->OnChange = [this, field] { EditChanged(field); };
  }

  NumberingGroup->OnClick = [this] { NumberingChanged(); };
  // The click goes through the same setter that Load uses, so the other controls on the page
  // follow in both cases.
  UseEnclosureCheck->OnClick = [this] { SetUseEnclosure(UseEnclosureCheck->Checked()); };
  FontButton->OnClick = [this] { FontButtonClick(); };
  PageControl->SetActivePage(NumberingSheet);
}

// Goes through the setters, so range checks and dependent controls apply to loaded values as well.
// The enclosure values are loaded even when the enclosure is off, ready for the user to switch it
// on.
void TRehearsalDefDlg::Load(const ZLSTRUCT_REHEARSALNUM_STYLE& s) {
  SetNumberingStyle(s.numberingStyle);
  SetExcludeJ(s.excludeJ != 0);
  SetBreakMultimeasureRest(s.breakMultimeasureRest != 0);
  SetIndividualPositioning(s.allowIndividualPositioning != 0);
  SetFontName(s.fontName);
  SetFontSize(s.fontSize);
  SetBold(s.bold != 0);
  SetItalic(s.italic != 0);
  SetUnderline(s.underline != 0);
  SetOutline(s.outline != 0);
  SetShadow(s.shadow != 0);
  SetStrikeout(s.strikeout != 0);
  SetAbsoluteFontSize(s.absoluteFontSize != 0);
  SetUseEnclosure(s.useEnclosure != 0);
  SetShape(s.enclosureShape);
  SetLineThickness(s.enclosureLineThickness);
  SetOpaque(s.opaqueEnclosure != 0);
  SetEnclosureWidth(s.enclosureWidth);
  SetEnclosureHeight(s.enclosureHeight);
  SetCenterH(s.enclosureCenterH);
  SetCenterV(s.enclosureCenterV);
  SetEnclosureOption(s.enclosureOption);
  SetFixedEnclosureSize(s.fixedEnclosureSize != 0);
  SetDefaultHorizontal(s.defaultHorizontal);
  SetDefaultVertical(s.defaultVertical);
}

// Writes the enclosure and position values whether or not they are in use, so switching the
// enclosure off does not lose its shape and sizes. Numbers come from the accepted values, not from
// the edit texts.
void TRehearsalDefDlg::Store(ZLSTRUCT_REHEARSALNUM_STYLE* s) const {
  s->numberingStyle = static_cast<int16_t>(NumberingStyle());
  s->excludeJ = ExcludeJ();
  s->breakMultimeasureRest = BreakMultimeasureRest();
  s->allowIndividualPositioning = IndividualPositioning();
  s->fontName = FontName();
  s->fontSize = static_cast<int16_t>(FontSize());
  s->bold = Bold();
  s->italic = Italic();
  s->underline = Underline();
  s->outline = Outline();
  s->shadow = Shadow();
  s->strikeout = Strikeout();
  s->absoluteFontSize = AbsoluteFontSize();
  s->useEnclosure = UseEnclosure();
  s->enclosureShape = static_cast<int16_t>(Shape());
  s->enclosureLineThickness = LineThickness();
  s->opaqueEnclosure = Opaque();
  s->enclosureWidth = EnclosureWidth();
  s->enclosureHeight = EnclosureHeight();
  s->enclosureCenterH = CenterH();
  s->enclosureCenterV = CenterV();
  s->enclosureOption = static_cast<int16_t>(EnclosureOption());
  s->fixedEnclosureSize = FixedEnclosureSize();
  s->defaultHorizontal = DefaultHorizontal();
  s->defaultVertical = DefaultVertical();
}

// ---- Setters ------------------------------------------------------------------

void TRehearsalDefDlg::SetNumberingStyle(int style) {
  // An unknown style number leaves the selection alone. The 'J' box is updated either way, to
  // match whatever is selected.
  if (style >= 0 && style < kNumberingStyleCount) NumberingGroup->SetItemIndex(style);
  NumberingChanged();
}
// The style stores the exclusion but the box offers the inclusion, so the value is inverted here
// and back again in ExcludeJ.
void TRehearsalDefDlg::SetExcludeJ(bool excludeJ) { IncludeJCheck->SetChecked(!excludeJ); }
void TRehearsalDefDlg::SetBreakMultimeasureRest(bool breakRest) { BreakRestCheck->SetChecked(breakRest); }
void TRehearsalDefDlg::SetIndividualPositioning(bool allow) { IndividualCheck->SetChecked(allow); }
void TRehearsalDefDlg::SetFontName(const std::string& name) {
  // Kept apart from the button caption because the font dialog starts from this name.
  fontName_ = name;
  FontButton->SetText(name);
}
bool TRehearsalDefDlg::SetFontSize(int32_t size) { return SetNumber(kFontSize, size); }
void TRehearsalDefDlg::SetBold(bool on) { BoldCheck->SetChecked(on); }
void TRehearsalDefDlg::SetItalic(bool on) { ItalicCheck->SetChecked(on); }
void TRehearsalDefDlg::SetUnderline(bool on) { UnderlineCheck->SetChecked(on); }
void TRehearsalDefDlg::SetOutline(bool on) { OutlineCheck->SetChecked(on); }
void TRehearsalDefDlg::SetShadow(bool on) { ShadowCheck->SetChecked(on); }
void TRehearsalDefDlg::SetStrikeout(bool on) { StrikeoutCheck->SetChecked(on); }
void TRehearsalDefDlg::SetAbsoluteFontSize(bool on) { AbsoluteSizeCheck->SetChecked(on); }
// The check box itself is spared when the page is disabled; otherwise the user could not click it
// to bring the other controls back.
void TRehearsalDefDlg::SetUseEnclosure(bool use) {
  // The comparison also ends the recursion: the call made by the click finds the box already in
  // the wanted state and goes straight to the children.
  if (UseEnclosureCheck->Checked() != use) UseEnclosureCheck->SetChecked(use);  // its click comes back here
  // The other controls follow, their values kept.
  for (const auto& child : EnclosureSheet->Children())
    if (child.get() != UseEnclosureCheck) child->SetEnabled(use);
}
void TRehearsalDefDlg::SetShape(int shape) {
  // Clamps to the nearest end of the list: -1 becomes 0 and 12 becomes 8.
  ShapeCombo->SetItemIndex(shape < 0 ? 0 : shape >= kShapeCount ? kShapeCount - 1 : shape);
}
bool TRehearsalDefDlg::SetLineThickness(int32_t efix) { return SetNumber(kLineThickness, efix); }
void TRehearsalDefDlg::SetOpaque(bool opaque) { OpaqueCheck->SetChecked(opaque); }
bool TRehearsalDefDlg::SetEnclosureWidth(int32_t evpu) { return SetNumber(kWidth, evpu); }
bool TRehearsalDefDlg::SetEnclosureHeight(int32_t evpu) { return SetNumber(kHeight, evpu); }
bool TRehearsalDefDlg::SetCenterH(int32_t evpu) { return SetNumber(kCenterH, evpu); }
bool TRehearsalDefDlg::SetCenterV(int32_t evpu) { return SetNumber(kCenterV, evpu); }
void TRehearsalDefDlg::SetEnclosureOption(int option) {
  // Unlike the shape, a number past the end falls back to the first entry: 7 becomes 0, not 2.
  OptionsCombo->SetItemIndex(option < 0 || option >= kOptionCount ? 0 : option);
}
void TRehearsalDefDlg::SetFixedEnclosureSize(bool fixed) { FixedSizeCheck->SetChecked(fixed); }
bool TRehearsalDefDlg::SetDefaultHorizontal(int32_t evpu) { return SetNumber(kDefaultH, evpu); }
bool TRehearsalDefDlg::SetDefaultVertical(int32_t evpu) { return SetNumber(kDefaultV, evpu); }

// Returns true only when the stored value changed; an equal value and one out of range both give
// false and leave everything as it was.
bool TRehearsalDefDlg::SetNumber(Field field, int32_t value) {
  NumberEdit& f = fields_[field];
  if (value == values_[field] || value < f.min || value > f.max) return false;
  values_[field] = value;
  // On a visible form the change usually comes from the user's typing, and writing back would
  // replace the text under the caret. Code that must update a visible edit calls Write itself, as
  // FontButtonClick does.
  if (!IsWindowVisible(Handle())) f.Write(value);
  return true;
}

// Turns the marker for "no value yet" into 0, so that INT32_MIN does not reach the stepping.
int32_t TRehearsalDefDlg::Value(Field field) const { return values_[field] == kUnset ? 0 : values_[field]; }

// ---- Getters ------------------------------------------------------------------

int TRehearsalDefDlg::NumberingStyle() const {
  const int index = NumberingGroup->ItemIndex();
  // No selection counts as plain numbers, which also keeps the 'J' box disabled in
  // NumberingChanged.
  return index < 0 ? kNumbersStyle : index;
}
bool TRehearsalDefDlg::ExcludeJ() const { return !IncludeJCheck->Checked(); }
bool TRehearsalDefDlg::BreakMultimeasureRest() const { return BreakRestCheck->Checked(); }
bool TRehearsalDefDlg::IndividualPositioning() const { return IndividualCheck->Checked(); }
bool TRehearsalDefDlg::Bold() const { return BoldCheck->Checked(); }
bool TRehearsalDefDlg::Italic() const { return ItalicCheck->Checked(); }
bool TRehearsalDefDlg::Underline() const { return UnderlineCheck->Checked(); }
bool TRehearsalDefDlg::Outline() const { return OutlineCheck->Checked(); }
bool TRehearsalDefDlg::Shadow() const { return ShadowCheck->Checked(); }
bool TRehearsalDefDlg::Strikeout() const { return StrikeoutCheck->Checked(); }
bool TRehearsalDefDlg::AbsoluteFontSize() const { return AbsoluteSizeCheck->Checked(); }
bool TRehearsalDefDlg::UseEnclosure() const { return UseEnclosureCheck->Checked(); }
int TRehearsalDefDlg::Shape() const {
  const int index = ShapeCombo->ItemIndex();
  // No selection reads as 0, so the stored shape is a valid position in kShapes.
  return index < 0 ? 0 : index >= kShapeCount ? kShapeCount - 1 : index;
}
bool TRehearsalDefDlg::Opaque() const { return OpaqueCheck->Checked(); }
int TRehearsalDefDlg::EnclosureOption() const {
  const int index = OptionsCombo->ItemIndex();
  return index < 0 ? 0 : index;
}
bool TRehearsalDefDlg::FixedEnclosureSize() const { return FixedSizeCheck->Checked(); }

// ---- Handlers -----------------------------------------------------------------

void TRehearsalDefDlg::EditChanged(Field field) {
  // Filling the edits before the form is shown can raise change events too; those values are
  // already stored and need no check.
  if (!IsWindowVisible(Handle())) return;
  NumberEdit& f = fields_[field];
  int32_t value = 0;
  const bool accepted = f.ReadInRange(&value);
  // The result is not needed: false here just means that the same number was typed again. With a
  // width of 48 stored, a text that reads as 600 exceeds the limit of 500, so 48 stays and the
  // edit is marked.
  if (accepted) SetNumber(field, value);
  // Called for good input as well, so that the mark goes away once the text is acceptable again.
  MarkEdit(f.edit, accepted);
}

// The letter option has no meaning for plain numbers. The box is only disabled, so its check mark
// survives a change to numbers and back.
void TRehearsalDefDlg::NumberingChanged() { IncludeJCheck->SetEnabled(NumberingStyle() != kNumbersStyle); }

void TRehearsalDefDlg::FontButtonClick() {
  ui::FontDialog dialog;
  dialog.font.name = fontName_;
  dialog.font.size = FontSize();
  // Outline and shadow are not handed to the font dialog, so those two boxes keep their state
  // whatever is chosen there.
  dialog.font.style = (Bold() ? unsigned{ui::fsBold} : 0u) | (Italic() ? unsigned{ui::fsItalic} : 0u) |
                      (Underline() ? unsigned{ui::fsUnderline} : 0u) | (Strikeout() ? unsigned{ui::fsStrikeOut} : 0u);
  // Cancelling leaves the name, the size and the attributes untouched.
  if (!dialog.Execute(Handle())) return;
  SetFontName(dialog.font.name);
  // The bounds repeat the size field's range. A size outside them is ignored while the name and
  // attributes are still taken. The edit is written here because SetNumber leaves a visible edit
  // alone, and a change event from this write finds the number already stored.
  if (dialog.font.size >= 6 && dialog.font.size <= 100 && SetFontSize(dialog.font.size))
    fields_[kFontSize].Write(dialog.font.size);  // shown while the dialog is up, too
  SetBold(dialog.font.style & ui::fsBold);
  SetItalic(dialog.font.style & ui::fsItalic);
  SetUnderline(dialog.font.style & ui::fsUnderline);
  SetStrikeout(dialog.font.style & ui::fsStrikeOut);
}

// The style is modified only when this returns true. True means that OK was pressed, not that
// something differs from before.
bool EditStyle(RehearsalWindow& window, Style* style) {
  if (!style) return false;
  // Declared before the dialog, so it is released after the dialog has been destroyed.
  WindowBusyScope busy(window.Form());
  TRehearsalDefDlg dialog(window.Form().Handle());
  dialog.Load(*style);
  if (dialog.ShowModal() != ui::mrOk) return false;
  dialog.Store(style);
  return true;
}

}  // namespace suite::rehearsal

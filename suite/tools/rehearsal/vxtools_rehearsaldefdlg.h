// The "Rehearsal Figure Style Definition" dialog (TRehearsalDefDlg): one
// figure style on four sheets ("Numbering", "Font", "Enclosure",
// "Position"), filled through one setter per field and read back through
// the matching getters.  It touches no document data.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "rehearsal_style.h"
#include "ui.h"
#include "vxtools_rehearsaledits.h"

namespace suite::rehearsal {

class TRehearsalDefDlg : public ui::Form {
 public:
  explicit TRehearsalDefDlg(HWND owner);

  // Every field through its setter, in the dialog's order; after OK, every
  // field back through the getters.
  void Load(const ZLSTRUCT_REHEARSALNUM_STYLE& style);
  void Store(ZLSTRUCT_REHEARSALNUM_STYLE* style) const;

  // ---- Setters (numeric ones take a value only when it differs from the
  // current one and lies in range; before the dialog shows they also write
  // the edit).  True when the value was taken.
  void SetNumberingStyle(int style);
  void SetExcludeJ(bool excludeJ);
  void SetBreakMultimeasureRest(bool breakRest);
  void SetIndividualPositioning(bool allow);
  void SetFontName(const std::string& name);
  bool SetFontSize(int32_t size);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetUnderline(bool on);
  void SetOutline(bool on);
  void SetShadow(bool on);
  void SetStrikeout(bool on);
  void SetAbsoluteFontSize(bool on);
  void SetUseEnclosure(bool use);  // enables or disables the sheet's other controls
  void SetShape(int shape);
  bool SetLineThickness(int32_t efix);
  void SetOpaque(bool opaque);
  bool SetEnclosureWidth(int32_t evpu);
  bool SetEnclosureHeight(int32_t evpu);
  bool SetCenterH(int32_t evpu);
  bool SetCenterV(int32_t evpu);
  void SetEnclosureOption(int option);
  void SetFixedEnclosureSize(bool fixed);
  bool SetDefaultHorizontal(int32_t evpu);
  bool SetDefaultVertical(int32_t evpu);

  // ---- Getters.
  int NumberingStyle() const;  // none checked: 3
  bool ExcludeJ() const;
  bool BreakMultimeasureRest() const;
  bool IndividualPositioning() const;
  const std::string& FontName() const { return fontName_; }
  int32_t FontSize() const { return Value(kFontSize); }
  bool Bold() const;
  bool Italic() const;
  bool Underline() const;
  bool Outline() const;
  bool Shadow() const;
  bool Strikeout() const;
  bool AbsoluteFontSize() const;
  bool UseEnclosure() const;
  int Shape() const;  // none: 0
  int32_t LineThickness() const { return Value(kLineThickness); }
  bool Opaque() const;
  int32_t EnclosureWidth() const { return Value(kWidth); }
  int32_t EnclosureHeight() const { return Value(kHeight); }
  int32_t CenterH() const { return Value(kCenterH); }
  int32_t CenterV() const { return Value(kCenterV); }
  int EnclosureOption() const;  // none: 0
  bool FixedEnclosureSize() const;
  int32_t DefaultHorizontal() const { return Value(kDefaultH); }
  int32_t DefaultVertical() const { return Value(kDefaultV); }

  ui::PageControl* PageControl;
  ui::TabSheet *NumberingSheet, *FontSheet, *EnclosureSheet, *PositionSheet;
  ui::RadioGroup* NumberingGroup;
  ui::CheckBox *IncludeJCheck, *BreakRestCheck;
  ui::Button* FontButton;
  ui::Edit* FontSizeEdit;
  ui::UpDown* FontSizeUpDown;
  ui::CheckBox* AbsoluteSizeCheck;
  ui::GroupBox* AttributesGroup;
  ui::CheckBox *BoldCheck, *ItalicCheck, *UnderlineCheck, *OutlineCheck, *ShadowCheck, *StrikeoutCheck;
  ui::CheckBox* UseEnclosureCheck;
  ui::ComboBox* ShapeCombo;
  ui::CheckBox* OpaqueCheck;
  ui::Edit* LineThicknessEdit;
  ui::UpDown* LineThicknessUpDown;
  ui::GroupBox* SizeGroup;
  ui::Edit *WidthEdit, *HeightEdit, *CenterHEdit, *CenterVEdit;
  ui::UpDown *WidthUpDown, *HeightUpDown, *CenterHUpDown, *CenterVUpDown;
  ui::ComboBox* OptionsCombo;
  ui::CheckBox* FixedSizeCheck;
  ui::Edit *DefaultHEdit, *DefaultVEdit;
  ui::UpDown *DefaultHUpDown, *DefaultVUpDown;
  ui::CheckBox* IndividualCheck;
  ui::Button *OKBtn, *CancelBtn;

  void FontButtonClick();

 private:
  enum Field { kFontSize, kLineThickness, kWidth, kHeight, kCenterH, kCenterV, kDefaultH, kDefaultV, kFieldCount };
  bool SetNumber(Field field, int32_t value);
  int32_t Value(Field field) const;
  void EditChanged(Field field);
  void NumberingChanged();

  NumberEdit fields_[kFieldCount];
  int32_t values_[kFieldCount];
  std::string fontName_;
};

}  // namespace suite::rehearsal

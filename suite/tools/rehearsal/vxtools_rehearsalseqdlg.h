// TRehearsalSeqenceDlg, "Create Rehearsal Figures Based On...": where a series
// of figures goes (after barline styles, at measure numbers, after other
// events), from which figure on, whether the listed figures stay, and how
// many last measures stay free; its checks on OK.  RunSequenceDialog (in
// vxtools_rehearsalwindow.h) opens it and runs the creation.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rehearsal_document.h"
#include "rehearsal_figures.h"
#include "rehearsal_settings.h"
#include "ui.h"

namespace suite::rehearsal {

class TRehearsalSeqenceDlg : public ui::Form {
 public:
  // document: measure texts and the number of measures; style: the labels of
  // the first figure.
  TRehearsalSeqenceDlg(HWND owner, RehearsalDocument& document, const Style& style);

  ui::PageControl* PageControl;
  ui::TabSheet *BarlineSheet, *MeasureSheet, *OtherSheet;
  // "...Barline Styles": double, final, solid, dashed, tick, beginning of repeat.
  ui::CheckBox *DoubleBarlineCheck, *FinalBarlineCheck, *SolidBarlineCheck, *DashedBarlineCheck, *TickBarlineCheck,
      *RepeatCheck;
  // "...Measure Numbers".
  ui::RadioButton *ReoccurringRadio, *CustomRadio;
  ui::StaticText *StartLabel, *EachLabel, *EachMeasuresLabel;
  ui::Edit *StartEdit, *EachEdit;
  ui::UpDown *StartUpDown, *EachUpDown;
  ui::Memo* CustomMemo;
  // "...Other".
  ui::CheckBox *BreakRestCheck, *TimeChangeCheck, *KeyChangeCheck, *TempoChangeCheck;
  ui::CheckBox *MeasureExpressionCheck, *NoteExpressionCheck, *TempoToolCheck;
  // Below the sheets.
  ui::StaticText *FirstFigureLabel, *NeverLabel, *NeverLastLabel;
  ui::Edit *FirstFigureEdit, *NeverEdit;
  ui::UpDown *FirstFigureUpDown, *NeverUpDown;
  ui::CheckBox* AppendCheck;
  ui::Button *OKBtn, *CancelBtn;

  // The saved choices into the controls, and back.  Store fits the custom
  // sequence into its field: true when it had to be cut.
  void Load(const GeneralSettings& settings);
  bool Store(GeneralSettings& settings) const;
  // The checks of OK (a failure beeps or explains, focuses, and answers
  // false); after a successful check, the measures of the "Measure Numbers"
  // sheet.
  bool CheckInput();
  const std::vector<int16_t>& Measures() const { return measures_; }
  SequenceMethod Method() const;
  // What the memo shows while the custom sequence is empty.
  static std::string CustomHint();

 private:
  void UpdateEnabling();
  void ReoccurringClick();
  void CustomClick();
  void StepFirstFigure(int step);
  void StepStart(int step);
  std::string CustomText() const;  // the memo without its hint
  bool InputError(const std::string& text, ui::Control* focus);
  void Refuse(ui::Control* focus);

  RehearsalDocument& document_;
  const Style& style_;
  int measureCount_;
  std::vector<int16_t> measures_;
};

}  // namespace suite::rehearsal

// The "Rehearsal Figure Properties" dialog (TRehPropertiesDlg), also "Create
// New Rehearsal Figure": measure, figure, positions and staff assignment,
// each field empty where the selected figures differ.  Win32.
#pragma once

#include <windows.h>

#include "rehearsal_placement.h"
#include "rehearsal_settings.h"
#include "ui.h"
#include "vxtools_rehearsaledits.h"

namespace suite::rehearsal {

class TRehPropertiesDlg : public ui::Form {
 public:
  TRehPropertiesDlg(HWND owner, RehearsalDocument& document, const Style& style, const GeneralSettings& settings,
                    bool createNew);

  // The fields from the properties (an empty one stays empty).
  void Load(const FigureProperties& shown);
  // What the user entered (after OK): every field that is not empty.
  FigureProperties Entered() const;

  ui::Edit* MeasureEdit;
  ui::UpDown* MeasureUpDown;
  ui::Edit* FigureEdit;
  ui::UpDown* FigureUpDown;
  ui::Edit *HorizontalEdit, *VerticalEdit;
  ui::UpDown *HorizontalUpDown, *VerticalUpDown;
  ui::TreeView* AssignTree;
  ui::Button *OKBtn, *CancelBtn;

 private:
  bool MeasureValid(int16_t* measure) const;
  bool FigureValid(int32_t* index) const;
  void MeasureStep(ui::UpDownButton button);
  void FigureStep(ui::UpDownButton button);
  void FormCloseQuery(bool& canClose);
  void Refuse(ui::Control* field, bool& canClose);

  RehearsalDocument& document_;
  const Style& style_;
  const GeneralSettings& settings_;
  bool createNew_;
  NumberEdit horizontal_, vertical_;
};

}  // namespace suite::rehearsal

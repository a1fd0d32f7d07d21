// The "Set Figure Position" dialog (TRehearsalPosDlg): absolute positions or
// offsets of the selected figures, the original position, ten preset buttons
// (a click loads one, Ctrl+click redefines it) and the texts that tell what
// the pointer is over, shown in the host's status bar.  Win32.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "rehearsal_settings.h"
#include "ui.h"
#include "vxtools_rehearsaledits.h"

namespace suite::rehearsal {

class TRehearsalPosDlg : public ui::Form {
 public:
  // owner: the tool window; statusHost: the window whose status bar shows the
  // texts (the host's main window), may be null.
  TRehearsalPosDlg(HWND owner, HWND statusHost, PositionPresets& presets);

  // The original position (EVPU) and whether every selected figure has it.
  void SetOriginal(int32_t horizontal, int32_t vertical, bool shared);
  // The mode (the absolute values and relative offsets are kept in step).
  void SetAbsolute(bool absolute);
  bool Absolute() const;
  void SetAffectIndependent(bool affect);
  bool AffectIndependent() const;
  // The shown values (positions or offsets), rounded; false when one does
  // not read.
  bool ShownValues(int32_t* horizontal, int32_t* vertical) const;

  ui::RadioButton *AbsoluteRadio, *RelativeRadio;
  ui::StaticText* WarningStatic;
  ui::Edit *HorizontalEdit, *VerticalEdit;
  ui::UpDown *HorizontalUpDown, *VerticalUpDown;
  ui::CheckBox* AffectCheck;
  ui::Button* OriginalBtn;
  ui::Button* PresetBtn[10];
  ui::Button *OKBtn, *CancelBtn;
  ui::Edit* UnitTextEdit;  // never shown: formats lengths in the user's unit for the texts

  void OriginalBtnClick();
  void PresetBtnClick(int button);  // 1..10
  // The text for the control under the pointer ("" clears the status bar).
  std::string StatusText(HWND control);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ModeChanged();
  void EditChanged();
  void ShowValues();
  void SetStatus(const std::string& text);
  std::string UserText(int32_t evpu);
  void FormCloseQuery(bool& canClose);

  PositionPresets& presets_;
  HWND statusHost_;
  NumberEdit horizontal_, vertical_;
  int32_t originalH_ = 0, originalV_ = 0;
  int32_t absoluteH_ = 0, absoluteV_ = 0;  // the values in absolute form
  bool shared_ = true;
  bool absolute_ = true;
  bool showing_ = false;  // the edits are being written: no change handling
  std::string status_;
};

}  // namespace suite::rehearsal

// The "Renumber sequence" dialog (TRehRenumberDlg): the label to start with,
// the range of labels the figures will get, and whether the order follows
// the assigned measures.  Win32.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "rehearsal_figures.h"
#include "ui.h"

namespace suite::rehearsal {

class TRehRenumberDlg : public ui::Form {
 public:
  // count: the number of figures to renumber.
  TRehRenumberDlg(HWND owner, const Style& style, std::size_t count);

  void SetStart(int32_t index);
  int32_t Start() const { return start_; }  // -1 while the text is no label

  ui::Edit* StartEdit;
  ui::UpDown* StartUpDown;
  ui::StaticText* RangeStatic;
  ui::CheckBox* RearrangeCheck;
  ui::Button *OKBtn, *CancelBtn;

 private:
  void StartChanged();
  void StartStep(ui::UpDownButton button);

  const Style& style_;
  std::size_t count_;
  int32_t start_ = -1;
};

}  // namespace suite::rehearsal

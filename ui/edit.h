// Single-line edits: text, maximum length, read-only, selection, and an optional
// numeric range whose invalid values show in red.  SetText fires OnChange, as
// typing does.  Win32.
#pragma once

#include "control.h"

namespace ui {

class Edit : public Control {
 public:
  Edit(Control* parent, const std::string& name, const Rect& bounds, const std::string& text = "");

  void SetText(const std::string& text) override;  // fires OnChange
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);  // 0: no limit
  void SetReadOnly(bool readOnly);
  void SelectAll();
  void GetSelection(int& start, int& end) const;

  // Numeric: the text must be a number from min to max with at most `decimals`
  // digits after the point; while it is not, the text shows in red.
  void SetNumeric(double min, double max, int decimals = 0);
  bool Valid() const;
  double Value() const;  // 0 when not valid
  void SetValue(double value);  // fires OnChange

  std::function<void()> OnChange;

 protected:
  Edit(Control* parent, const std::string& name, const Rect& bounds, const std::string& text, DWORD extraStyle);
  bool HandleCommand(WORD code) override;
  HBRUSH HandleControlColor(HDC dc) override;

 private:
  void Changed();
  int maxLength_ = 0;
  bool numeric_ = false;
  double min_ = 0, max_ = 0;
  int decimals_ = 0;
  bool settingText_ = false;
};

}  // namespace ui

// Single-line edits.  Win32.
#include "edit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui {

// Wraps the system EDIT window and adds an optional numeric check. Typed changes arrive through
// HandleCommand and text set by code through SetText; both end in Changed, which repaints a
// numeric edit and fires OnChange. Validity is not stored: Valid parses the window text on each
// call, and Value and HandleControlColor ask it afresh, so the colour follows the text at the next
// repaint.
Edit::Edit(Control* parent, const std::string& name, const Rect& bounds, const std::string& text)
    : Edit(parent, name, bounds, text, ES_AUTOHSCROLL) {}

Edit::Edit(Control* parent, const std::string& name, const Rect& bounds, const std::string& text, DWORD extraStyle)
    : Control(parent, name) {
  CreateHandle("EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | extraStyle, WS_EX_CLIENTEDGE, bounds);
}

void Edit::SetText(const std::string& text) {
  // The edit's own EN_CHANGE is not taken as the event here: OnChange fires
  // exactly once, whatever the system sends for WM_SETTEXT.
  settingText_ = true;
  Control::SetText(text);
  // Cleared before Changed runs, so an EN_CHANGE that arrives while the handler works counts as a
  // change again.
  settingText_ = false;
  Changed();
}

void Edit::SetMaxLength(int length) {
  maxLength_ = length;
  SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
}

void Edit::SetReadOnly(bool readOnly) { SendMessageA(Handle(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0); }

void Edit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }

void Edit::GetSelection(int& start, int& end) const {
  DWORD first = 0, last = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
  start = static_cast<int>(first);
  end = static_cast<int>(last);
}

void Edit::SetNumeric(double min, double max, int decimals) {
  numeric_ = true;
  min_ = min;
  max_ = max;
  decimals_ = decimals;
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool Edit::Valid() const {
  if (!numeric_) return true;
  std::string text = Text();
  if (text.empty()) return false;
  const char* begin = text.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  // Fails when no number was read or when something follows it: "12a" stops at the a.
  if (end == begin || *end != '\0') return false;
  size_t point = text.find('.');
  // Counts digits as typed, not their value: with decimals_ 2, "1.250" has 5 - 1 - 1 = 3 and
  // fails, while "5." has 0 and passes even with decimals_ 0.
  if (point != std::string::npos && static_cast<int>(text.size() - point - 1) > decimals_) return false;
  return value >= min_ && value <= max_;
}

double Edit::Value() const { return Valid() ? std::strtod(Text().c_str(), nullptr) : 0; }

void Edit::SetValue(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals_, value);
  SetText(text);
}

void Edit::Changed() {
  if (numeric_) InvalidateRect(Handle(), nullptr, TRUE);
  Fire(OnChange);
}

bool Edit::HandleCommand(WORD code) {
  if (code != EN_CHANGE) return false;
  if (!settingText_) Changed();
  return true;
}

HBRUSH Edit::HandleControlColor(HDC dc) {
  bool invalid = numeric_ && !Valid();
  if (!invalid && GetFont().color == clDefault && Color() == clDefault) return nullptr;
  // Red for an invalid value wins over the font's own colour.
  SetTextColor(dc, invalid ? clRed : GetFont().color != clDefault ? GetFont().color : GetSysColor(COLOR_WINDOWTEXT));
  COLORREF background = Color() != clDefault ? Color() : GetSysColor(COLOR_WINDOW);
  SetBkColor(dc, background);
  return SolidBrush(background);
}

}  // namespace ui

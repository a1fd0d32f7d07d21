// Multi-line edits: lines, maximum length, Return and Tab kept by the memo.
// SetText and SetLines fire OnChange.  Win32.
#pragma once

#include <vector>

#include "edit.h"

namespace ui {

class Memo : public Edit {
 public:
  Memo(Control* parent, const std::string& name, const Rect& bounds, const std::string& text = "");
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);  // joined with CR LF
};

}  // namespace ui

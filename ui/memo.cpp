// Multi-line edits.  Win32.
#include "memo.h"

namespace ui {

// A multi-line edit whose text is one string with CR LF between lines: Lines cuts it into a
// vector, and SetLines joins a vector and hands it to SetText.
Memo::Memo(Control* parent, const std::string& name, const Rect& bounds, const std::string& text)
    : Edit(parent, name, bounds, text, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL) {}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  std::string text = Text();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // Text after the last CR LF counts only if there is some: "a\r\nb\r\n" gives a and b, and
      // empty text gives no lines.
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\r\n";
    text += lines[i];
  }
  SetText(text);
}

}  // namespace ui

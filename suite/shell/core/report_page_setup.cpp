// The printed report's header and footer texts and its page ends.  Portable.
#include "report_page_setup.h"

#include <algorithm>

#include "report_view_layout.h"

namespace report_view {

std::string ComposePageSetupText(bool title, bool page, bool date) {
  std::string text;
  if (title) text = "&w";
  if (page) {
    if (title) text += "&b Page &p of &P";
    else if (!date)
      text += "&b&b Page &p of &P";
    else
      text += "&b Page &p of &P";
  }
  // The date always opens a new part: it follows a title into the centre ("&w&b&d") and a page
  // number to the right; alone it needs two "&b" to get there.
  if (date) text += text.empty() ? "&b&b&d" : "&b&d";
  return text;
}

PageSetupParts ExpandPageSetupText(const std::string& codes, const std::string& title, int page, int pages,
                                   const std::string& date) {
  PageSetupParts parts;
  std::string* out[] = {&parts.left, &parts.center, &parts.right};
  int part = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    // An ampersand that ends the text has no code after it and is kept as plain text.
    if (codes[i] != '&' || i + 1 >= codes.size()) {
      *out[part] += codes[i];
      continue;
    }
    switch (codes[++i]) {
      case 'w': *out[part] += title; break;
      case 'p': *out[part] += std::to_string(page); break;
      case 'P': *out[part] += std::to_string(pages); break;
      case 'd': *out[part] += date; break;
      // Further "&b" codes stay in the right part, which keeps the index inside out[].
      case 'b': part = std::min(part + 1, 2); break;
      case '&': *out[part] += '&'; break;
      default: break;
    }
  }
  return parts;
}

std::vector<int> PageTops(const Layout& layout, int pageHeight) {
  std::vector<int> tops{0};
  // Without a positive height the loop below would never move on.
  if (pageHeight <= 0) return tops;
  int top = 0;
  while (layout.height - top > pageHeight) {
    // The last place to end within this page that moves on.
    const auto limit = std::upper_bound(layout.breaks.begin(), layout.breaks.end(), top + pageHeight);
    int end = top + pageHeight;
    // With breaks 40, 90, 130, a height of 150 and pages of 100, the first page ends at 90 and the
    // tops are 0 and 90. A break at or above top is refused, since the loop would then stand
    // still.
    if (limit != layout.breaks.begin() && *(limit - 1) > top) end = *(limit - 1);
    top = end;
    tops.push_back(top);
  }
  return tops;
}

}  // namespace report_view

// The printed report's pages: the header and footer texts composed from the
// six print choices in the page-setup codes ("&w" title, "&p" page, "&P"
// pages, "&d" date, "&b" the next part's alignment), those codes expanded
// into a left, a centred and a right part, and where each page ends.
// Portable.
#pragma once

#include <string>
#include <vector>

namespace report_view {

struct Layout;

// The codes for one of header or footer: "&w" with the title; the page as
// "&b Page &p of &P" after a title, "&b&b Page &p of &P" alone (right), "&b
// ..." before a date (centred); the date as "&b&d", or "&b&b&d" when nothing
// came before it.
std::string ComposePageSetupText(bool title, bool page, bool date);

struct PageSetupParts {
  std::string left, center, right;
};

// Expands the codes: text up to the first "&b" goes left, up to the second
// centred, the rest right; "&&" is an ampersand; other codes are dropped.
PageSetupParts ExpandPageSetupText(const std::string& codes, const std::string& title, int page, int pages,
                                   const std::string& date);

// The tops of the pages of a layout on pages `pageHeight` high: a page ends
// at the last place a page may end within it, or is cut where none is.
std::vector<int> PageTops(const Layout& layout, int pageHeight);

}  // namespace report_view

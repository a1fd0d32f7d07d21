// The report viewer's layout: a read report placed on a page of a given
// width, as browsers place it: lines wrapped at spaces, headings and
// paragraphs with their margins, rules, and tables whose column widths come
// from their content (each column at least its longest word, at most its
// longest line, the room left shared in proportion).  The result is a list of
// things to draw, sorted from the top, and the places a printed page may end.
// Text is measured through a small interface: GDI in the viewer, a fixed-width
// stand-in in tests.  Units are pixels of 96 per inch.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report_view_html.h"

namespace report_view {

struct FontMetrics {
  int ascent = 0;
  int height = 0;  // ascent + descent
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual FontMetrics Metrics(const Style& style) = 0;
  virtual int Width(const Style& style, const std::string& text) = 0;
};

// What to draw.  Text: `text` in `styles[style]` at (x, y), the top of its font;
// Fill: a rectangle in `color`; Frame: a rectangle's outline `thickness`
// pixels wide, the top and left edges in `color`, the bottom and right in
// `color2` (a table's raised and sunken borders).
struct Item {
  enum Kind { Text, Fill, Frame } kind = Text;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  int style = 0;  // Text: its index in Layout::styles
  uint32_t color = 0, color2 = 0;
  int thickness = 1;
};

struct Layout {
  int width = 0, height = 0;  // the page's extent (wider than asked when a table does not fit)
  std::vector<Item> items;    // sorted by y
  std::vector<Style> styles;  // the styles of the texts, each once
  // bottoms[i]: the largest y + height among items[0..i], so a band of the
  // page can be found by binary search.
  std::vector<int> bottoms;
  // Places where a printed page may end (between lines and table rows), ascending.
  std::vector<int> breaks;

  // The range [first, last) of items that may reach into [top, bottom).
  void ItemsIn(int top, int bottom, size_t& first, size_t& last) const;
};

constexpr int kPageMargin = 8;  // browsers' body margin

Layout LayOut(const Document& doc, int width, TextMeasure& measure);

// Pixels of 96 per inch for a size in points × 10.
inline int PixelsForTenths(int tenths) { return (tenths * 96 + 360) / 720; }

// A measure of fixed width for tests and the fuzz target: each character is
// half the font's pixel size wide (bold one more), the line 1.25 times it.
class FixedMeasure : public TextMeasure {
 public:
  FontMetrics Metrics(const Style& style) override;
  int Width(const Style& style, const std::string& text) override;
};

}  // namespace report_view

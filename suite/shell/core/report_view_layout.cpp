// The report viewer's layout: lines, blocks and tables placed on the page.  Portable.
#include "report_view_layout.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace report_view {

namespace {

// Table borders as browsers draw a table's border attribute: the table
// raised, each cell sunk, one pixel per cell.
constexpr uint32_t kLightEdge = 0xDADADA, kDarkEdge = 0x808080;

// A word (text without spaces, possibly of several runs), a line break, or
// the space before a word.
struct Part {
  const Style* style;
  std::string text;
  int width;
};

struct Word {
  bool lineBreak = false;
  const Style* breakStyle = nullptr;
  bool spaceBefore = false;
  const Style* spaceStyle = nullptr;
  std::vector<Part> parts;
  int width = 0;
};

std::vector<Word> Words(const std::vector<Run>& runs, TextMeasure& measure) {
  std::vector<Word> words;
  bool pendingSpace = false;
  const Style* spaceStyle = nullptr;
  bool inWord = false;
  for (const Run& run : runs) {
    if (run.lineBreak) {
      Word w;
      w.lineBreak = true;
      w.breakStyle = &run.style;
      words.push_back(std::move(w));
      pendingSpace = inWord = false;
      continue;
    }
    size_t i = 0;
    const std::string& t = run.text;
    while (i < t.size()) {
      if (t[i] == ' ') {
        pendingSpace = true;
        spaceStyle = &run.style;
        inWord = false;
        while (i < t.size() && t[i] == ' ') ++i;
        continue;
      }
      size_t end = t.find(' ', i);
      if (end == std::string::npos) end = t.size();
      Part part{&run.style, t.substr(i, end - i), 0};
      part.width = measure.Width(run.style, part.text);
      if (!inWord || words.empty()) {
        Word w;
        w.spaceBefore = pendingSpace && !words.empty() && !words.back().lineBreak;
        w.spaceStyle = spaceStyle;
        words.push_back(std::move(w));
        pendingSpace = false;
      }
      words.back().width += part.width;
      words.back().parts.push_back(std::move(part));
      inWord = true;
      i = end;
    }
  }
  return words;
}

// The narrowest and widest the content can be: its longest word, its longest line.
void ContentWidths(const std::vector<Word>& words, TextMeasure& measure, int& minWidth, int& maxWidth) {
  minWidth = maxWidth = 0;
  int line = 0;
  for (const Word& w : words) {
    if (w.lineBreak) {
      line = 0;
      continue;
    }
    if (w.spaceBefore && line > 0) line += measure.Width(*w.spaceStyle, " ");
    line += w.width;
    minWidth = std::max(minWidth, w.width);
    maxWidth = std::max(maxWidth, line);
  }
}

// Every line is at least as tall as the page's own font (12 point Times New
// Roman), as a browser's line boxes are: small text keeps the spacing of its
// block, and a line of a break alone has that height.
// Each distinct style of a page once, for its texts to name by index.
class StyleTable {
 public:
  explicit StyleTable(std::vector<Style>& styles) : styles_(styles) {}

  int Index(const Style& style) {
    if (last_ == &style) return lastIndex_;  // the runs of one text ask in a row
    const Key key{style.face, style.sizeTenths, style.bold, style.italic, style.underline, style.color};
    auto found = indexes_.find(key);
    if (found == indexes_.end()) {
      found = indexes_.emplace(key, static_cast<int>(styles_.size())).first;
      styles_.push_back(style);
    }
    last_ = &style;
    lastIndex_ = found->second;
    return lastIndex_;
  }

 private:
  using Key = std::tuple<std::string, int, bool, bool, bool, uint32_t>;
  std::vector<Style>& styles_;
  std::map<Key, int> indexes_;
  const Style* last_ = nullptr;
  int lastIndex_ = 0;
};

class Placer {
 public:
  Placer(TextMeasure& measure, StyleTable& styles, std::vector<Item>& items)
      : measure_(measure), styles_(styles), items_(items) {
    strut_ = measure_.Metrics(Style());
  }

  // Lays the words out in lines of at most `width` from (x, y); returns the
  // height used.  `breaks`, when given, receives each line's bottom.
  int Lines(const std::vector<Word>& words, int x, int y, int width, std::vector<int>* breaks) {
    const int top = y;
    line_.clear();
    lineX_ = 0;
    for (const Word& w : words) {
      if (w.lineBreak) {
        y += Flush(x, y, w.breakStyle);
        if (breaks) breaks->push_back(y);
        continue;
      }
      int space = 0;
      if (w.spaceBefore && !line_.empty()) space = measure_.Width(*w.spaceStyle, " ");
      if (!line_.empty() && lineX_ + space + w.width > width) {
        y += Flush(x, y, nullptr);
        if (breaks) breaks->push_back(y);
        space = 0;
      }
      if (space > 0) Append(w.spaceStyle, " ", space);
      for (const Part& p : w.parts) Append(p.style, p.text, p.width);
    }
    if (!line_.empty()) {
      y += Flush(x, y, nullptr);
      if (breaks) breaks->push_back(y);
    }
    return y - top;
  }

 private:
  struct Segment {
    const Style* style;
    std::string text;
    int x, width;
  };

  void Append(const Style* style, const std::string& text, int width) {
    if (!line_.empty() && *line_.back().style == *style) {
      line_.back().text += text;
      line_.back().width += width;
    } else {
      line_.push_back(Segment{style, text, lineX_, width});
    }
    lineX_ += width;
  }

  // Places the line, its texts on one baseline.
  int Flush(int x, int y, const Style* breakStyle) {
    int ascent = strut_.ascent, descent = strut_.height - strut_.ascent;
    auto take = [&](const FontMetrics& m) {
      ascent = std::max(ascent, m.ascent);
      descent = std::max(descent, m.height - m.ascent);
    };
    for (const Segment& s : line_) take(measure_.Metrics(*s.style));
    if (line_.empty() && breakStyle) take(measure_.Metrics(*breakStyle));
    const int height = ascent + descent;
    for (Segment& s : line_) {
      // Trailing spaces take no room and draw nothing.
      while (!s.text.empty() && s.text.back() == ' ' && &s == &line_.back()) s.text.pop_back();
      if (s.text.empty()) continue;
      const FontMetrics m = measure_.Metrics(*s.style);
      Item item;
      item.kind = Item::Text;
      item.x = x + s.x;
      item.y = y + ascent - m.ascent;
      item.width = s.width;
      item.height = m.height;
      item.text = std::move(s.text);
      item.style = styles_.Index(*s.style);
      items_.push_back(std::move(item));
    }
    line_.clear();
    lineX_ = 0;
    return height;
  }

  TextMeasure& measure_;
  StyleTable& styles_;
  std::vector<Item>& items_;
  std::vector<Segment> line_;
  int lineX_ = 0;
  FontMetrics strut_;
};

Item Box(Item::Kind kind, int x, int y, int w, int h, uint32_t color, uint32_t color2 = 0, int thickness = 1) {
  return Item{kind, x, y, w, h, std::string(), 0, color, color2, thickness};
}

// Column widths from the cells' narrowest and widest: all at their widest
// when that fits, else each at least its narrowest and the room left shared
// in proportion to what each would still take.
std::vector<int> ColumnWidths(const std::vector<int>& mins, const std::vector<int>& maxs, int room) {
  long sumMin = 0, sumMax = 0;
  for (size_t c = 0; c < mins.size(); ++c) {
    sumMin += mins[c];
    sumMax += maxs[c];
  }
  std::vector<int> widths(mins.size());
  if (sumMax <= room) return maxs;
  if (sumMin >= room || sumMax == sumMin) return mins;
  const long extra = room - sumMin, range = sumMax - sumMin;
  long given = 0;
  for (size_t c = 0; c < mins.size(); ++c) {
    const long share = static_cast<long>((static_cast<long long>(maxs[c] - mins[c]) * extra) / range);
    widths[c] = mins[c] + static_cast<int>(share);
    given += share;
  }
  // What rounding left goes to the first columns that can still widen.
  for (size_t c = 0; c < widths.size() && given < extra; ++c)
    if (widths[c] < maxs[c]) {
      ++widths[c];
      ++given;
    }
  return widths;
}

class Builder {
 public:
  Builder(TextMeasure& measure, int width) : measure_(measure), styles_(layout_.styles) {
    layout_.width = width;
    avail_ = std::max(1, width - 2 * kPageMargin);
  }

  Layout Build(const Document& doc) {
    // Room for a frame, a fill and a text per cell, a text per run elsewhere.
    size_t expected = 0;
    for (const Block& block : doc.blocks) {
      expected += block.runs.size() + 1;
      for (const Row& row : block.table.rows) expected += 3 * row.cells.size();
    }
    layout_.items.reserve(expected);
    for (const Block& block : doc.blocks) Place(block);
    y_ += std::max(margin_, kPageMargin);  // the last block's margin and the page's collapse
    layout_.height = y_;
    Finish();
    return std::move(layout_);
  }

 private:
  void Margin(int top) {
    y_ += std::max(margin_, top);
    margin_ = 0;
  }

  void Place(const Block& block) {
    switch (block.kind) {
      case BlockKind::Text:
      case BlockKind::Paragraph:
      case BlockKind::Heading1:
      case BlockKind::Heading2: {
        const int margin = block.kind == BlockKind::Heading1   ? 21
                           : block.kind == BlockKind::Heading2 ? 20
                           : block.kind == BlockKind::Paragraph ? 16
                                                                : 0;
        const std::vector<Word> words = Words(block.runs, measure_);
        if (words.empty()) {
          // An empty paragraph still keeps its margins apart (they collapse).
          margin_ = std::max(margin_, margin);
          return;
        }
        Margin(margin);
        int minWidth = 0, maxWidth = 0;
        ContentWidths(words, measure_, minWidth, maxWidth);
        Widen(kPageMargin + minWidth + kPageMargin);
        Placer placer(measure_, styles_, layout_.items);
        y_ += placer.Lines(words, kPageMargin, y_, std::max(avail_, minWidth), &layout_.breaks);
        margin_ = margin;
        break;
      }
      case BlockKind::Rule:
        Margin(8);
        layout_.items.push_back(Box(Item::Frame, kPageMargin, y_, avail_, 2, kDarkEdge, kLightEdge));
        y_ += 2;
        layout_.breaks.push_back(y_);
        margin_ = 8;
        break;
      case BlockKind::Table:
        Margin(0);
        PlaceTable(block.table);
        break;
    }
  }

  void Widen(int right) { layout_.width = std::max(layout_.width, right); }

  void PlaceTable(const Table& table) {
    size_t columns = 0;
    for (const Row& row : table.rows) columns = std::max(columns, row.cells.size());
    if (columns == 0) return;
    const int outer = table.border, edge = table.border > 0 ? 1 : 0, spacing = table.spacing;
    const int inset = table.padding + edge;  // content to cell edge
    std::vector<int> mins(columns, 2 * inset), maxs(columns, 2 * inset);
    std::vector<std::vector<std::vector<Word>>> words(table.rows.size());
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const Row& row = table.rows[r];
      words[r].resize(row.cells.size());
      for (size_t c = 0; c < row.cells.size(); ++c) {
        words[r][c] = Words(row.cells[c].runs, measure_);
        int lo = 0, hi = 0;
        ContentWidths(words[r][c], measure_, lo, hi);
        mins[c] = std::max(mins[c], lo + 2 * inset);
        maxs[c] = std::max(maxs[c], hi + 2 * inset);
      }
    }
    const int overhead = 2 * outer + static_cast<int>(columns + 1) * spacing;
    const std::vector<int> widths = ColumnWidths(mins, maxs, avail_ - overhead);
    std::vector<int> lefts(columns);
    int x = kPageMargin + outer + spacing;
    for (size_t c = 0; c < columns; ++c) {
      lefts[c] = x;
      x += widths[c] + spacing;
    }
    const int tableWidth = x + outer - kPageMargin;  // x: past the last column's spacing
    Widen(kPageMargin + tableWidth + kPageMargin);

    const int tableTop = y_;
    const size_t frameIndex = layout_.items.size();
    if (outer > 0) layout_.items.push_back(Box(Item::Frame, kPageMargin, tableTop, tableWidth, 0, kLightEdge, kDarkEdge, outer));
    int y = tableTop + outer + spacing;
    std::vector<Item> texts;
    std::vector<int> heights;
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const Row& row = table.rows[r];
      // Each cell's lines first, to know the row's height.
      texts.clear();
      heights.assign(row.cells.size(), 0);
      std::vector<size_t> firstText(row.cells.size() + 1);
      int rowHeight = 0;
      for (size_t c = 0; c < row.cells.size(); ++c) {
        firstText[c] = texts.size();
        Placer placer(measure_, styles_, texts);
        heights[c] = placer.Lines(words[r][c], lefts[c] + inset, 0, widths[c] - 2 * inset, nullptr);
        // A cell's height asked for is that of its content, as browsers take it.
        rowHeight = std::max(rowHeight, std::max(heights[c], row.cells[c].height) + 2 * inset);
      }
      firstText[row.cells.size()] = texts.size();
      // Frames, then fills (which lie within them), then texts: the items
      // stay in order from the top without sorting the page.
      if (edge > 0)
        for (size_t c = 0; c < row.cells.size(); ++c)
          layout_.items.push_back(Box(Item::Frame, lefts[c], y, widths[c], rowHeight, kDarkEdge, kLightEdge));
      for (size_t c = 0; c < row.cells.size(); ++c) {
        const Cell& cell = row.cells[c];
        if (cell.hasBackground)
          layout_.items.push_back(Box(Item::Fill, lefts[c] + edge, y + edge, widths[c] - 2 * edge, rowHeight - 2 * edge,
                                      cell.background));
      }
      // Contents centred in their cells, in order from the top.
      const size_t firstRowText = layout_.items.size();
      for (size_t c = 0; c < row.cells.size(); ++c) {
        const int offset = y + (rowHeight - heights[c]) / 2;
        for (size_t t = firstText[c]; t < firstText[c + 1]; ++t) {
          texts[t].y += offset;
          layout_.items.push_back(std::move(texts[t]));
        }
      }
      std::stable_sort(layout_.items.begin() + static_cast<std::ptrdiff_t>(firstRowText), layout_.items.end(),
                       [](const Item& a, const Item& b) { return a.y < b.y; });
      y += rowHeight + spacing;
      layout_.breaks.push_back(y);
    }
    y += outer;
    if (outer > 0) layout_.items[frameIndex].height = y - tableTop;
    y_ = y;
  }

  void Finish() {
    std::vector<Item>& items = layout_.items;
    const auto byTop = [](const Item& a, const Item& b) { return a.y < b.y; };
    if (!std::is_sorted(items.begin(), items.end(), byTop)) std::stable_sort(items.begin(), items.end(), byTop);
    layout_.bottoms.resize(items.size());
    int bottom = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      bottom = std::max(bottom, items[i].y + items[i].height);
      layout_.bottoms[i] = bottom;
    }
  }

  TextMeasure& measure_;
  Layout layout_;
  StyleTable styles_;
  int avail_;
  int y_ = 0;
  int margin_ = kPageMargin;  // the page's margin collapses with the first block's
};

}  // namespace

void Layout::ItemsIn(int top, int bottom, size_t& first, size_t& last) const {
  first = static_cast<size_t>(std::upper_bound(bottoms.begin(), bottoms.end(), top) - bottoms.begin());
  last = static_cast<size_t>(std::lower_bound(items.begin(), items.end(), bottom,
                                              [](const Item& item, int y) { return item.y < y; }) -
                             items.begin());
  if (last < first) last = first;
}

Layout LayOut(const Document& doc, int width, TextMeasure& measure) { return Builder(measure, width).Build(doc); }

FontMetrics FixedMeasure::Metrics(const Style& style) {
  const int px = std::max(1, PixelsForTenths(style.sizeTenths));
  FontMetrics m;
  m.height = (px * 5 + 3) / 4;
  m.ascent = px;
  return m;
}

int FixedMeasure::Width(const Style& style, const std::string& text) {
  const int px = std::max(1, PixelsForTenths(style.sizeTenths));
  return static_cast<int>(text.size()) * (px / 2 + (style.bold ? 1 : 0));
}

}  // namespace report_view

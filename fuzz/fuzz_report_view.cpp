// The report viewer's reading and layout of a report page
// (suite/shell/core/report_view_html.h, report_view_layout.h,
// report_page_setup.h) on any bytes: a report file could be anything on disk.
// The first two bytes choose the page width.  Styles stay within their bounds,
// runs are either text or a break, the layout's items come sorted from the
// top with their running bottoms, a band search finds every item a walk
// finds, and printed pages end in order, each at most a page high.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/report_page_setup.h"
#include "core/report_view_html.h"
#include "core/report_view_layout.h"

namespace rv = report_view;

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkRuns(const std::vector<rv::Run>& runs) {
  for (const rv::Run& r : runs) {
    require(r.lineBreak ? r.text.empty() : !r.text.empty());
    require(r.style.sizeTenths >= 10 && r.style.sizeTenths <= 2000);
    require(r.style.color <= 0xFFFFFF);
    require(r.style.face.size() <= 95);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int width = 20 + (data[0] | data[1] << 8) % 2000;
  const std::string html(reinterpret_cast<const char*>(data) + 2, size - 2);
  const rv::Document doc = rv::ParseReportHtml(html);
  for (const rv::Block& b : doc.blocks) {
    checkRuns(b.runs);
    require(b.table.border >= 0 && b.table.border <= 20);
    require(b.table.spacing >= 0 && b.table.spacing <= 50 && b.table.padding >= 0 && b.table.padding <= 50);
    for (const rv::Row& row : b.table.rows)
      for (const rv::Cell& cell : row.cells) {
        checkRuns(cell.runs);
        require(cell.height >= 0 && cell.height <= 2000);
      }
  }

  rv::FixedMeasure measure;
  const rv::Layout layout = rv::LayOut(doc, width, measure);
  require(layout.width >= width);
  require(layout.items.size() == layout.bottoms.size());
  for (size_t i = 0; i < layout.items.size(); ++i) {
    const rv::Item& item = layout.items[i];
    require(item.width >= 0 && item.height >= 0 && item.y >= 0);
    require(item.kind != rv::Item::Text || (item.style >= 0 && static_cast<size_t>(item.style) < layout.styles.size()));
    require(i == 0 || layout.items[i - 1].y <= item.y);
    require(layout.bottoms[i] >= item.y + item.height);
    require(i == 0 || layout.bottoms[i - 1] <= layout.bottoms[i]);
    require(item.y + item.height <= layout.height);
  }
  require(std::is_sorted(layout.breaks.begin(), layout.breaks.end()));
  const int band = 1 + data[0] % 300;
  for (int top = 0; top < layout.height; top += band * 3) {
    size_t first = 0, last = 0;
    layout.ItemsIn(top, top + band, first, last);
    for (size_t i = 0; i < layout.items.size(); ++i) {
      const rv::Item& item = layout.items[i];
      if (item.y < top + band && item.y + item.height > top) require(i >= first && i < last);
    }
  }
  const int pageHeight = 50 + data[1] % 1000;
  const std::vector<int> tops = rv::PageTops(layout, pageHeight);
  require(!tops.empty() && tops[0] == 0);
  for (size_t p = 1; p < tops.size(); ++p) require(tops[p] > tops[p - 1] && tops[p] - tops[p - 1] <= pageHeight);
  require(layout.height - tops.back() <= pageHeight);
  return 0;
}

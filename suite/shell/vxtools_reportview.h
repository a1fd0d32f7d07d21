// The report viewer's view of a report page: text measured and drawn with
// GDI, the layout painted in a scrolling control (scroll bars, mouse wheel,
// keys), and the printed pages (header, content, footer) drawn by one code
// into a printer's device context or a bitmap.  Win32.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/report_view_html.h"
#include "core/report_view_layout.h"
#include "ui.h"

namespace suite {

// Fonts made from the layout's styles, 96 pixels per inch, kept per style;
// widths read once per font (GetCharWidth32), so measuring is a sum and
// matches what TextOut draws.
class GdiTextMeasure : public report_view::TextMeasure {
 public:
  GdiTextMeasure();
  ~GdiTextMeasure() override;
  GdiTextMeasure(const GdiTextMeasure&) = delete;
  GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

  report_view::FontMetrics Metrics(const report_view::Style& style) override;
  int Width(const report_view::Style& style, const std::string& text) override;
  HFONT Font(const report_view::Style& style);

 private:
  struct Entry {
    HFONT font = nullptr;
    int widths[256] = {};
    report_view::FontMetrics metrics;
  };
  Entry& Get(const report_view::Style& style);
  HDC dc_ = nullptr;
  std::map<std::string, std::unique_ptr<Entry>> fonts_;
  const report_view::Style* lastStyle_ = nullptr;
  Entry* last_ = nullptr;
};

// Draws the items of the layout that reach into [top, bottom) of it, with the
// layout's point (0, top) at (left, y) of the device context's logical units.
void DrawLayoutBand(HDC dc, const report_view::Layout& layout, GdiTextMeasure& fonts, int top, int bottom, int left,
                    int y);

// A report laid out on printed pages.  Units are pixels of 96 per inch; the
// device context is mapped to them, so a printer and a bitmap draw alike.  A
// page wider than the paper (a wide table) is printed smaller to fit.
class ReportPages {
 public:
  // The six choices of the report options, as header and footer codes.
  ReportPages(const report_view::Document& doc, int pageWidth, int pageHeight, const std::string& header,
              const std::string& footer, const std::string& title, const std::string& date);
  int Count() const { return static_cast<int>(tops_.size()); }
  // Page index (from 0) onto a device context whose printable area is
  // `deviceWidth` × `deviceHeight` pixels at `dpiX` × `dpiY`.
  void Draw(HDC dc, int index, int dpiX, int dpiY);

  static constexpr int kMargin = 48;  // half an inch inside the printable area

 private:
  void DrawParts(HDC dc, const std::string& codes, int index, int y);

  GdiTextMeasure fonts_;
  report_view::Layout layout_;
  std::vector<int> tops_;
  int pageWidth_, pageHeight_, contentTop_, contentHeight_, lineHeight_;
  int contentWidth_ = 0, scaledWidth_ = 0;  // the content's width on paper, and laid out
  std::string header_, footer_, title_, date_;
};

// Today's date in the user's short form (the "&d" code).
std::string ShortDateToday();

// Page `index` of the report, printed on a page of `width` × `height` pixels
// at 96 per inch, into a new bitmap (top row first, 32 bits); null when it
// cannot be made.  The picture a printer would get, for tests and the demo.
HBITMAP RenderPrintedPage(ReportPages& pages, int index, int width, int height);
// A bitmap's pixels as 0x00RRGGBB, top row first (empty when unreadable).
std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, int width, int height);

// The view: a child window that paints the laid-out page and scrolls it.
class ReportView : public ui::Control {
 public:
  ReportView(ui::Control* parent, const std::string& name, const ui::Rect& bounds);

  // Shows a page (a new document scrolls back to the top).
  void SetDocument(report_view::Document doc);
  const report_view::Document& Document() const { return doc_; }
  const report_view::Layout& CurrentLayout() const { return layout_; }
  POINT ScrollPosition() const { return POINT{scrollX_, scrollY_}; }
  void ScrollTo(int x, int y);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Relayout();
  void UpdateScrollBars();
  void Paint();
  void Scroll(int bar, WORD code);

  report_view::Document doc_;
  report_view::Layout layout_;
  GdiTextMeasure fonts_;
  int scrollX_ = 0, scrollY_ = 0;
  int wheelRemainder_ = 0;
};

}  // namespace suite

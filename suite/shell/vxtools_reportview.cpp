// The report viewer's view: GDI text measuring and drawing, the scrolling
// control, and the printed pages.  Win32.
#include "vxtools_reportview.h"

#include <algorithm>

#include "core/report_page_setup.h"

namespace suite {

namespace rv = report_view;

namespace {

// Lays report documents out with character widths taken from GDI fonts, and draws the resulting
// items in a scrolling window or on printed pages. Layout and drawing get their fonts from the
// same measurer, so text takes the room that was reckoned for it. The printed pages are laid out
// and cut into bands once, on construction, and then drawn one by one through a scaled mapping.
// The window lays out again for a new document or size, and paints only the part that needs it.
COLORREF ToColorRef(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void FillBox(HDC dc, int x, int y, int w, int h, COLORREF color) {
  if (w <= 0 || h <= 0) return;
  RECT r{x, y, x + w, y + h};
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// The header and footer: 8 point Arial, as the text of the options' defaults.
rv::Style MarginStyle() {
  rv::Style s;
  s.face = "Arial";
  s.sizeTenths = 80;
  return s;
}

constexpr int kLineStep = 20;  // pixels per scroll line, as browsers scroll

}  // namespace

// ---- Measuring and drawing --------------------------------------------------------

GdiTextMeasure::GdiTextMeasure() : dc_(CreateCompatibleDC(nullptr)) {}

GdiTextMeasure::~GdiTextMeasure() {
  // Get leaves none of these fonts selected in dc_, so they can be deleted while it still exists.
  for (auto& f : fonts_) DeleteObject(f.second->font);
  if (dc_) DeleteDC(dc_);
}

GdiTextMeasure::Entry& GdiTextMeasure::Get(const rv::Style& style) {
  // Laying out asks for the same style many times in a row.
  if (last_ && lastStyle_ && *lastStyle_ == style) return *last_;
  // The colour is left out, so styles that differ only in colour share a font. Bold Arial at 8
  // points gives "Arial/80b".
  std::string key = style.face + '/' + std::to_string(style.sizeTenths) + (style.bold ? "b" : "") +
                    (style.italic ? "i" : "") + (style.underline ? "u" : "");
  // A new key makes an empty slot, filled below. The entry lives on the heap, so references to it
  // stay good while the map grows.
  std::unique_ptr<Entry>& slot = fonts_[key];
  if (!slot) {
    slot.reset(new Entry);
    // A negative height asks for the character height without internal leading; 0 would mean a
    // default size, hence the minimum of 1.
    slot->font = CreateFontA(-std::max(1, rv::PixelsForTenths(style.sizeTenths)), 0, 0, 0,
                             style.bold ? FW_BOLD : FW_NORMAL, style.italic, style.underline, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             style.face.c_str());
    HGDIOBJ old = SelectObject(dc_, slot->font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc_, &tm);
    slot->metrics.ascent = tm.tmAscent;
    slot->metrics.height = tm.tmHeight;
    // When the widths cannot be read, every character counts as the font's average width.
    if (!GetCharWidth32A(dc_, 0, 255, slot->widths)) {
      for (int& w : slot->widths) w = tm.tmAveCharWidth;
    }
    SelectObject(dc_, old);
  }
  lastStyle_ = &style;
  last_ = slot.get();
  return *slot;
}

rv::FontMetrics GdiTextMeasure::Metrics(const rv::Style& style) { return Get(style).metrics; }

int GdiTextMeasure::Width(const rv::Style& style, const std::string& text) {
  const Entry& e = Get(style);
  int width = 0;
  // Read as unsigned, so bytes from 128 up index the upper half of the table instead of becoming
  // negative.
  for (unsigned char c : text) width += e.widths[c];
  return width;
}

HFONT GdiTextMeasure::Font(const rv::Style& style) { return Get(style).font; }

void DrawLayoutBand(HDC dc, const rv::Layout& layout, GdiTextMeasure& fonts, int top, int bottom, int left, int y) {
  size_t first = 0, last = 0;
  layout.ItemsIn(top, bottom, first, last);
  // Moves layout rows to the target: with top 300 and y 0, an item at row 320 is drawn at 20.
  const int dy = y - top;
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
  for (size_t i = first; i < last; ++i) {
    const rv::Item& item = layout.items[i];
    const int x = item.x + left, iy = item.y + dy;
    // Skips an item that ends at or above the band: one at row 80, 20 high, is out when top is
    // 100.
    if (item.y + item.height <= top) continue;
    switch (item.kind) {
      case rv::Item::Text:
        SelectObject(dc, fonts.Font(layout.styles[static_cast<size_t>(item.style)]));
        SetTextColor(dc, ToColorRef(layout.styles[static_cast<size_t>(item.style)].color));
        TextOutA(dc, x, iy, item.text.c_str(), static_cast<int>(item.text.size()));
        break;
      case rv::Item::Fill:
        FillBox(dc, x, iy, item.width, item.height, ToColorRef(item.color));
        break;
      case rv::Item::Frame: {
        // Keeps the edges inside the box: a 10 by 6 frame with thickness 8 gets min(8, 6 / 2 + 1)
        // = 4.
        const int t = std::min(item.thickness, std::min(item.width, item.height) / 2 + 1);
        FillBox(dc, x, iy, item.width, t, ToColorRef(item.color));
        FillBox(dc, x, iy, t, item.height, ToColorRef(item.color));
        // Drawn after the top and left edges, so the bottom left and top right corners take
        // color2.
        FillBox(dc, x, iy + item.height - t, item.width, t, ToColorRef(item.color2));
        FillBox(dc, x + item.width - t, iy, t, item.height, ToColorRef(item.color2));
        break;
      }
    }
  }
  // No cached font may stay selected, since the measurer deletes them later. Text colour,
  // background mode and alignment are left changed, so a caller that needs them must save them.
  SelectObject(dc, oldFont);
}

// ---- Printed pages ---------------------------------------------------------------

ReportPages::ReportPages(const rv::Document& doc, int pageWidth, int pageHeight, const std::string& header,
                         const std::string& footer, const std::string& title, const std::string& date)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), header_(header), footer_(footer), title_(title), date_(date) {
  lineHeight_ = fonts_.Metrics(MarginStyle()).height;
  // Header and footer each take the margin, one line and a gap of 8. With a line height of 14 the
  // content starts at 48 + 14 + 8 = 70, and a page 960 high keeps 960 - 140 = 820 for it.
  contentTop_ = kMargin + lineHeight_ + 8;
  contentHeight_ = std::max(kLineStep, pageHeight_ - 2 * contentTop_);
  // The lower limit also keeps the division by contentWidth_ below from being by zero on very
  // narrow paper.
  contentWidth_ = std::max(kLineStep, pageWidth_ - 2 * kMargin);
  layout_ = rv::LayOut(doc, contentWidth_, fonts_);
  // A table wider than the paper is printed smaller, the whole page with it.
  scaledWidth_ = std::max(contentWidth_, layout_.width);
  // Page tops are in layout units, so the paper's height grows by the same ratio as the width: 820
  // high and 600 wide with a layout 900 wide gives 820 * 900 / 600 = 1230 rows a page. The product
  // is taken in 64 bits so it cannot overflow.
  tops_ = rv::PageTops(layout_, static_cast<int>(static_cast<long long>(contentHeight_) * scaledWidth_ / contentWidth_));
}

// Leaves font, colour and alignment changed; Draw's SaveDC and RestoreDC undo that. The index
// counts from 0, the printed page number from 1.
void ReportPages::DrawParts(HDC dc, const std::string& codes, int index, int y) {
  if (codes.empty()) return;
  const rv::PageSetupParts parts = rv::ExpandPageSetupText(codes, title_, index + 1, Count(), date_);
  SelectObject(dc, fonts_.Font(MarginStyle()));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  const struct { const std::string& text; UINT align; int x; } places[] = {
      {parts.left, TA_LEFT, kMargin}, {parts.center, TA_CENTER, pageWidth_ / 2}, {parts.right, TA_RIGHT, pageWidth_ - kMargin}};
  for (const auto& p : places) {
    if (p.text.empty()) continue;
    // The alignment makes x the text's left edge, centre or right edge, so no width has to be
    // measured.
    SetTextAlign(dc, p.align | TA_TOP | TA_NOUPDATECP);
    TextOutA(dc, p.x, y, p.text.c_str(), static_cast<int>(p.text.size()));
  }
}

void ReportPages::Draw(HDC dc, int index, int dpiX, int dpiY) {
  if (index < 0 || index >= Count()) return;
  // Mapping, clipping and selected objects all change below; without the restore, the next page
  // drawn on this device context would be clipped to this one's area.
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  // 96 logical units cover one inch of device pixels: at 600 dpi the margin of 48 becomes 300
  // pixels. The extents only count once the mode is MM_ANISOTROPIC.
  SetWindowExtEx(dc, 96, 96, nullptr);
  SetViewportExtEx(dc, dpiX, dpiY, nullptr);
  DrawParts(dc, header_, index, kMargin);
  DrawParts(dc, footer_, index, pageHeight_ - kMargin - lineHeight_);
  const int top = tops_[static_cast<size_t>(index)];
  const int end = index + 1 < Count() ? tops_[static_cast<size_t>(index) + 1] : layout_.height;
  // The content in the layout's own units, shrunk to the paper's width when wider.
  SetWindowExtEx(dc, 96 * scaledWidth_, 96 * scaledWidth_, nullptr);
  // The two extents multiply the dpi scale by contentWidth_ / scaledWidth_: 600 over 900 at 96 dpi
  // gives two thirds of a pixel per layout unit.
  SetViewportExtEx(dc, dpiX * contentWidth_, dpiY * contentWidth_, nullptr);
  // The viewport origin is in device pixels, so the margins are converted by dpi alone and do not
  // shrink with a wide table.
  SetViewportOrgEx(dc, MulDiv(kMargin, dpiX, 96), MulDiv(contentTop_, dpiY, 96), nullptr);
  // Puts layout row `top` at the content's first row. It must come before the clipping, whose
  // rectangle is read in logical units.
  SetWindowOrgEx(dc, 0, top, nullptr);
  // What lies beyond this page's end is the next page's.
  IntersectClipRect(dc, 0, top, scaledWidth_, end);
  // y equals top, so the band is drawn at its own layout rows and the window origin does the
  // shifting.
  DrawLayoutBand(dc, layout_, fonts_, top, end, 0, top);
  RestoreDC(dc, saved);
}

std::string ShortDateToday() {
  char text[64] = {};
  // If this fails, the zeroed buffer yields an empty string.
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
  return text;
}

// The caller owns the bitmap and frees it with DeleteObject. An index out of range gives a blank
// white page, because Draw returns at once.
HBITMAP RenderPrintedPage(ReportPages& pages, int index, int width, int height) {
  BITMAPINFO info = ui::TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  FillBox(dc, 0, 0, width, height, RGB(255, 255, 255));
  pages.Draw(dc, index, 96, 96);
  // Deselected before it is handed out, since GetDIBits in BitmapPixels needs a bitmap that no
  // device context holds.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = ui::TopDownBitmapInfo(width, height);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  if (rows != height) pixels.clear();
  return pixels;
}

// ---- The view ----------------------------------------------------------------------

ReportView::ReportView(ui::Control* parent, const std::string& name, const ui::Rect& bounds) : Control(parent, name) {
  CreateHandle(ui::kPanelClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL,
               WS_EX_CLIENTEDGE, bounds);
  Relayout();
}

void ReportView::SetDocument(rv::Document doc) {
  doc_ = std::move(doc);
  // Reset before Relayout, which scrolls to the stored position again.
  scrollX_ = scrollY_ = 0;
  Relayout();
}

void ReportView::Relayout() {
  if (!Handle()) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  layout_ = rv::LayOut(doc_, std::max<int>(1, client.right), fonts_);
  // Brings the old position within the new layout, since a wider window can make the page shorter,
  // and refreshes the bars and the picture.
  ScrollTo(scrollX_, scrollY_);
}

void ReportView::UpdateScrollBars() {
  RECT client{};
  GetClientRect(Handle(), &client);
  // Both bars always shown (disabled when there is nothing to scroll), so
  // showing one never narrows the page and lays it out again.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  // The range includes its end. For 1000 rows and a window of 300, the thumb stops at 999 - 300 +
  // 1 = 700, the same limit as in ScrollTo.
  info.nMax = std::max(0, layout_.height - 1);
  info.nPage = static_cast<UINT>(std::max<LONG>(0, client.bottom));
  info.nPos = scrollY_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  info.nMax = std::max(0, layout_.width - 1);
  info.nPage = static_cast<UINT>(std::max<LONG>(0, client.right));
  info.nPos = scrollX_;
  SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
}

void ReportView::ScrollTo(int x, int y) {
  RECT client{};
  GetClientRect(Handle(), &client);
  // The limit at 0 is applied last, so a layout smaller than the window, say 200 - 300 = -100,
  // stays at 0.
  scrollX_ = std::max(0, std::min<int>(x, layout_.width - client.right));
  scrollY_ = std::max(0, std::min<int>(y, layout_.height - client.bottom));
  UpdateScrollBars();
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ReportView::Scroll(int bar, WORD code) {
  RECT client{};
  GetClientRect(Handle(), &client);
  const bool vertical = bar == SB_VERT;
  // A page step keeps one line of the old view in sight: a window 300 high moves by 280.
  const int page = std::max(kLineStep, static_cast<int>(vertical ? client.bottom : client.right) - kLineStep);
  int pos = vertical ? scrollY_ : scrollX_;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  // Gives the thumb position in 32 bits; the scroll message itself carries only 16, too few for
  // long reports.
  GetScrollInfo(Handle(), bar, &info);
  // The horizontal codes have the same values as the vertical ones (SB_LINELEFT is SB_LINEUP), so
  // one switch serves both bars. Positions may run out of range here, because ScrollTo limits
  // them.
  switch (code) {
    case SB_LINEUP: pos -= kLineStep; break;
    case SB_LINEDOWN: pos += kLineStep; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = vertical ? layout_.height : layout_.width; break;
    default: return;
  }
  if (vertical) ScrollTo(scrollX_, pos);
  else
    ScrollTo(pos, scrollY_);
}

void ReportView::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  // Drawn off screen, then copied: no flicker while scrolling.
  const int w = ps.rcPaint.right - ps.rcPaint.left, h = ps.rcPaint.bottom - ps.rcPaint.top;
  if (w > 0 && h > 0) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ old = SelectObject(mem, bitmap);
    FillBox(mem, 0, 0, w, h, RGB(255, 255, 255));
    // The bitmap covers only the invalid rectangle: scrolled to 500 with rcPaint.top 40, layout
    // row 540 lands on its row 0. The left offset does the same for columns.
    const int top = scrollY_ + ps.rcPaint.top;
    DrawLayoutBand(mem, layout_, fonts_, top, top + h, -scrollX_ - ps.rcPaint.left, 0);
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
  }
  EndPaint(Handle(), &ps);
}

LRESULT ReportView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased; Paint fills it with white, and erasing first would
      // flicker.
      return 1;
    case WM_SIZE:
      Relayout();
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      // A non-zero lParam means that a scroll bar control sent the message, not one of the
      // window's own bars.
      if (lParam == 0) Scroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
      // Fine wheels send parts of a notch, which add up: two deltas of 60 make one notch, 60
      // pixels up. Division rounds toward zero, so -90 scrolls nothing yet and stays in the
      // remainder.
      const int notches = wheelRemainder_ / WHEEL_DELTA;
      wheelRemainder_ -= notches * WHEEL_DELTA;
      ScrollTo(scrollX_, scrollY_ - notches * 3 * kLineStep);
      return 0;
    }
    case WM_LBUTTONDOWN:
      ::SetFocus(Handle());
      break;
    case WM_GETDLGCODE:
      // Otherwise a dialog would use the arrow keys to move the focus, and they would not arrive
      // as WM_KEYDOWN.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
      switch (wParam) {
        case VK_UP: Scroll(SB_VERT, SB_LINEUP); return 0;
        case VK_DOWN: Scroll(SB_VERT, SB_LINEDOWN); return 0;
        case VK_LEFT: Scroll(SB_HORZ, SB_LINEUP); return 0;
        case VK_RIGHT: Scroll(SB_HORZ, SB_LINEDOWN); return 0;
        case VK_PRIOR: Scroll(SB_VERT, SB_PAGEUP); return 0;
        case VK_NEXT: Scroll(SB_VERT, SB_PAGEDOWN); return 0;
        case VK_HOME: Scroll(SB_VERT, SB_TOP); return 0;
        case VK_END: Scroll(SB_VERT, SB_BOTTOM); return 0;
        default: break;
      }
      break;
    }
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace suite

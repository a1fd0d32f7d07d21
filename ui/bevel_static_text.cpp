// The bevelled static text: the system's static paints the caption, then a
// white line with a grey one above it, at half the text's height, is drawn
// after the caption.  Win32.
#include "bevel_static_text.h"

namespace ui {

namespace {

// The caption as shown: without its first "&" when accelerators show.
std::string shownCaption(HWND window, std::string caption) {
  if (!(GetWindowLongPtrA(window, GWL_STYLE) & SS_NOPREFIX)) {
    const size_t amp = caption.find('&');
    if (amp != std::string::npos) caption.erase(amp, 1);
  }
  return caption;
}

// The caption's extent in the control's font.
SIZE captionExtent(HWND window, HDC dc, const std::string& caption) {
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE extent{0, 0};
  const std::string shown = shownCaption(window, caption);
  GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
  if (shown.empty()) {  // an empty caption still has the font's height
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    extent.cy = metrics.tmHeight;
  }
  SelectObject(dc, old);
  return extent;
}

}  // namespace

BevelStaticText::BevelStaticText(Control* parent, const std::string& name, const Rect& bounds,
                                 const std::string& caption)
    : StaticText(parent, name, bounds, caption) {}

int BevelStaticText::RuleStart() const {
  HDC dc = GetDC(Handle());
  const SIZE extent = captionExtent(Handle(), dc, Text());
  ReleaseDC(Handle(), dc);
  return extent.cx + 5;
}

void BevelStaticText::DrawRule() {
  HWND window = Handle();
  HDC dc = GetDC(window);
  const SIZE extent = captionExtent(window, dc, Text());
  RECT client;
  GetClientRect(window, &client);
  const int x0 = extent.cx + 5, y = extent.cy / 2, right = client.right - 1;
  if (x0 < right) {
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, white);
    MoveToEx(dc, x0, y, nullptr);
    LineTo(dc, right, y);
    SelectObject(dc, grey);
    MoveToEx(dc, x0, y - 1, nullptr);
    LineTo(dc, right, y - 1);
    SelectObject(dc, old);
    DeleteObject(white);
    DeleteObject(grey);
  }
  ReleaseDC(window, dc);
}

LRESULT BevelStaticText::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = StaticText::WindowProc(message, wParam, lParam);
  if (message == WM_PAINT) DrawRule();
  else if (message == WM_ENABLE) InvalidateRect(Handle(), nullptr, TRUE);
  return result;
}

}  // namespace ui

// Fonts and brushes shared by all controls of the process.  Win32.
#include "font.h"

#include <cstring>
#include <map>
#include <tuple>

namespace ui {

namespace {
// Turns font descriptions into GDI objects and caches those objects for the process. FontHandle
// and SolidBrush look in a map first and create only on a miss, so equal requests share one
// handle, which callers must not delete; ReleaseSharedGdiObjects deletes them together. Sizes pass
// through the screen's DPI in both directions.
int PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}
}  // namespace

LOGFONTA Font::ToLogFont() const {
  LOGFONTA logFont{};
  // A negative height asks for character height without internal leading: 8 points at 96 DPI give
  // 10.67, rounded to -11.
  logFont.lfHeight = -MulDiv(size, PixelsPerInch(), 72);
  logFont.lfWeight = (style & fsBold) ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (style & fsItalic) ? TRUE : FALSE;
  logFont.lfUnderline = (style & fsUnderline) ? TRUE : FALSE;
  logFont.lfStrikeOut = (style & fsStrikeOut) ? TRUE : FALSE;
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(logFont.lfFaceName, name.c_str(), LF_FACESIZE);
  return logFont;
}

Font Font::FromLogFont(const LOGFONTA& logFont, COLORREF color) {
  Font font;
  font.name = logFont.lfFaceName;
  int height = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
  // The way back rounds too: 11 pixels at 96 DPI are 8.25 points, stored as 8.
  font.size = MulDiv(height, 72, PixelsPerInch());
  font.style = (logFont.lfWeight >= FW_BOLD ? fsBold : 0u) | (logFont.lfItalic ? fsItalic : 0u) |
               (logFont.lfUnderline ? fsUnderline : 0u) | (logFont.lfStrikeOut ? fsStrikeOut : 0u);
  font.color = color;
  return font;
}

namespace {
std::map<std::tuple<std::string, int, unsigned>, HFONT> fonts;
std::map<COLORREF, HBRUSH> brushes;
}  // namespace

HFONT FontHandle(const Font& font) {
  // Colour is left out because an HFONT has none; fonts that differ only in colour share a handle.
  auto key = std::make_tuple(font.name, font.size, font.style);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  LOGFONTA logFont = font.ToLogFont();
  HFONT handle = CreateFontIndirectA(&logFont);
  fonts.emplace(key, handle);
  return handle;
}

HBRUSH SolidBrush(COLORREF color) {
  auto found = brushes.find(color);
  if (found != brushes.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(color);
  brushes.emplace(color, brush);
  return brush;
}


void ReleaseSharedGdiObjects() {
  for (auto& entry : fonts) DeleteObject(entry.second);
  for (auto& entry : brushes) DeleteObject(entry.second);
  // Without clearing, a later lookup would return a deleted handle.
  fonts.clear();
  brushes.clear();
}

}  // namespace ui

// Fonts and colours of controls: the font description a control carries and the
// shared GDI objects made from it.  Win32.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

// Font style bits, as the VCL's TFontStyles.
enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The colour that means "the system's colour for this kind of control".
constexpr COLORREF clDefault = 0xFF000000;  // CLR_DEFAULT of comctl32
constexpr COLORREF clRed = RGB(255, 0, 0);

struct Font {
  std::string name = "MS Shell Dlg";
  int size = 8;                 // points
  unsigned style = 0;           // FontStyle bits
  COLORREF color = clDefault;   // text colour; clDefault = the system's

  bool operator==(const Font& other) const {
    return name == other.name && size == other.size && style == other.style && color == other.color;
  }
  bool operator!=(const Font& other) const { return !(*this == other); }

  LOGFONTA ToLogFont() const;
  static Font FromLogFont(const LOGFONTA& logFont, COLORREF color);
};

// One HFONT per distinct name, size and style, kept for the life of the process:
// a window never outlives the font it was given, and tool windows use a handful.
HFONT FontHandle(const Font& font);
// One solid brush per colour, kept the same way (control backgrounds).
HBRUSH SolidBrush(COLORREF color);
// Application::Shutdown: every font and brush above is deleted.
void ReleaseSharedGdiObjects();

}  // namespace ui

// The HTML pieces every report shares: escaping bounded to a length, font
// settings with their opening and closing tags, and colours as attribute
// text.  Portable.
#pragma once

#include <cstdint>
#include <string>

// Longest escaped title or subtitle, escaped text line, and cell text.
constexpr std::size_t kReportTitleLimit = 399;
constexpr std::size_t kReportLineLimit = 499;
constexpr std::size_t kReportCellLimit = 499;
// Longest font name kept by a font setting.
constexpr std::size_t kReportFontNameLimit = 95;

// Appends the escaped text to out while out stays within limit characters.
// Every character is escaped whole: '<', '>', '"' and '&' become entities, a
// line feed "<br>", other bytes below 32 and from 128 up "&#N;".  A character
// whose escaped form would pass the limit ends the text there, so no entity
// is ever cut.
void TF_EscapeInto(std::string& out, const std::string& text, std::size_t limit);
std::string TF_Escape(const std::string& text, std::size_t limit = std::string::npos);

struct TF_ReportFont {
  bool set = false;
  std::string name;  // at most kReportFontNameLimit characters
  int16_t size = 0;
  bool bold = false, italic = false, underline = false;

  void Set(const std::string& fontName, int16_t pointSize, bool b, bool i, bool u);
};

// Opening and closing tags of a font; grey marks hidden text.
std::string TF_FontOpenTags(const TF_ReportFont& font, bool grey);
std::string TF_FontCloseTags(const TF_ReportFont& font);

struct TF_ReportColor {
  bool set = false;
  uint8_t red = 0, green = 0, blue = 0;

  // Components outside 0..255 are clamped into it (they come from a file).
  void Set(int r, int g, int b);
};

// "#RRGGBB" in upper-case hexadecimal.
std::string TF_ColorText(uint8_t red, uint8_t green, uint8_t blue);

// Escaping, font tags and colour texts of reports.  Portable.
#include "report_html.h"

#include <algorithm>
#include <cstdio>

// Appends to what the string already holds, and the limit bounds the whole string in escaped
// characters, not just the added part.
void TF_EscapeInto(std::string& out, const std::string& text, std::size_t limit) {
  // One pass; a character goes in whole or not at all, so no reference is cut.
  out.reserve(std::min(limit, out.size() + text.size()));
  for (char ch : text) {
    // Where char is signed, bytes above 127 would otherwise give negative numbers in the
    // references below.
    const unsigned char c = static_cast<unsigned char>(ch);
    const char* replacement = nullptr;
    switch (c) {
      case '<': replacement = "&lt;"; break;
      case '>': replacement = "&gt;"; break;
      case '"': replacement = "&quot;"; break;
      case '&': replacement = "&amp;"; break;
      case '\n': replacement = "<br>"; break;
      default: break;
    }
    if (!replacement && c >= 32 && c < 128) {
      if (out.size() + 1 > limit) return;
      out.push_back(ch);
      continue;
    }
    // The longest reference, such as "&#255;", takes six characters and the terminator, so it
    // fits.
    char buf[8];
    if (!replacement) {
      std::snprintf(buf, sizeof buf, "&#%d;", static_cast<int>(c));
      replacement = buf;
    }
    const std::size_t n = std::char_traits<char>::length(replacement);
    // Stops at the first piece that does not fit. For "a<b" a limit of 5 gives "a&lt;", and a
    // limit of 4 gives just "a".
    if (out.size() + n > limit) return;
    out.append(replacement, n);
  }
}

std::string TF_Escape(const std::string& text, std::size_t limit) {
  std::string out;
  TF_EscapeInto(out, text, limit);
  return out;
}

void TF_ReportFont::Set(const std::string& fontName, int16_t pointSize, bool b, bool i, bool u) {
  set = true;
  // The name is cut here unescaped; escaping happens when the tags are built, so it may grow
  // longer there.
  name = fontName.substr(0, kReportFontNameLimit);
  size = pointSize;
  bold = b;
  italic = i;
  underline = u;
}

// The font tag is opened last, and TF_FontCloseTags closes in reverse order, so both need the same
// font for the tags to nest.
std::string TF_FontOpenTags(const TF_ReportFont& font, bool grey) {
  std::string tags;
  if (font.bold) tags += "<b>";
  if (font.italic) tags += "<i>";
  if (font.underline) tags += "<u>";
  char head[96];
  std::snprintf(head, sizeof head, "<font color=\"%s\" style=\"font-size: %dpt; font-family: ",
                grey ? "#CCCCCC" : "#000000", static_cast<int>(font.size));
  tags += head;
  tags += TF_Escape(font.name);  // a quote in a name must not end the attribute
  tags += "\">";
  return tags;
}

std::string TF_FontCloseTags(const TF_ReportFont& font) {
  std::string tags = "</font>";
  if (font.underline) tags += "</u>";
  if (font.italic) tags += "</i>";
  if (font.bold) tags += "</b>";
  return tags;
}

void TF_ReportColor::Set(int r, int g, int b) {
  set = true;
  // A bare cast would wrap, turning 300 into 44; clamping gives 255, and negative values give 0.
  red = static_cast<uint8_t>(std::clamp(r, 0, 255));
  green = static_cast<uint8_t>(std::clamp(g, 0, 255));
  blue = static_cast<uint8_t>(std::clamp(b, 0, 255));
}

std::string TF_ColorText(uint8_t red, uint8_t green, uint8_t blue) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (uint8_t v : {red, green, blue}) {
    // High half first, then low: 200 is 12 and 8, giving "C8".
    text += digits[v >> 4];
    text += digits[v & 15];
  }
  return text;
}

// Escaping, font tags and colour texts of reports.  Portable.
#include "report_html.h"

#include <algorithm>
#include <cstdio>

namespace {

void EscapeChar(unsigned char c, char (&buf)[8]) {
  switch (c) {
    case '<': std::snprintf(buf, sizeof buf, "&lt;"); return;
    case '>': std::snprintf(buf, sizeof buf, "&gt;"); return;
    case '"': std::snprintf(buf, sizeof buf, "&quot;"); return;
    case '&': std::snprintf(buf, sizeof buf, "&amp;"); return;
    case '\n': std::snprintf(buf, sizeof buf, "<br>"); return;
    default: break;
  }
  if (c < 32 || c >= 128)
    std::snprintf(buf, sizeof buf, "&#%d;", static_cast<int>(c));
  else
    std::snprintf(buf, sizeof buf, "%c", static_cast<char>(c));
}

}  // namespace

void TF_EscapeInto(std::string& out, const std::string& text, std::size_t limit) {
  char buf[8];
  for (char ch : text) {
    EscapeChar(static_cast<unsigned char>(ch), buf);
    const std::size_t n = std::char_traits<char>::length(buf);
    if (out.size() + n > limit) return;
    out.append(buf, n);
  }
}

std::string TF_Escape(const std::string& text, std::size_t limit) {
  std::string out;
  TF_EscapeInto(out, text, limit);
  return out;
}

void TF_ReportFont::Set(const std::string& fontName, int16_t pointSize, bool b, bool i, bool u) {
  set = true;
  name = fontName.substr(0, kReportFontNameLimit);
  size = pointSize;
  bold = b;
  italic = i;
  underline = u;
}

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
  red = static_cast<uint8_t>(std::clamp(r, 0, 255));
  green = static_cast<uint8_t>(std::clamp(g, 0, 255));
  blue = static_cast<uint8_t>(std::clamp(b, 0, 255));
}

std::string TF_ColorText(uint8_t red, uint8_t green, uint8_t blue) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (uint8_t v : {red, green, blue}) {
    text += digits[v >> 4];
    text += digits[v & 15];
  }
  return text;
}

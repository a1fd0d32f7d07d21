// The report options dialog's rules that need no window.  Portable.
#include "report_options_rules.h"

#include <cctype>
#include <cstdlib>

namespace report_view {

// Turns a font option into button text, such as "12. Arial, Bold, Italic", and dialog input into
// option values. MaxColumnsFromText keeps the current value when the text is not a whole number
// and otherwise holds it within the limits, while StorePrintChoices copies flags by position.
std::string FontButtonCaption(const TF_ReportFontOption& font) {
  std::string caption = std::to_string(font.size) + ". " + font.name;
  if (font.bold) caption += ", Bold";
  if (font.italic) caption += ", Italic";
  if (font.underline) caption += ", Underline";
  return caption;
}

int16_t MaxColumnsFromText(const std::string& text, int16_t current, int min, int max) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const std::string number = text.substr(b, e - b);
  size_t digits = number.size() > 0 && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  // Nothing follows the optional sign, so "", "+" and "-" keep the current value.
  if (digits == number.size()) return current;
  for (size_t i = digits; i < number.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(number[i]))) return current;
  // Long digit strings are simply large: the limit takes them.
  const long value = number.size() > 9 ? (number[0] == '-' ? -1000000000L : 1000000000L) : std::atol(number.c_str());
  // Limiting before the cast stops wrapping: with a max of 20, "70000" gives 20. Both limits must
  // themselves fit int16_t.
  if (value < min) return static_cast<int16_t>(min);
  if (value > max) return static_cast<int16_t>(max);
  return static_cast<int16_t>(value);
}

void StorePrintChoices(TF_ReportOptions& options, const bool choices[6]) {
  options.headerTitle = choices[0];
  options.headerPageNumber = choices[1];
  options.headerDate = choices[2];
  options.footerTitle = choices[3];
  options.footerPageNumber = choices[4];
  options.footerDate = choices[5];
  bool all = true;
  for (int i = 0; i < 6; ++i) all = all && choices[i];
  // With all six chosen the footer date is dropped, so at most five are stored as true.
  if (all) options.footerDate = false;
}

}  // namespace report_view

// The report options dialog's rules that need no window: the font buttons'
// captions, the column limit typed by the user, and the print choices as
// stored.  Portable.
#pragma once

#include <cstdint>
#include <string>

#include "core/report_options.h"

namespace report_view {

// "12. Times New Roman, Bold, Italic, Underline" (the styles that are set).
std::string FontButtonCaption(const TF_ReportFontOption& font);

// The column limit from the typed text: raised to `min`, lowered to `max`;
// a text that is not a whole number keeps `current`.
int16_t MaxColumnsFromText(const std::string& text, int16_t current, int min, int max);

// The six print choices in the order header title, page, date, footer title,
// page, date.  With all six on, the footer's date is left out.
void StorePrintChoices(TF_ReportOptions& options, const bool choices[6]);

}  // namespace report_view

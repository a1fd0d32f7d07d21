// Filling, difference marking and rendering of report tables.  Portable.
#include "report_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "report.h"

namespace {
// Builds two HTML texts for each cell, plain and preview, and renders the grid as one or more HTML
// tables. The setters append to what a cell holds, so several calls can compose one cell until its
// limit is reached, and they ignore cells outside the grid. Fill the cells first, then call
// MarkDifferences if wanted, then Render: marking compares finished texts and changes the row
// visibility that rendering reads.
const std::string kEmpty;

// Appends html to text when it fits within the cell limit.
void AppendWhole(std::string& text, const std::string& html) {
  // With 490 characters held, 9 more fit but 12 are dropped entirely, so a tag is never cut.
  if (text.size() + html.size() <= kReportCellLimit) text += html;
}
}  // namespace

// An early return leaves both counts at 0, so Valid refuses every cell and Render finds no column
// to draw. The product is taken in size_t so that it cannot overflow int.
TF_ReportTable::TF_ReportTable(TF_Report* report, int columns, int rows) : report_(report) {
  if (!report || columns <= 0 || rows <= 0) return;
  columns_ = columns;
  rows_ = rows;
  const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
  plain_.resize(cells);
  preview_.resize(cells);
  visible_.assign(rows, 1);
  separator_.assign(rows, 0);
}

// Index does no checking: with 4 columns, column 4 of row 0 would land on the first cell of row 1.
bool TF_ReportTable::Valid(int c, int r) const { return c >= 0 && c < columns_ && r >= 0 && r < rows_; }

void TF_ReportTable::AppendBoth(int c, int r, const std::string& plain, const std::string& preview) {
  if (!Valid(c, r)) return;
  AppendWhole(plain_[Index(c, r)], plain);
  AppendWhole(preview_[Index(c, r)], preview);
}

void TF_ReportTable::SetText(int c, int r, const std::string& text) {
  if (!Valid(c, r)) return;
  std::string& plain = plain_[Index(c, r)];
  std::string& preview = preview_[Index(c, r)];
  // Must be tested before plain grows, or the two texts would no longer match.
  const bool same = plain == preview;
  TF_EscapeInto(plain, text, kReportCellLimit);
  if (same)
    preview = plain;  // the same text escaped the same way
  else
    TF_EscapeInto(preview, text, kReportCellLimit);
}

void TF_ReportTable::SetInt(int c, int r, long value) {
  if (!Valid(c, r)) return;
  // Digits need no escaping: appended as they are, within the cell's limit.
  char digits[24];
  // A 64-bit value needs at most 20 characters with its sign, so the conversion fits. A number
  // that would pass the limit is left out whole.
  const std::size_t n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  for (std::string* text : {&plain_[Index(c, r)], &preview_[Index(c, r)]})
    if (text->size() + n <= kReportCellLimit) text->append(digits, n);
}

void TF_ReportTable::SetFloat(int c, int r, double value, int decimals) {
  char format[32] = "%f";
  // -1 keeps "%f" with its six decimals; 2 gives "%.2f", and -5 is raised to 0. With at most 20
  // decimals even the largest double, 309 digits before the point, fits in text.
  if (decimals != -1) std::snprintf(format, sizeof format, "%%.%df", std::clamp(decimals, 0, 20));
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  SetText(c, r, text);
}

void TF_ReportTable::SetPercent(int c, int r, int value) { SetText(c, r, std::to_string(value) + " %"); }

void TF_ReportTable::SetYesNo(int c, int r, bool flag) { SetText(c, r, flag ? "Yes" : "No"); }

void TF_ReportTable::SetDuration(int c, int r, int32_t edus) {
  if (!Valid(c, r)) return;
  // A cell that passed Valid implies a report, since a table without one has no cells. With no
  // host or an empty name the cell shows only the count, as "480 EDUs".
  const std::string name = report_->Host() ? report_->Host()->DurationName(edus) : std::string();
  std::string text = std::to_string(edus) + " EDUs";
  if (!name.empty()) text += " (" + name + ")";
  SetText(c, r, text);
}

void TF_ReportTable::SetCharacter(int c, int r, unsigned char character, const std::string& fontName, int size,
                                  uint8_t style) {
  if (!Valid(c, r)) return;
  TF_ReportFont font;
  // Style bits 1, 2 and 4 are bold, italic and underline; 0x80 marks hidden text and is passed on
  // as grey below.
  font.Set(fontName, static_cast<int16_t>(size), style & 1, style & 2, style & 4);
  const std::string code = std::to_string(static_cast<int>(character));
  const std::string preview = TF_FontOpenTags(font, style & 0x80) + TF_Escape(std::string(1, static_cast<char>(character))) +
                              TF_FontCloseTags(font) + " (" + code + ")";
  // Character 65 gives "#65" as plain text and, within the font tags, "A" followed by " (65)" as
  // preview.
  AppendBoth(c, r, "#" + code, preview);
  report_->HasCharacterPreviews = 1;
}

void TF_ReportTable::SetFontCell(int c, int r, const char* fontName, int size, uint8_t style) {
  // The null test must come before font.Set, which needs a std::string built from the name.
  if (!Valid(c, r) || !fontName) return;
  static const char* const kStyles[] = {", Bold", ", Italic", ", Underline", ", Outline",
                                        ", Shadow", ", Strikeout", ", Absolute", ", Hidden"};
  std::string styles;
  // Bit number and array position correspond: style 5 has bits 0 and 2 and adds ", Bold,
  // Underline".
  for (int bit = 0; bit < 8; ++bit)
    if (style & (1 << bit)) styles += kStyles[bit];
  TF_ReportFont font;
  font.Set(fontName, static_cast<int16_t>(size), style & 1, style & 2, style & 4);
  const std::string html = TF_FontOpenTags(font, style & 0x80) + "Text" + TF_FontCloseTags(font) + " [" +
                           std::to_string(size) + ". " + TF_Escape(font.name) + styles + "]";
  AppendBoth(c, r, html, html);
}

void TF_ReportTable::AppendHtml(int c, int r, const std::string& html, Target target) {
  if (!Valid(c, r)) return;
  if (target != kPreviewOnly) AppendWhole(plain_[Index(c, r)], html);
  if (target != kPlainOnly) AppendWhole(preview_[Index(c, r)], html);
}

void TF_ReportTable::Bold(int c, int r) {
  if (!Valid(c, r)) return;
  // Wraps what the cell holds now; text appended afterwards stands outside the tags.
  for (std::string* text : {&plain_[Index(c, r)], &preview_[Index(c, r)]}) *text = "<b>" + *text + "</b>";
}

void TF_ReportTable::HideRow(int r) {
  if (r >= 0 && r < rows_) visible_[r] = 0;
}

void TF_ReportTable::SetSeparatorAfter(int r) {
  if (r >= 0 && r < rows_) separator_[r] = 1;
}

const std::string& TF_ReportTable::PlainText(int c, int r) const { return Valid(c, r) ? plain_[Index(c, r)] : kEmpty; }

const std::string& TF_ReportTable::PreviewText(int c, int r) const {
  return Valid(c, r) ? preview_[Index(c, r)] : kEmpty;
}

bool TF_ReportTable::IsTitleCell(int c, int r) const { return (HeaderRow && r == 0) || (TitleColumn && c == 0); }

std::string TF_ReportTable::ColorAttribute(int c, int r) const {
  std::string color;
  // The header row is tested first, so it also colours the corner cell. Stripes fall on odd grid
  // rows, with hidden rows counted.
  if (HeaderRow && r == 0)
    color = TitleRowColor.set ? TF_ColorText(TitleRowColor.red, TitleRowColor.green, TitleRowColor.blue) : "#999999";
  else if (TitleColumn && c == 0)
    color = TitleColumnColor.set ? TF_ColorText(TitleColumnColor.red, TitleColumnColor.green, TitleColumnColor.blue)
                                 : "#CCCCCC";
  else if (Stripes && r % 2 == 1)
    color = "#CCFFFF";
  return color.empty() ? std::string() : " bgcolor=\"" + color + "\"";
}

void TF_ReportTable::RenderRange(TF_Report& report, int first, int end) const {
  // What a cell's line is made of, worked out once per table range.
  std::string titleOpen, titleClose, textOpen, textClose;
  if (TableTitlesFont.set) {
    titleOpen = TF_FontOpenTags(TableTitlesFont, false);
    titleClose = TF_FontCloseTags(TableTitlesFont);
  } else if (BoldTitles) {
    titleOpen = "<b>";
    titleClose = "</b>";
  }
  if (TableTextFont.set) {
    textOpen = TF_FontOpenTags(TableTextFont, false);
    textClose = TF_FontCloseTags(TableTextFont);
  }
  report.WriteLine("<table border=\"3\" cellspacing=\"0\" cellpadding=\"1\">");
  for (int r = 0; r < rows_; ++r) {
    if (!visible_[r]) continue;
    report.WriteLine("<tr>");
    // What comes before and after a cell's text depends on the row, and
    // within it only on whether the cell is column 0.
    const bool firstIsTitle = IsTitleCell(0, r), restIsTitle = IsTitleCell(1, r);
    // Column 1 stands for all later columns, as neither call distinguishes among them or looks
    // into a cell.
    const std::string firstHead = "<td" + ColorAttribute(0, r) + " height=\"20\">" + (firstIsTitle ? titleOpen : textOpen);
    const std::string restHead = "<td" + ColorAttribute(1, r) + " height=\"20\">" + (restIsTitle ? titleOpen : textOpen);
    const std::string firstTail = (firstIsTitle ? titleClose : textClose) + "</td>\n";
    const std::string restTail = (restIsTitle ? titleClose : textClose) + "</td>\n";
    static const std::string kNoText = "&nbsp;";
    auto cell = [&](int c) {
      const std::string& plain = plain_[Index(c, r)];
      const std::string& preview = preview_[Index(c, r)];
      report.WriteCellLines(c == 0 ? firstHead : restHead, plain.empty() ? kNoText : plain,
                            preview.empty() ? kNoText : preview, c == 0 ? firstTail : restTail);
    };
    // Repeated in every chunk so that each one carries its row titles; first is then at least 1,
    // so column 0 is not drawn twice.
    if (TitleColumn) cell(0);
    for (int c = first; c < end; ++c) cell(c);
    report.WriteLine("</tr>");
    if (separator_[r]) report.WriteLine("<tr><td></td></tr>");
  }
  report.WriteLine("</table>");
}

void TF_ReportTable::Render(TF_Report& report) const {
  if (!report_) return;
  // With 20 columns, a title column and MaxColumns 16, a chunk takes 15 data columns: the first
  // table shows columns 1 to 15, the second 16 to 19.
  const int firstData = TitleColumn ? 1 : 0;
  // At least one data column per chunk, whatever a damaged setting says.
  const int perChunk = std::max(1, TitleColumn ? MaxColumns - 1 : MaxColumns);
  bool firstChunk = true;
  for (int first = firstData; first < columns_; first += perChunk) {
    if (!firstChunk) report.WriteLine("<br>");
    firstChunk = false;
    RenderRange(report, first, std::min(columns_, first + perChunk));
  }
}

bool TF_ReportTable::MarkDifferences() {
  // The first data column is the reference and is never bolded, so later comparisons in the row
  // still see its original text.
  const int reference = TitleColumn ? 1 : 0;
  bool any = false;
  for (int r = HeaderRow ? 1 : 0; r < rows_; ++r) {
    bool differs = false;
    for (int c = reference + 1; c < columns_; ++c) {
      // Only the plain texts are compared, but Bold marks both. A row of "8", "8", "10" gets its
      // last cell bold and stays visible; "8", "8", "8" is hidden.
      if (plain_[Index(c, r)] != plain_[Index(reference, r)]) {
        Bold(c, r);
        differs = true;
      }
    }
    if (differs)
      any = true;
    else
      HideRow(r);
  }
  return any;
}

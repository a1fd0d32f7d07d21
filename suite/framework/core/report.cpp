// The report builder's page, headings, text lines, measurement unit line,
// font samples and the hand-over of tables.  Portable.
#include "report.h"

#include <algorithm>

#include "report_table.h"

// Resets settings only: the host, the sinks and the failure flag stay as they are, so a call
// between Open and Close affects just the lines and tables that follow.
void TF_Report::Init() {
  MaxColumns = 16;
  Stripes = 0;
  HasCharacterPreviews = 0;
  titleRowColor_ = {};
  titleColumnColor_ = {};
  mainHeaderFont_ = subtitleFont_ = sectionTitleFont_ = textFont_ = tableTitlesFont_ = tableTextFont_ = {};
}

// Only the addresses are kept, so both sinks must live until Close. Clearing the failure flag lets
// one report object write several pages in turn.
bool TF_Report::Open(TF_ReportSink& plain, TF_ReportSink& preview) {
  plain_ = &plain;
  preview_ = &preview;
  failed_ = false;
  // The document type keeps HTML parsers in standards mode without a
  // complaint; the page has no head or body elements of its own.
  WriteLine("<!DOCTYPE html>");
  return WriteLine("<html>");
}

// The sinks are dropped but the failure flag stays, so Failed still answers afterwards, and a line
// written after Close counts as a failure.
bool TF_Report::Close() {
  if (plain_) WriteLine("</html>");
  plain_ = preview_ = nullptr;
  return !failed_;
}

bool TF_Report::WriteLine(const std::string& html) { return WriteLines(html, html); }

bool TF_Report::WriteCellLines(const std::string& head, const std::string& plain, const std::string& preview,
                               const std::string& tail) {
  if (!plain_ || !preview_) {
    failed_ = true;
    return false;
  }
  // A failed piece skips the rest of this line for that sink, yet the other page still gets its
  // own. The flag is never cleared here, so after one failure each later call returns false until
  // the next Open.
  if (!plain_->Write(head) || !plain_->Write(plain) || !plain_->Write(tail)) failed_ = true;
  if (!preview_->Write(head) || !preview_->Write(preview) || !preview_->Write(tail)) failed_ = true;
  return !failed_;
}

bool TF_Report::WriteLines(const std::string& plain, const std::string& preview) {
  if (!plain_ || !preview_) {
    failed_ = true;
    return false;
  }
  static const std::string kLineEnd = "\n";
  if (!plain_->Write(plain) || !plain_->Write(kLineEnd)) failed_ = true;
  if (!preview_->Write(preview) || !preview_->Write(kLineEnd)) failed_ = true;
  return !failed_;
}

void TF_Report::WriteBoundedHeading(const std::string& text, const char* tag, const TF_ReportFont& font) {
  const std::string escaped = TF_Escape(text, kReportTitleLimit);
  // With a font set, the heading becomes a plain paragraph and the tag is ignored.
  if (font.set)
    WriteLine("<p>" + TF_FontOpenTags(font, false) + escaped + TF_FontCloseTags(font) + "</p>");
  else
    WriteLine(std::string("<") + tag + ">" + escaped + "</" + tag + ">");
}

void TF_Report::WriteTitle(const std::string& text) {
  WriteLine("<title>" + TF_Escape(text, kReportTitleLimit) + "</title>");
  WriteBoundedHeading(text, "h1", mainHeaderFont_);
}

void TF_Report::WriteSubtitle(const std::string& text) { WriteBoundedHeading(text, "h2", subtitleFont_); }

void TF_Report::WriteTextLine(const std::string& text, bool boldLabel) {
  // Escaping comes first, or the bold tags added below would be escaped too. The references it
  // produces contain no colon, so the first one found is from the text: "Unit: mm" becomes
  // "<b>Unit:</b> mm". The limit does not count these tags.
  std::string escaped = TF_Escape(text, kReportLineLimit);
  if (boldLabel) {
    const std::size_t colon = escaped.find(':');
    if (colon != std::string::npos) escaped = "<b>" + escaped.substr(0, colon + 1) + "</b>" + escaped.substr(colon + 1);
  }
  if (textFont_.set)
    WriteLine(TF_FontOpenTags(textFont_, false) + escaped + TF_FontCloseTags(textFont_) + "<br>");
  else
    WriteLine(escaped + "<br>");
}

bool TF_Report::WriteMeasurementUnit() {
  if (!host_) return false;
  int16_t code = 0;
  if (!host_->MeasurementUnit(code)) return false;
  static const int kUnitIds[] = {201, 202, 203, 205, 206, 207};
  // This check guards the table index below. The identifiers skip 204, so code 4 reads index 3 and
  // gives 205, which an offset added to the code would miss.
  if (code < 1 || code > 6) return false;
  static const TF_TranslationEntry kLabel[] = {{"Selected Measurement Unit", 0}, {"Vald m\xE5ttenhet", 7}};
  const std::string label = host_->TranslateFromTable(kLabel, 2);
  WriteTextLine(label + ": " + host_->TranslateID(kUnitIds[code - 1]), true);
  return true;
}

std::string TF_Report::FontSample(const std::string& text, int fontNumber, int size, uint8_t style) {
  std::string name = host_ ? host_->FontName(fontNumber) : std::string();
  name.resize(std::min(name.size(), kReportFontNameLimit));
  // Bits combine: style 5 is bold and underline without italic.
  const bool b = style & 1, i = style & 2, u = style & 4;
  std::string out = "<font face=\"" + TF_Escape(name) + "\">";
  if (b) out += "<b>";
  if (i) out += "<i>";
  if (u) out += "<u>";
  // The limit applies to the sample text alone, so a long text cannot cut off the closing tags.
  out += TF_Escape(text, kReportLineLimit);
  if (u) out += "</u>";
  if (i) out += "</i>";
  if (b) out += "</b>";
  out += "</font> (" + std::to_string(size) + " points)";
  return out;
}

std::unique_ptr<TF_ReportTable> TF_Report::NewTable(int columns, int rows) {
  return std::make_unique<TF_ReportTable>(this, columns, rows);
}

// Fonts and colours replace the table's own only when set in the report, while MaxColumns and
// Stripes always overwrite the table's values.
void TF_Report::ApplyTo(TF_ReportTable& table) const {
  if (tableTitlesFont_.set) table.TableTitlesFont = tableTitlesFont_;
  if (tableTextFont_.set) table.TableTextFont = tableTextFont_;
  if (titleRowColor_.set) table.TitleRowColor = titleRowColor_;
  if (titleColumnColor_.set) table.TitleColumnColor = titleColumnColor_;
  table.MaxColumns = MaxColumns;
  table.Stripes = Stripes != 0;
}

void TF_Report::RenderTable(std::unique_ptr<TF_ReportTable> table) {
  if (!table) return;
  // Settings are applied at rendering, so changes made after NewTable still count.
  ApplyTo(*table);
  table->Render(*this);
}

bool TF_Report::RenderDifferences(std::unique_ptr<TF_ReportTable> table) {
  if (!table) return false;
  ApplyTo(*table);
  // Marking must come before Render, since it decides which rows are hidden. False also covers a
  // null table.
  if (!table->MarkDifferences()) return false;
  table->Render(*this);
  return true;
}

// A table of a report, held in memory until rendered: a grid of cells, each
// with a plain and a preview HTML text, row visibility and separators, title
// row and column, fonts and colours; rendered in chunks of at most the
// report's column count.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report_html.h"

class TF_Report;

class TF_ReportTable {
public:
  enum Target { kBoth, kPlainOnly, kPreviewOnly };

  // A table without a report is empty and ignores every operation.
  TF_ReportTable(TF_Report* report, int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  void SetText(int c, int r, const std::string& text);
  void SetInt(int c, int r, long value);
  void SetFloat(int c, int r, double value, int decimals);
  void SetPercent(int c, int r, int value);
  void SetYesNo(int c, int r, bool flag);
  void SetDuration(int c, int r, int32_t edus);
  void SetCharacter(int c, int r, unsigned char character, const std::string& fontName, int size,
                    uint8_t style);
  // A null font name leaves the cell empty.
  void SetFontCell(int c, int r, const char* fontName, int size, uint8_t style);
  // Unescaped HTML, appended whole or not at all (never cut inside a tag).
  void AppendHtml(int c, int r, const std::string& html, Target target = kBoth);
  void Bold(int c, int r);
  void HideRow(int r);
  void SetSeparatorAfter(int r);

  const std::string& PlainText(int c, int r) const;
  const std::string& PreviewText(int c, int r) const;

  int32_t MaxColumns = 16;
  bool HeaderRow = false;
  bool TitleColumn = false;
  bool BoldTitles = false;
  bool Stripes = false;
  TF_ReportColor TitleRowColor, TitleColumnColor;
  TF_ReportFont TableTitlesFont, TableTextFont;

private:
  friend class TF_Report;
  bool Valid(int c, int r) const;
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * columns_; }
  void AppendBoth(int c, int r, const std::string& plain, const std::string& preview);
  bool IsTitleCell(int c, int r) const;
  std::string ColorAttribute(int c, int r) const;
  void RenderRange(TF_Report& report, int first, int end) const;
  void Render(TF_Report& report) const;
  // Marks differing cells and hides equal rows; true when a row differs.
  bool MarkDifferences();

  TF_Report* report_;
  int columns_ = 0, rows_ = 0;
  std::vector<std::string> plain_, preview_;
  std::vector<uint8_t> visible_, separator_;
};

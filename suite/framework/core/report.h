// The report builder: writes an HTML report line for line into two sinks,
// the plain page (music characters as "#N") and the preview page (music
// characters drawn in their font), with titles, text lines, the measurement
// unit line and tables.  Every text is escaped and bounded; a failed write is
// kept and answered by Close.  Portable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "report_host.h"
#include "report_html.h"
#include "report_sink.h"

class TF_ReportTable;

class TF_Report {
public:
  explicit TF_Report(TF_ReportHost* host = nullptr) : host_(host) { Init(); }

  // Clears every setting; MaxColumns 16.
  void Init();
  // Starts the page in both sinks; false when the start cannot be written.
  bool Open(TF_ReportSink& plain, TF_ReportSink& preview);
  // Ends the page; false when any line of the report could not be written.
  bool Close();
  bool Failed() const { return failed_; }

  bool WriteLine(const std::string& html);
  void WriteTitle(const std::string& text);
  void WriteSubtitle(const std::string& text);
  void WriteBreak() { WriteLine("<br>"); }
  void WriteRule() { WriteLine("<hr width=\"100%\">"); }
  void WriteTextLine(const std::string& text, bool boldLabel);
  // "Label: unit" in bold-label form; false (and nothing written) when the
  // unit is unknown or the preferences cannot be read.
  bool WriteMeasurementUnit();
  // A sample of a host font: its face, the escaped text in the style's bold,
  // italic and underline, and the size.
  std::string FontSample(const std::string& text, int fontNumber, int size, uint8_t style);

  std::unique_ptr<TF_ReportTable> NewTable(int columns, int rows);
  void RenderTable(std::unique_ptr<TF_ReportTable> table);
  // Marks the cells that differ from the reference column in bold and hides
  // the equal rows; renders only when a row differs, and says so.
  bool RenderDifferences(std::unique_ptr<TF_ReportTable> table);

  void SetTitleRowColor(int r, int g, int b) { titleRowColor_.Set(r, g, b); }
  void SetTitleColumnColor(int r, int g, int b) { titleColumnColor_.Set(r, g, b); }
  void SetMainHeaderFont(const std::string& n, int16_t s, bool b, bool i, bool u) { mainHeaderFont_.Set(n, s, b, i, u); }
  void SetSubtitleFont(const std::string& n, int16_t s, bool b, bool i, bool u) { subtitleFont_.Set(n, s, b, i, u); }
  void SetSectionTitleFont(const std::string& n, int16_t s, bool b, bool i, bool u) { sectionTitleFont_.Set(n, s, b, i, u); }
  void SetTextFont(const std::string& n, int16_t s, bool b, bool i, bool u) { textFont_.Set(n, s, b, i, u); }
  void SetTableTitlesFont(const std::string& n, int16_t s, bool b, bool i, bool u) { tableTitlesFont_.Set(n, s, b, i, u); }
  void SetTableTextFont(const std::string& n, int16_t s, bool b, bool i, bool u) { tableTextFont_.Set(n, s, b, i, u); }

  TF_ReportHost* Host() const { return host_; }

  int32_t MaxColumns = 16;
  uint8_t Stripes = 0;
  uint8_t HasCharacterPreviews = 0;

private:
  void ApplyTo(TF_ReportTable& table) const;
  // One line into each page: the two differ only in character cells.
  bool WriteLines(const std::string& plain, const std::string& preview);
  // A table cell's line into each page, written in its pieces: head, the
  // page's cell text, tail (which ends the line).
  bool WriteCellLines(const std::string& head, const std::string& plain, const std::string& preview,
                      const std::string& tail);
  void WriteBoundedHeading(const std::string& text, const char* tag, const TF_ReportFont& font);

  TF_ReportHost* host_;
  TF_ReportSink* plain_ = nullptr;
  TF_ReportSink* preview_ = nullptr;
  bool failed_ = false;
  TF_ReportColor titleRowColor_, titleColumnColor_;
  TF_ReportFont mainHeaderFont_, subtitleFont_, sectionTitleFont_, textFont_, tableTitlesFont_, tableTextFont_;

  friend class TF_ReportTable;
};

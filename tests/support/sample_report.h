// A report of the kind the suite's tools write, made with the report builder:
// title, subtitle, the measurement unit line, text lines with bold labels,
// rules, a settings table with a title row and column (stripes, an empty
// cell, a character cell, escaped texts), and a long table of `rows` rows.
// Shared by the viewer's tests, its benchmark, the test plug-in and the demo.
// Portable.
#pragma once

#include <string>

#include "core/report.h"
#include "core/report_options.h"
#include "core/report_table.h"

namespace sample_report {

class Host : public TF_ReportHost {
 public:
  std::string FontName(int n) override { return n == 3 ? "Maestro" : "Times New Roman"; }
  std::string DurationName(int32_t edus) override { return edus == 1024 ? "Quarter" : ""; }
  bool MeasurementUnit(int16_t& code) override {
    code = 2;
    return true;
  }
  std::string TranslateFromTable(const TF_TranslationEntry* entries, int) override { return entries[0].text; }
  std::string TranslateID(int id) override { return id == 202 ? "Inches" : "Units"; }
};

// Writes the report into the two sinks; false when a line could not be written.
inline bool Write(TF_ReportSink& plain, TF_ReportSink& preview, int rows, const TF_ReportOptions& options,
                  bool* hasPreviews = nullptr) {
  Host host;
  TF_Report report(&host);
  if (!report.Open(plain, preview)) return false;
  TF_ApplyReportOptions(options, report);
  report.WriteTitle("Document Settings");
  report.WriteSubtitle("Score \"Symphony <No. 1>\" & parts");
  if (report.WriteMeasurementUnit()) report.WriteRule();
  report.WriteTextLine("Source: C:\\Scores\\Symphony.MUS", true);
  report.WriteTextLine("Compared with: Caf\xE9 Suite.MUS\nPrinted on both sides", true);
  report.WriteTextLine("A line of plain text long enough to wrap when the viewer is narrow, as the notes of a "
                       "settings report often are.",
                       false);
  report.WriteBreak();

  auto settings = report.NewTable(4, 6);
  settings->HeaderRow = true;
  settings->TitleColumn = true;
  settings->BoldTitles = true;
  const char* heads[] = {"Setting", "Symphony", "Caf\xE9 Suite", "Parts"};
  for (int c = 0; c < 4; ++c) settings->SetText(c, 0, heads[c]);
  settings->SetText(0, 1, "Staff name");
  settings->SetText(1, 1, "&lt; as typed");
  settings->SetText(2, 1, "Violin < Viola");
  settings->SetText(0, 2, "Beam angle");
  settings->SetFloat(1, 2, 12.5, 2);
  settings->SetFloat(2, 2, 7.25, 1);
  settings->SetText(0, 3, "Clef");
  settings->SetCharacter(1, 3, 65, "Maestro", 24, 0);
  settings->SetCharacter(2, 3, 38, "Maestro", 24, 0);
  settings->SetText(0, 4, "Duration");
  settings->SetDuration(1, 4, 1024);
  settings->SetDuration(2, 4, 1536);
  settings->SetText(0, 5, "Font");
  settings->SetFontCell(1, 5, "Times New Roman", 12, 3);
  settings->SetYesNo(3, 5, true);
  report.RenderTable(std::move(settings));
  report.WriteBreak();

  if (rows > 0) {
    report.WriteSubtitle("Measures");
    auto list = report.NewTable(5, rows + 1);
    list->HeaderRow = true;
    list->BoldTitles = true;
    const char* columns[] = {"Measure", "Tempo", "Marking", "Beats", "Note"};
    for (int c = 0; c < 5; ++c) list->SetText(c, 0, columns[c]);
    for (int r = 1; r <= rows; ++r) {
      list->SetInt(0, r, r);
      list->SetInt(1, r, 60 + r % 80);
      list->SetText(2, r, r % 7 == 0 ? "Allegro ma non troppo" : r % 3 == 0 ? "rit." : "a tempo");
      list->SetPercent(3, r, r % 100);
      if (r % 5 == 0) list->SetText(4, r, "first ending, then repeat from the sign");
    }
    report.RenderTable(std::move(list));
  }
  if (hasPreviews) *hasPreviews = report.HasCharacterPreviews != 0;
  return report.Close();
}

}  // namespace sample_report

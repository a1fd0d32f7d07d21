// The figure list and style reports of the Rehearsal Figures window: the rows
// gathered from the window, written by the portable composition
// (core/rehearsal_reports) into a pair of report files, shown in the report
// viewer.  Win32.
#include <string>
#include <vector>

#include "core/menu_table.h"
#include "core/report_options.h"
#include "rehearsal_reports.h"
#include "report_files_win32.h"
#include "report_host_win32.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"
#include "vxtools_webview.h"

namespace suite::rehearsal {

namespace {

std::string Translated(const char* english) { return Tr(english); }

// Writes the report with `write` into a new pair of files and shows it under
// the title; the "Creating Report..." window stands while it is written, and a
// report that cannot be written is told in a message box.
template <class Write>
void ShowWrittenReport(RehearsalWindow& window, const char* title, Write write) {
  WindowBusyScope busy(window.Form());
  const HWND owner = window.Form().Handle();
  ShowCreatingReport(owner);
  framework::TF_ReportFiles files;
  std::string error;
  bool written = files.Create(&error);
  bool hasPreviews = false;
  if (written) {
    framework::TF_PluginReportHost host;
    TF_Report report(&host);
    written = report.Open(files.Plain(), files.Preview());
    if (written) {
      TF_ApplyReportOptions(GlobalReportOptions(), report);
      write(report);
      hasPreviews = report.HasCharacterPreviews != 0;
    }
    written = report.Close() && written;
    written = files.Plain().Close() && files.Preview().Close() && written;
    if (!written && error.empty()) error = Tr("The report could not be written.");
  }
  if (!written) {
    HideCreatingReport();
    window.Form().MessageBoxQuiet(owner, error, MB_OK | MB_ICONERROR, Tr(title));
    return;
  }
  ShowReport(owner, framework::TF_ReportFiles::Url(files.PlainPath()),
             framework::TF_ReportFiles::Url(files.PreviewPath()), Tr(title), hasPreviews);
}

}  // namespace

void ShowFigureListReport(RehearsalWindow& window) {
  try {
    RehearsalDocument& document = window.Document();
    FigureListReport figures;
    figures.productCaption = kProductCaption;
    figures.activeStyle = window.ActiveStyleName();
    for (const RehearsalFigureEntry& entry : window.Figures().entries()) {
      figures.rows.push_back(FigureReportRow{document.measureText(entry.targetMeasure), entry.label,
                                             AssignmentText(document, entry.assignment),
                                             entry.record.get(AssignmentRecord::horizontal),
                                             entry.record.get(AssignmentRecord::vertical)});
    }
    ShowWrittenReport(window, kFigureListReportTitle,
                      [&](TF_Report& report) { WriteFigureListReport(report, figures, Translated); });
  } catch (...) {
    HideCreatingReport();  // nothing escapes into the window procedure
  }
}

void ShowStyleReport(RehearsalWindow& window, const std::vector<StyleReportRow>& rows) {
  try {
    if (rows.empty()) {
      window.Form().MessageBoxQuiet(window.Form().Handle(), Tr(kNoStylesText), MB_OK | MB_ICONINFORMATION,
                                    Tr(kNoStylesCaption));
      return;
    }
    std::vector<StyleReportEntry> styles;
    for (const StyleReportRow& row : rows) styles.push_back(StyleReportEntry{row.location, row.name, row.active, row.style});
    ShowWrittenReport(window, kStyleReportTitle,
                      [&](TF_Report& report) { WriteStyleReport(report, styles, Translated); });
  } catch (...) {
    HideCreatingReport();
  }
}

}  // namespace suite::rehearsal

// Applying the report options to a report.  Portable.
#include "report_options.h"

#include <algorithm>

#include "report.h"

void TF_ApplyReportOptions(const TF_ReportOptions& o, TF_Report& report) {
  if (o.customMainHeader)
    report.SetMainHeaderFont(o.mainHeader.name, o.mainHeader.size, o.mainHeader.bold, o.mainHeader.italic,
                             o.mainHeader.underline);
  if (o.customSubtitle)
    report.SetSubtitleFont(o.subtitle.name, o.subtitle.size, o.subtitle.bold, o.subtitle.italic, o.subtitle.underline);
  if (o.customSectionTitle)
    report.SetSectionTitleFont(o.sectionTitle.name, o.sectionTitle.size, o.sectionTitle.bold, o.sectionTitle.italic,
                               o.sectionTitle.underline);
  if (o.customText) report.SetTextFont(o.text.name, o.text.size, o.text.bold, o.text.italic, o.text.underline);
  if (o.customTableTitles)
    report.SetTableTitlesFont(o.tableTitles.name, o.tableTitles.size, o.tableTitles.bold, o.tableTitles.italic,
                              o.tableTitles.underline);
  if (o.customTableText)
    report.SetTableTextFont(o.tableText.name, o.tableText.size, o.tableText.bold, o.tableText.italic,
                            o.tableText.underline);
  if (!o.titleRowColorDefault) report.SetTitleRowColor(o.titleRowColor[0], o.titleRowColor[1], o.titleRowColor[2]);
  if (!o.titleColumnColorDefault)
    report.SetTitleColumnColor(o.titleColumnColor[0], o.titleColumnColor[1], o.titleColumnColor[2]);
  report.MaxColumns = std::clamp<int>(o.maxColumns, TF_ReportOptions::kMinColumns, TF_ReportOptions::kMaxColumns);
  report.Stripes = o.horizontalStripes ? 1 : 0;
}

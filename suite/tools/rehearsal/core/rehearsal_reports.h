// The two reports of the Rehearsal Figures window, written with the report
// builder into an open report: the figure list (heading, active style, the
// measurement unit, one table row per listed figure) and the styles of a
// tree node (one table row per style, the letter and enclosure cells only
// where they apply).  Lengths are written in the user's measurement unit,
// which the report's host names.  Portable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/report.h"
#include "rehearsal_style.h"

namespace suite::rehearsal {

// Captions and messages of the reports, in English: the viewer's titles and
// the box shown for a tree node without styles.
constexpr const char* kFigureListReportTitle = "Rehearsal Figure List";
constexpr const char* kStyleReportTitle = "Rehearsal Figure Styles";
constexpr const char* kNoStylesText =
    "There are no styles within the selected tree node. No report will be created.";
constexpr const char* kNoStylesCaption = "No report";

// The user's language for an English caption (the window passes Tr).
using ReportTranslate = std::function<std::string(const char* english)>;

// A length in EVPU in the measurement unit of this code (1 EVPU, 2 inches,
// 3 centimetres, 4 points, 5 picas, 6 spaces; any other code: EVPU), with at
// most four decimals and no trailing zeros: 144 EVPU in inches is "0.5".
std::string ReportLength(double evpu, int unitCode);

struct FigureReportRow {
  std::string measure;     // the list's measure text
  std::string label;       // the stored label
  std::string assignedTo;  // the "Assigned to" text
  int horizontal = 0;      // EVPU
  int vertical = 0;
};

struct FigureListReport {
  std::string productCaption;  // the heading is "<product> - Rehearsal Figure List"
  std::string activeStyle;     // the active style's name
  std::vector<FigureReportRow> rows;  // in list order
};

// Title, "Active Style: <name>", the measurement unit line and the table of
// five columns "Measure", "Rehearsal Figure", "Assigned to", "X", "Y" (the
// last two never translated).
void WriteFigureListReport(TF_Report& report, const FigureListReport& figures, const ReportTranslate& tr);

struct StyleReportEntry {
  std::string location;  // the folder path
  std::string name;
  bool active = false;
  ZLSTRUCT_REHEARSALNUM_STYLE style;
};

// Title, the measurement unit line and one table: a header row of every
// caption (without trailing colons), then one row per style in the given
// order, its name in the title column (repeated in each part of a table wider
// than the report's column limit), then its location.  "Include the letter 'J'" is filled only for letter styles and the
// enclosure cells only for styles that use an enclosure.
void WriteStyleReport(TF_Report& report, const std::vector<StyleReportEntry>& styles, const ReportTranslate& tr);

}  // namespace suite::rehearsal

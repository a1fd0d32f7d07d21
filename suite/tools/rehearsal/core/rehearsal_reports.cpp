// The figure list and style reports.  Portable.
#include "rehearsal_reports.h"

#include <cmath>
#include <cstdio>

#include "core/report_table.h"
#include "rehearsal_labels.h"

namespace suite::rehearsal {

namespace {

// EVPU in one of each unit code 1..6.
double EvpuPerUnit(int unitCode) {
  // An inch is 288 EVPU and holds 72 points, so a point is 4 EVPU and a pica of 12 points is 48.
  // Code 1 and unknown codes divide by 1, which leaves the length in EVPU.
  switch (unitCode) {
    case 2: return 288.0;
    case 3: return 288.0 / 2.54;
    case 4: return 4.0;
    case 5: return 48.0;
    case 6: return 24.0;
    default: return 1.0;
  }
}

// The unit the report's host names; EVPU when it names none.
int ReportUnit(TF_Report& report) {
  int16_t code = 1;
  // The order of the tests matters: the host pointer is checked before it is used, and the code is
  // looked at only after the host has reported success.
  if (!report.Host() || !report.Host()->MeasurementUnit(code) || code < 1 || code > 6) return 1;
  return code;
}

// The unit line, followed by a rule as every writer of it does.
void WriteUnitLine(TF_Report& report) {
  // The rule depends on the unit line, so a report that writes no unit line gets no rule on its
  // own.
  if (report.WriteMeasurementUnit()) report.WriteRule();
}

// Line thickness is kept in 1/64 EVPU.
constexpr double kThicknessPerEvpu = 64.0;

// Indexed by a style's enclosureShape, so the order must follow the stored values: 2 is Ellipse.
// The names stay English here and are translated when the cell is written.
const char* const kShapes[] = {"None",    "Rectangle", "Ellipse",  "Triangle", "Diamond",
                               "Pentagon", "Hexagon",  "Septagon", "Octagon"};
// Indexed by enclosureOption in the same way.
const char* const kOptions[] = {"None", "Enforce Minimum Width", "Match Height and Width"};

template <std::size_t N>
const char* Named(const char* const (&names)[N], int value) {
  // N is deduced from the array, so a table can grow without a change here. A stored value outside
  // the table gives an empty text instead of a read past its end.
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[value] : "";
}

}  // namespace

std::string ReportLength(double evpu, int unitCode) {
  // NaN and the infinities print without decimal digits, which the trimming below relies on.
  if (!std::isfinite(evpu)) return "0";
  // Rounded to four decimals first, so a tiny negative value is "0", not "-0".
  double value = std::round(evpu / EvpuPerUnit(unitCode) * 10000.0) / 10000.0;
  // Negative zero compares equal to 0, so this assignment, which looks idle, replaces it with
  // positive zero.
  if (value == 0) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  // The point stops the trimming of zeros, so those before it survive: 240 EVPU in spaces goes
  // from "10.0000" to "10." and then to "10".
  if (out.back() == '.') out.pop_back();
  return out;
}

void WriteFigureListReport(TF_Report& report, const FigureListReport& figures, const ReportTranslate& tr) {
  report.WriteTitle(figures.productCaption + " - " + tr(kFigureListReportTitle));
  report.WriteTextLine(tr("Active Style") + ": " + figures.activeStyle, true);
  WriteUnitLine(report);
  const int unit = ReportUnit(report);

  // The extra row is the header in row 0. With no figures the table still has its captions.
  auto table = report.NewTable(5, static_cast<int>(figures.rows.size()) + 1);
  table->HeaderRow = true;
  table->BoldTitles = true;
  table->SetText(0, 0, tr("Measure"));
  table->SetText(1, 0, tr("Rehearsal Figure"));
  table->SetText(2, 0, tr("Assigned to"));
  table->SetText(3, 0, "X");
  table->SetText(4, 0, "Y");
  int r = 0;
  for (const FigureReportRow& row : figures.rows) {
    // Raised before the cells are written, so the first figure lands in row 1, below the header.
    ++r;
    table->SetText(0, r, row.measure);
    table->SetText(1, r, row.label);
    table->SetText(2, r, row.assignedTo);
    table->SetText(3, r, ReportLength(row.horizontal, unit));
    table->SetText(4, r, ReportLength(row.vertical, unit));
  }
  // Ownership of the table passes to the report here, so it must not be used afterwards.
  report.RenderTable(std::move(table));
}

void WriteStyleReport(TF_Report& report, const std::vector<StyleReportEntry>& styles, const ReportTranslate& tr) {
  report.WriteTitle(tr(kStyleReportTitle));
  WriteUnitLine(report);
  const int unit = ReportUnit(report);
  // The unit is read once and copied into the lambda, so the length columns all use the same unit.
  const auto length = [unit](double evpu) { return ReportLength(evpu, unit); };

  // One column per caption; each fills its cell of a style's row, or leaves it
  // empty where the field does not apply to the style.
  using Style = ZLSTRUCT_REHEARSALNUM_STYLE;
  // A column keeps its caption and its cell writer together, so the header and the cells cannot
  // get out of step when columns are added or moved.
  struct Column {
    const char* caption;
    std::function<void(TF_ReportTable&, int, int, const StyleReportEntry&)> fill;
  };
  // The pointer to member selects the style field, so one helper serves the plain yes/no columns;
  // any value but 0 is yes.
  const auto yesNo = [](int16_t Style::*field) {
    return [field](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetYesNo(c, r, e.style.*field != 0); };
  };
  const auto enclosureYesNo = [](int16_t Style::*field) {
    return [field](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
      if (e.style.useEnclosure) t.SetYesNo(c, r, e.style.*field != 0);
    };
  };
  // The divisor brings the stored value to EVPU before the unit conversion. A stored thickness of
  // 128 is 128 / 64 = 2 EVPU, written as "0.5" in points; the other lengths are already in EVPU
  // and divide by 1.
  const auto enclosureLength = [length](int32_t Style::*field, double divisor) {
    return [length, field, divisor](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
      if (e.style.useEnclosure) t.SetText(c, r, length(e.style.*field / divisor));
    };
  };
  // The order here is the order in the report, and the name comes first because it serves as the
  // title column. The fillers that capture tr by reference depend on this list living no longer
  // than the call.
  const std::vector<Column> columns = {
      {"Name", [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetText(c, r, e.name); }},
      {"Location", [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetText(c, r, e.location); }},
      {"Active", [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetYesNo(c, r, e.active); }},
      {"Numbering Style",
       [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         t.SetText(c, r, NumberingStyleCaption(e.style.numberingStyle));
       }},
      {"Include the letter 'J'",
       [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         // The field stores the exclusion while the caption asks about inclusion, so the test is
         // reversed: 0 is written as yes.
         if (UsesLetters(e.style.numberingStyle)) t.SetYesNo(c, r, e.style.excludeJ == 0);
       }},
      {"Break multimeasure rest", yesNo(&Style::breakMultimeasureRest)},
      {"Font", [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetText(c, r, e.style.fontName); }},
      {"Font size", [](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) { t.SetInt(c, r, e.style.fontSize); }},
      {"Absolute font size", yesNo(&Style::absoluteFontSize)},
      {"Bold", yesNo(&Style::bold)},
      {"Italic", yesNo(&Style::italic)},
      {"Underline", yesNo(&Style::underline)},
      {"(Outline)", yesNo(&Style::outline)},
      {"(Shadow)", yesNo(&Style::shadow)},
      {"Strikeout", yesNo(&Style::strikeout)},
      {"Use enclosure", yesNo(&Style::useEnclosure)},
      {"Shape",
       [&tr](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         if (e.style.useEnclosure) t.SetText(c, r, tr(Named(kShapes, e.style.enclosureShape)));
       }},
      {"Opaque", enclosureYesNo(&Style::opaqueEnclosure)},
      {"Line Thickness", enclosureLength(&Style::enclosureLineThickness, kThicknessPerEvpu)},
      {"Width", enclosureLength(&Style::enclosureWidth, 1.0)},
      {"Height", enclosureLength(&Style::enclosureHeight, 1.0)},
      {"Center H", enclosureLength(&Style::enclosureCenterH, 1.0)},
      {"Center V", enclosureLength(&Style::enclosureCenterV, 1.0)},
      {"Options",
       [&tr](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         if (e.style.useEnclosure) t.SetText(c, r, tr(Named(kOptions, e.style.enclosureOption)));
       }},
      {"Fixed Enclosure Size", enclosureYesNo(&Style::fixedEnclosureSize)},
      {"Default horizontal position",
       [length](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         t.SetText(c, r, length(e.style.defaultHorizontal));
       }},
      {"Default vertical position",
       [length](TF_ReportTable& t, int c, int r, const StyleReportEntry& e) {
         t.SetText(c, r, length(e.style.defaultVertical));
       }},
      {"Allow individual positioning", yesNo(&Style::allowIndividualPositioning)},
  };

  // The width comes from the list above, so a new column needs only its entry there.
  auto table = report.NewTable(static_cast<int>(columns.size()), static_cast<int>(styles.size()) + 1);
  table->HeaderRow = true;
  table->TitleColumn = true;  // the name again in each part of a table wider than the report allows
  table->BoldTitles = true;
  for (std::size_t c = 0; c < columns.size(); ++c) table->SetText(static_cast<int>(c), 0, tr(columns[c].caption));
  int r = 0;
  for (const StyleReportEntry& entry : styles) {
    ++r;
    // Each filler is told its column number, so none of them depends on its own place in the list.
    for (std::size_t c = 0; c < columns.size(); ++c) columns[c].fill(*table, static_cast<int>(c), r, entry);
  }
  report.RenderTable(std::move(table));
}

}  // namespace suite::rehearsal

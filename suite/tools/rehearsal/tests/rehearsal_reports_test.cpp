// The figure list and style reports as a browser reads them (natively the
// pages are parsed with gumbo): headings, captions in the user's language
// (X and Y never), lengths in the user's unit, the cells that apply to each
// style.  Portable.
#include "rehearsal_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_sink.h"
#include "rehearsal_style.h"

#ifdef ZELTO_GUMBO
#include "report_html_check.h"
#endif

namespace {

using suite::rehearsal::FigureListReport;
using suite::rehearsal::ReportLength;
using suite::rehearsal::StyleReportEntry;
using suite::rehearsal::WriteFigureListReport;
using suite::rehearsal::WriteStyleReport;
using Rows = std::vector<std::vector<std::string>>;

// Writes the reports into memory and checks the resulting page. FakeHost supplies the measurement
// unit and its name, Page opens a report on two string sinks, and the test hands it to a report
// writer before Html closes it and returns the text. Captions go through German, so one that skips
// translation lacks its "DE " mark. ExpectPage compares title and tables where the HTML parser is
// built in, and otherwise the title alone.
class FakeHost : public TF_ReportHost {
 public:
  std::string FontName(int) override { return ""; }
  std::string DurationName(int32_t) override { return ""; }
  bool MeasurementUnit(int16_t& code) override {
    // The code is filled in even when the call reports failure, so a writer that ignores the
    // result would convert lengths to inches and the test without a unit would notice.
    code = unit;
    return loads;
  }
  std::string TranslateFromTable(const TF_TranslationEntry* entries, int) override { return entries[0].text; }
  // Only id 202 gives "inches"; another id shows up in the page as "unit" and its number.
  std::string TranslateID(int id) override { return id == 202 ? "inches" : "unit " + std::to_string(id); }
  int16_t unit = 2;
  bool loads = true;
};

// Every caption in "German": marked, so an untranslated one shows.
std::string German(const char* english) { return std::string("DE ") + english; }

struct Page {
  // host must stay declared before report, which takes its address while the members are being
  // built.
  FakeHost host;
  TF_StringSink plain, preview;
  TF_Report report{&host};
  Page() {
    // More than the 28 columns of the style report, so that it stays in one table. The test of the
    // wide table lowers it before writing.
    report.MaxColumns = 50;
    EXPECT_TRUE(report.Open(plain, preview));
  }
  // Closes the report, so call it once per page and after the writer has run. A test that needs
  // the text more than once keeps it in a string.
  std::string Html() {
    EXPECT_TRUE(report.Close());
    return plain.Text();
  }
};

bool Contains(const std::string& html, const std::string& part) { return html.find(part) != std::string::npos; }

// Natively: the page parses cleanly, has this title and these tables.
void ExpectPage(const std::string& html, const std::string& title, const std::vector<Rows>& tables) {
#ifdef ZELTO_GUMBO
  const ParsedPage page = ParsePage(html);
  EXPECT_EQ(page.errors, 0u) << html;
  EXPECT_EQ(page.title, title);
  EXPECT_EQ(page.tables, tables) << html;
#else
  (void)tables;
  EXPECT_TRUE(Contains(html, "<title>" + title + "</title>")) << html;
#endif
}

const std::string kEmpty = "\xC2\xA0";  // an empty cell: a no-break space

TEST(RehearsalReports, LengthsInEachUnit) {
  // Units 2 to 6 divide by a fixed amount: 144 / 288 = 0.5 in unit 2, 10 / 4 = 2.5 in unit 4, 96 /
  // 48 = 2 in unit 5. Results have at most four decimals without trailing zeros, and a tiny
  // negative value gives "0", not "-0". Codes without a conversion, 0 and 9, leave the number as
  // it is.
  struct Case {
    double evpu;
    int unit;
    const char* text;
  } cases[] = {
      {144, 2, "0.5"},   {100, 3, "0.8819"}, {-12, 1, "-12"}, {10, 4, "2.5"},    {96, 5, "2"},
      {-36, 6, "-1.5"},  {-0.00001, 1, "0"}, {7, 0, "7"},     {7, 9, "7"},       {-5000, 2, "-17.3611"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportLength(c.evpu, c.unit), c.text) << c.evpu << " in unit " << c.unit;
}

TEST(RehearsalReports, FigureListInListOrderWithPositionsInTheUsersUnit) {
  Page page;
  FigureListReport figures{"Zelto! Lite", "Arial Bold/Square", {}};
  // Measure 12 stands before 1 on purpose: the writer must keep the order it is given and not
  // sort. The angle brackets in the staff name must be escaped to come back as text from the
  // parsed page.
  figures.rows = {{"12", "B", "Oboe <2>", 144, -24}, {"1", "A", "All Staves", 0, 72}};
  WriteFigureListReport(page.report, figures, German);
  const std::string html = page.Html();

  EXPECT_TRUE(Contains(html, "<h1>Zelto! Lite - DE Rehearsal Figure List</h1>")) << html;
  EXPECT_TRUE(Contains(html, "<b>DE Active Style:</b> Arial Bold/Square<br>")) << html;
  // This caption carries no "DE " mark, as it does not pass through the caption function. The
  // cells below follow the unit: -24 / 288 = -0.0833 and 72 / 288 = 0.25.
  EXPECT_TRUE(Contains(html, "<b>Selected Measurement Unit:</b> inches<br>")) << html;
  ExpectPage(html, "Zelto! Lite - DE Rehearsal Figure List",
             {{{"DE Measure", "DE Rehearsal Figure", "DE Assigned to", "X", "Y"},
               {"12", "B", "Oboe <2>", "0.5", "-0.0833"},
               {"1", "A", "All Staves", "0", "0.25"}}});
}

TEST(RehearsalReports, FigureListWithoutUnitOrFiguresStaysInEvpu) {
  Page page;
  page.host.loads = false;
  WriteFigureListReport(page.report, FigureListReport{"Zelto! Lite", "Times/Circle", {}}, German);
  const std::string html = page.Html();
  // Without a unit there is no unit line. An empty figure list still gives a table with its row of
  // captions.
  EXPECT_FALSE(Contains(html, "Selected Measurement Unit")) << html;
  EXPECT_FALSE(Contains(html, "<hr")) << html;
  ExpectPage(html, "Zelto! Lite - DE Rehearsal Figure List",
             {{{"DE Measure", "DE Rehearsal Figure", "DE Assigned to", "X", "Y"}}});

  // A second page is needed because Html has closed the first. Its lengths must appear as stored,
  // -7 and 30.
  Page evpu;
  evpu.host.loads = false;
  FigureListReport one{"Zelto! Lite", "Times/Circle", {{"3", "1", "All Staves", -7, 30}}};
  WriteFigureListReport(evpu.report, one, German);
  ExpectPage(evpu.Html(), "Zelto! Lite - DE Rehearsal Figure List",
             {{{"DE Measure", "DE Rehearsal Figure", "DE Assigned to", "X", "Y"}, {"3", "1", "All Staves", "-7", "30"}}});
}

TEST(RehearsalReports, StyleRowsFillOnlyTheCellsThatApply) {
  const auto demo = suite::rehearsal::DemoStyles();  // a letter style with a square, a number style with a circle
  StyleReportEntry square{"Demo Styles", demo[0].first, true, demo[0].second};
  square.style.numberingStyle = 1;
  // The column asks the opposite question, whether J is included, so 1 here has to show as "No".
  square.style.excludeJ = 1;
  square.style.defaultHorizontal = -144;
  square.style.enclosureCenterV = 24;
  StyleReportEntry plain{"Demo Styles\\Numbers", "Plain", false, suite::rehearsal::NewStyleDefaults()};
  plain.style.enclosureWidth = 200;  // kept while the enclosure is off, never shown

  Page page;
  // In unit 1 lengths are printed unconverted, so the numbers in the rows below can be compared
  // directly with the style fields.
  page.host.unit = 1;
  WriteStyleReport(page.report, {square, plain}, German);
  const std::string html = page.Html();
  EXPECT_TRUE(Contains(html, "<h1>DE Rehearsal Figure Styles</h1>")) << html;
  const std::vector<std::string> captions = {
      "DE Name", "DE Location", "DE Active", "DE Numbering Style", "DE Include the letter 'J'",
      "DE Break multimeasure rest", "DE Font", "DE Font size", "DE Absolute font size", "DE Bold", "DE Italic",
      "DE Underline", "DE (Outline)", "DE (Shadow)", "DE Strikeout", "DE Use enclosure", "DE Shape", "DE Opaque",
      "DE Line Thickness", "DE Width", "DE Height", "DE Center H", "DE Center V", "DE Options",
      "DE Fixed Enclosure Size", "DE Default horizontal position", "DE Default vertical position",
      "DE Allow individual positioning"};
  // Shape and enclosure options carry the "DE " mark because they go through the caption function;
  // Yes, No and the numbering style do not.
  const std::vector<std::string> squareRow = {
      "Arial Bold/Square", "Demo Styles", "Yes", "A-Z, AA-ZZ, AAA-ZZZ, ... (upper case)", "No", "Yes", "Arial", "16",
      "No", "Yes", "No", "No", "No", "No", "No", "Yes", "DE Rectangle", "No", "4", "36", "36", "0", "24",
      "DE Enforce Minimum Width", "No", "-144", "0", "No"};
  // A number style has no letter J, so that cell is empty. With the enclosure off, the nine cells
  // from shape to fixed size are empty too, and the stored width of 200 does not appear.
  const std::vector<std::string> plainRow = {
      "Plain", "Demo Styles\\Numbers", "No", "1... (numbers)", kEmpty, "Yes", "Arial", "16", "No", "No", "No", "No",
      "No", "No", "No", "No", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "0", "0", "No"};
  ExpectPage(html, "DE Rehearsal Figure Styles", {{captions, squareRow, plainRow}});
}

TEST(RehearsalReports, WideStyleTableRepeatsTheNameInEachPart) {
  Page page;
  // The 28 columns no longer fit into one table of 16, so the writer has to split them and start
  // the second part with the name again.
  page.report.MaxColumns = 16;
  page.host.unit = 2;
  auto style = suite::rehearsal::NewStyleDefaults();
  style.defaultVertical = 288;
  WriteStyleReport(page.report, {{"Folder", "Style", false, style}}, German);
#ifdef ZELTO_GUMBO
  const ParsedPage parsed = ParsePage(page.Html());
  ASSERT_EQ(parsed.tables.size(), 2u);
  EXPECT_EQ(parsed.tables[0][1].front(), "Style");
  EXPECT_EQ(parsed.tables[1][0].front(), "DE Name");
  EXPECT_EQ(parsed.tables[1][1].front(), "Style");
  EXPECT_EQ(parsed.tables[1][1][parsed.tables[1][1].size() - 2], "1");  // 288 EVPU: one inch
  // Each part has a caption row and one style row, which makes 4 rows together.
  EXPECT_EQ(parsed.tables[0].size() + parsed.tables[1].size(), 4u);
  EXPECT_EQ(parsed.tables[0][0].size() + parsed.tables[1][0].size(), 29u);  // 28 columns, the name twice
#else
  // Without the parser, the converted vertical position is looked for as a cell in the raw text.
  EXPECT_TRUE(Contains(page.Html(), "<td height=\"20\">1</td>"));
#endif
}

}  // namespace

// The report builder: exact page texts, tables, chunking, differences, font
// samples, the measurement unit line, bounds and failures; natively every
// page is also parsed by an HTML5 parser.  Portable.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/report_options.h"
#include "core/report_table.h"

#ifdef ZELTO_GUMBO
#include "report_html_check.h"
#endif

namespace {

using Rows = std::vector<std::vector<std::string>>;

class FakeHost : public TF_ReportHost {
public:
  // Knows only font 3. Other numbers give an empty name, as the font sample test needs.
  std::string FontName(int n) override { return n == 3 ? "Maestro" : ""; }
  // An empty name for other lengths shows that the duration cell then leaves out the brackets.
  std::string DurationName(int32_t edus) override { return edus == 1024 ? "Quarter" : ""; }
  bool MeasurementUnit(int16_t& code) override {
    // The code is handed out even when the result is false, so a caller that ignored the result
    // would write a unit line by mistake.
    code = unit;
    return loads;
  }
  std::string TranslateFromTable(const TF_TranslationEntry* entries, int count) override {
    // Gives a text only for a table of exactly two entries with the languages 0 and 7. Anything
    // else would put a question mark into the page and fail the exact comparison.
    return count == 2 && entries[0].language == 0 && entries[1].language == 7 ? entries[0].text : "?";
  }
  // Puts the number into the text, so a test can see which string was asked for.
  std::string TranslateID(int id) override { return "unit" + std::to_string(id); }

  int16_t unit = 1;
  bool loads = true;
};

// A report writing into two string sinks.
struct Page {
  // The order of the members matters: the report takes the address of the host and writes into the
  // sinks, so it is declared last and destroyed first.
  FakeHost host;
  TF_StringSink plain, preview;
  TF_Report report{&host};

  // Opening writes the document type and the html tag, so each page starts with them before a test
  // adds anything.
  Page() { EXPECT_TRUE(report.Open(plain, preview)); }
  // The lines written after "<html>" and before "</html>".
  std::string Body() {
    // Closing writes the end of the page. Tests that parse a page therefore call Body first, even
    // when they ignore its result, because the parser would count a missing end as an error.
    EXPECT_TRUE(report.Close());
    const std::string head = "<!DOCTYPE html>\n<html>\n", tail = "</html>\n";
    std::string text = plain.Text();
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    return text.substr(head.size(), text.size() - head.size() - tail.size());
  }
};

// Natively: the page parses without errors and its tables hold these cells.
void ExpectTables(const std::string& html, const std::vector<Rows>& tables) {
#ifdef ZELTO_GUMBO
  // The whole page is parsed, not just its body, and the html is printed with a failure. Without
  // the parser this function checks nothing.
  const ParsedPage page = ParsePage(html);
  EXPECT_EQ(page.errors, 0u) << html;
  EXPECT_EQ(page.tables, tables) << html;
#else
  (void)html;
  (void)tables;
#endif
}

// The no-break space in UTF-8, which is how the parser returns the reference for it.
const std::string kNbsp = "\xC2\xA0";

TEST(ReportEscape, EscapesEveryCharacterWholeWithinTheLimit) {
  struct Case {
    std::string text;
    // Counts the characters of the escaped result, not of the input. For "ab<" the result needs 2
    // + 4 = 6, so a limit of 5 leaves only "ab". Two 0xFF characters need 12, so a limit of 7 lets
    // one through.
    std::size_t limit;
    std::string escaped;
  } cases[] = {
      {"a<b & \"c\"", std::string::npos, "a&lt;b &amp; &quot;c&quot;"},
      {"x>y", std::string::npos, "x&gt;y"},
      {"one\ntwo", std::string::npos, "one<br>two"},
      {"caf\xE9\t", std::string::npos, "caf&#233;&#9;"},
      {"&lt;", std::string::npos, "&amp;lt;"},  // a staff named "&lt;" shows as typed
      {"ab<", 5, "ab"},                          // never cut inside a reference
      {"ab<", 6, "ab&lt;"},
      {"\xFF\xFF", 7, "&#255;"},
  };
  for (const Case& c : cases) EXPECT_EQ(TF_Escape(c.text, c.limit), c.escaped) << c.text;
}

TEST(ReportPage, HeadingsRulesAndTextLines) {
  Page p;
  p.report.WriteTitle("Scores & <Parts>");
  p.report.WriteSubtitle("Sub \"one\"");
  p.report.WriteRule();
  // With true the part up to the first colon is set in bold, so the second colon stays in the
  // plain part. A line without a colon has no bold part at all.
  p.report.WriteTextLine("Key: Value: more", true);
  p.report.WriteTextLine("No colon here", true);
  p.report.WriteTextLine("Key: plain", false);
  p.report.WriteBreak();
  const std::string html = p.plain.Text();
  EXPECT_EQ(p.Body(),
            "<title>Scores &amp; &lt;Parts&gt;</title>\n"
            "<h1>Scores &amp; &lt;Parts&gt;</h1>\n"
            "<h2>Sub &quot;one&quot;</h2>\n"
            "<hr width=\"100%\">\n"
            "<b>Key:</b> Value: more<br>\n"
            "No colon here<br>\n"
            "Key: plain<br>\n"
            "<br>\n");
  // The two pages differ only in character cells. Without any, their texts are identical.
  EXPECT_EQ(p.plain.Text(), p.preview.Text());
#ifdef ZELTO_GUMBO
  const ParsedPage page = ParsePage(p.plain.Text());
  EXPECT_EQ(page.errors, 0u);
  EXPECT_EQ(page.title, "Scores & <Parts>");
#endif
}

TEST(ReportPage, FontsOfHeadingsAndTextFromTheOptions) {
  Page p;
  // Has to come before the first write. Titles and subtitles then become paragraphs with a font of
  // their own instead of h1 and h2, while the title element stays plain.
  TF_ApplyReportOptions(TF_ReportOptions{}, p.report);
  p.report.WriteTitle("T");
  p.report.WriteSubtitle("S");
  p.report.WriteTextLine("A: b", true);
  EXPECT_EQ(p.Body(),
            "<title>T</title>\n"
            "<p><b><font color=\"#000000\" style=\"font-size: 18pt; font-family: Times New Roman\">T</font></b></p>\n"
            "<p><b><font color=\"#000000\" style=\"font-size: 14pt; font-family: Times New Roman\">S</font></b></p>\n"
            "<font color=\"#000000\" style=\"font-size: 8pt; font-family: Arial\"><b>A:</b> b</font><br>\n");
}

TEST(ReportPage, LongTextsAreCutToTheirLimitsWithWholeReferences) {
  Page p;
  // Each reference takes 5 characters. 79 of them make 395, and one more would make 400, over the
  // limit of 399.
  p.report.WriteTitle(std::string(1000, '&'));
  // Each reference takes 4 characters, so 124 fit into 499 and the next would reach 500.
  p.report.WriteTextLine(std::string(1000, '<'), false);
  auto table = p.report.NewTable(1, 1);
  table->SetText(0, 0, "a" + std::string(1000, '"'));
  // The leading letter moves the boundary: 84 references would need 505 characters, so 83 remain.
  EXPECT_EQ(table->PlainText(0, 0), "a" + [] {
    std::string s;
    for (int i = 0; i < 83; ++i) s += "&quot;";  // 1 + 83 * 6 = 499
    return s;
  }());
  p.report.RenderTable(std::move(table));
  const std::string body = p.Body();
  std::string amps;
  for (int i = 0; i < 79; ++i) amps += "&amp;";  // 395 of 399
  EXPECT_NE(body.find("<title>" + amps + "</title>"), std::string::npos);
  std::string lts;
  for (int i = 0; i < 124; ++i) lts += "&lt;";  // 496 of 499
  EXPECT_NE(body.find("\n" + lts + "<br>\n"), std::string::npos);
  ExpectTables(p.plain.Text(), {{{"a" + std::string(83, '"')}}});
}

TEST(ReportTable, CellsInBothPagesWithEmptyCellsAsNoBreakSpace) {
  Page p;
  auto t = p.report.NewTable(3, 2);
  // Cells are addressed by column and then row. The text is escaped again although it looks like a
  // reference, so the reader sees it as it was typed.
  t->SetText(0, 0, "&lt;");
  t->SetInt(1, 0, -42);
  // A precision of -1 gives the six decimals of the default format, while 1 shortens 2.345 to 2.3.
  t->SetFloat(2, 0, 1.5, -1);
  t->SetFloat(0, 1, 2.345, 1);
  t->SetPercent(1, 1, 50);
  t->SetYesNo(2, 1, true);
  // Positions outside the table are ignored without an error and leave no trace in the page.
  t->SetText(7, 0, "outside");
  t->SetText(0, -1, "outside");
  p.report.RenderTable(std::move(t));
  const std::string body = p.Body();
  EXPECT_EQ(body,
            "<table border=\"3\" cellspacing=\"0\" cellpadding=\"1\">\n"
            "<tr>\n"
            "<td height=\"20\">&amp;lt;</td>\n"
            "<td height=\"20\">-42</td>\n"
            "<td height=\"20\">1.500000</td>\n"
            "</tr>\n"
            "<tr>\n"
            "<td height=\"20\">2.3</td>\n"
            "<td height=\"20\">50 %</td>\n"
            "<td height=\"20\">Yes</td>\n"
            "</tr>\n"
            "</table>\n");
  ExpectTables(p.plain.Text(), {{{"&lt;", "-42", "1.500000"}, {"2.3", "50 %", "Yes"}}});

  // The cell at 0,0 is never set. It is written as a no-break space in both pages.
  Page q;
  auto e = q.report.NewTable(2, 1);
  e->SetText(1, 0, "x");
  q.report.RenderTable(std::move(e));
  EXPECT_NE(q.plain.Text().find("<td height=\"20\">&nbsp;</td>"), std::string::npos);
  EXPECT_NE(q.preview.Text().find("<td height=\"20\">&nbsp;</td>"), std::string::npos);
  ExpectTables(q.plain.Text(), {{{kNbsp, "x"}}});
  ExpectTables(q.preview.Text(), {{{kNbsp, "x"}}});
}

TEST(ReportTable, ATableWithoutAReportIgnoresEverything) {
  // Without a report the table has no columns, whatever size was asked for, so all positions are
  // outside it and the calls do nothing.
  TF_ReportTable t(nullptr, 3, 3);
  t.SetText(0, 0, "x");
  t.Bold(0, 0);
  t.HideRow(0);
  EXPECT_EQ(t.Columns(), 0);
  EXPECT_EQ(t.PlainText(0, 0), "");
}

TEST(ReportTable, DurationsCharactersAndFontCells) {
  Page p;
  auto t = p.report.NewTable(1, 5);
  t->SetDuration(0, 0, 1024);
  t->SetDuration(0, 1, 7);
  // The plain page can show only the number of the character. The preview page shows the character
  // itself in its font, followed by the number.
  t->SetCharacter(0, 2, 65, "Maestro", 24, 0);
  // The style 0x81 is bold and hidden together. Hidden turns the sample text grey, and both words
  // are listed after the name.
  t->SetFontCell(0, 3, "Times <New>", 12, 0x81);
  // A missing font name leaves the cell empty, and it is later written as a no-break space.
  t->SetFontCell(0, 4, nullptr, 12, 0);
  // Set by the character cell above. It tells that the preview page has something the plain page
  // lacks.
  EXPECT_EQ(p.report.HasCharacterPreviews, 1);
  EXPECT_EQ(t->PlainText(0, 0), "1024 EDUs (Quarter)");
  EXPECT_EQ(t->PlainText(0, 1), "7 EDUs");
  EXPECT_EQ(t->PlainText(0, 2), "#65");
  EXPECT_EQ(t->PreviewText(0, 2),
            "<font color=\"#000000\" style=\"font-size: 24pt; font-family: Maestro\">A</font> (65)");
  EXPECT_EQ(t->PlainText(0, 3),
            "<b><font color=\"#CCCCCC\" style=\"font-size: 12pt; font-family: Times &lt;New&gt;\">Text</font></b>"
            " [12. Times &lt;New&gt;, Bold, Hidden]");
  EXPECT_EQ(t->PlainText(0, 4), "");
  p.report.RenderTable(std::move(t));
  // Called to close the page, since both texts are parsed below.
  p.Body();
  const Rows plain = {{"1024 EDUs (Quarter)"}, {"7 EDUs"}, {"#65"}, {"Text [12. Times <New>, Bold, Hidden]"}, {kNbsp}};
  Rows preview = plain;
  preview[2][0] = "A (65)";
  ExpectTables(p.plain.Text(), {plain});
  ExpectTables(p.preview.Text(), {preview});
}

// A table of columns × rows whose cells say "c,r".
std::unique_ptr<TF_ReportTable> Grid(TF_Report& report, int columns, int rows) {
  // Each cell names its own column and row, so a cell that lands in the wrong chunk is noticed.
  auto t = report.NewTable(columns, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) t->SetText(c, r, std::to_string(c) + "," + std::to_string(r));
  return t;
}

Rows GridRows(const std::vector<int>& columns, int rows) {
  Rows out;
  // Builds the expected counterpart of Grid from a list of original column numbers, which lets a
  // chunk repeat the title column or start in the middle.
  for (int r = 0; r < rows; ++r) {
    out.emplace_back();
    for (int c : columns) out.back().push_back(std::to_string(c) + "," + std::to_string(r));
  }
  return out;
}

std::vector<int> Range(int first, int end, bool titleColumn) {
  // Takes first and leaves out end. The title column 0 is put in front because it is repeated in
  // each chunk.
  std::vector<int> out;
  if (titleColumn) out.push_back(0);
  for (int c = first; c < end; ++c) out.push_back(c);
  return out;
}

TEST(ReportTable, WideTablesAreChunkedByTheColumnLimit) {
  {
    Page p;
    auto t = Grid(p.report, 40, 2);
    // The limit of 16 includes the title column, so 15 data columns fit into a chunk: 1 to 15, 16
    // to 30 and the remaining 31 to 39.
    t->TitleColumn = true;
    p.report.RenderTable(std::move(t));
    const std::string body = p.Body();
    ExpectTables(p.plain.Text(), {GridRows(Range(1, 16, true), 2), GridRows(Range(16, 31, true), 2),
                                  GridRows(Range(31, 40, true), 2)});
    EXPECT_NE(body.find("</table>\n<br>\n<table"), std::string::npos);
    // A break stands between the chunks but not after the last one. The nine characters are the
    // closing tag and its line end.
    EXPECT_EQ(body.substr(body.size() - 9), "</table>\n");
  }
  {
    Page p;
    // Without a title column all five places go to data, so seven columns split into five and two.
    p.report.MaxColumns = 5;
    p.report.RenderTable(Grid(p.report, 7, 1));
    p.Body();
    ExpectTables(p.plain.Text(), {GridRows(Range(0, 5, false), 1), GridRows(Range(5, 7, false), 1)});
  }
  {
    Page p;  // only a title column: nothing to show
    auto t = Grid(p.report, 1, 3);
    t->TitleColumn = true;
    p.report.RenderTable(std::move(t));
    EXPECT_EQ(p.Body(), "");
  }
}

TEST(ReportTable, ADamagedColumnLimitStillEndsWithOneDataColumnPerChunk) {
  // With a limit of 1 the title column alone would fill a chunk, and with 0 or less nothing would
  // fit. Each chunk must still take one data column, or the loop over the columns would never
  // advance.
  for (int limit : {1, 0, -5}) {
    for (bool titleColumn : {false, true}) {
      Page p;
      p.report.MaxColumns = limit;
      auto t = Grid(p.report, 3, 1);
      t->TitleColumn = titleColumn;
      p.report.RenderTable(std::move(t));
      p.Body();
      std::vector<Rows> expected;
      for (int c = titleColumn ? 1 : 0; c < 3; ++c) expected.push_back(GridRows(Range(c, c + 1, titleColumn), 1));
      ExpectTables(p.plain.Text(), expected);
    }
  }
}

TEST(ReportTable, ColoursOfTitlesAndStripes) {
  Page p;
  p.report.Stripes = 1;
  auto t = Grid(p.report, 2, 4);
  t->HeaderRow = true;
  t->TitleColumn = true;
  p.report.RenderTable(std::move(t));
  const std::string body = p.Body();
  // Where the title row and the title column meet, the colour of the row is used.
  EXPECT_NE(body.find("<td bgcolor=\"#999999\" height=\"20\">0,0</td>\n<td bgcolor=\"#999999\" height=\"20\">1,0</td>"),
            std::string::npos);
  for (int r = 1; r < 4; ++r) {
    const std::string n = std::to_string(r);
    EXPECT_NE(body.find("<td bgcolor=\"#CCCCCC\" height=\"20\">0," + n + "</td>"), std::string::npos) << r;
    // Counting from the header as row 0, rows 1 and 3 are striped and row 2 has no colour
    // attribute. The title column keeps its own colour in all of them.
    const std::string body1 = r % 2 ? "<td bgcolor=\"#CCFFFF\" height=\"20\">1," : "<td height=\"20\">1,";
    EXPECT_NE(body.find(body1 + n + "</td>"), std::string::npos) << r;
  }

  Page q;
  q.report.SetTitleRowColor(255, 0, 16);
  // 300 becomes 255 and -5 becomes 0, which gives FF000A. Unclamped values would not fit into two
  // hex digits.
  q.report.SetTitleColumnColor(300, -5, 0x0A);  // a damaged file's components are clamped
  auto u = Grid(q.report, 2, 2);
  u->HeaderRow = true;
  u->TitleColumn = true;
  q.report.RenderTable(std::move(u));
  const std::string qb = q.Body();
  EXPECT_NE(qb.find("<td bgcolor=\"#FF0010\" height=\"20\">0,0</td>"), std::string::npos);
  EXPECT_NE(qb.find("<td bgcolor=\"#FF000A\" height=\"20\">0,1</td>"), std::string::npos);
}

TEST(ReportTable, TitleAndBodyFontsFromTheOptions) {
  const std::string titles = "<b><font color=\"#000000\" style=\"font-size: 10pt; font-family: Arial\">";
  const std::string text = "<font color=\"#000000\" style=\"font-size: 8pt; font-family: Arial\">";
  {
    Page p;
    TF_ApplyReportOptions(TF_ReportOptions{}, p.report);
    auto t = Grid(p.report, 2, 2);
    t->HeaderRow = true;
    t->BoldTitles = true;
    p.report.RenderTable(std::move(t));
    const std::string body = p.Body();
    EXPECT_NE(body.find(">" + titles + "1,0</font></b></td>"), std::string::npos);
    EXPECT_NE(body.find(">" + text + "1,1</font></td>"), std::string::npos);
    ExpectTables(p.plain.Text(), {GridRows({0, 1}, 2)});
  }
  {
    Page p;
    TF_ReportOptions options;
    // Only the font of the titles is switched off. They fall back to plain bold, and the body
    // cells still use the table font.
    options.customTableTitles = false;
    TF_ApplyReportOptions(options, p.report);
    auto t = Grid(p.report, 2, 2);
    t->HeaderRow = true;
    t->BoldTitles = true;
    p.report.RenderTable(std::move(t));
    const std::string body = p.Body();
    // The stripe colour appears here without being set in the test, because the default options
    // turn stripes on.
    EXPECT_NE(body.find("<td bgcolor=\"#CCFFFF\" height=\"20\">" + text + "1,1</font></td>"), std::string::npos);
    EXPECT_NE(body.find("<td bgcolor=\"#999999\" height=\"20\"><b>1,0</b></td>"), std::string::npos);
  }
}

TEST(ReportTable, HiddenRowsAndSeparators) {
  Page p;
  auto t = Grid(p.report, 1, 4);
  // A separator is a row of its own with a single empty cell, so the parsed table has one more row
  // than was filled.
  t->SetSeparatorAfter(0);
  t->HideRow(1);
  t->SetSeparatorAfter(1);  // hidden with its row
  t->HideRow(9);
  p.report.RenderTable(std::move(t));
  const std::string body = p.Body();
  // Row 0 is followed by its separator and then directly by row 2. Neither row 1 nor the separator
  // after it is written.
  EXPECT_NE(body.find("</tr>\n<tr><td></td></tr>\n<tr>\n<td height=\"20\">0,2</td>"), std::string::npos);
  ExpectTables(p.plain.Text(), {{{"0,0"}, {""}, {"0,2"}, {"0,3"}}});
}

TEST(ReportDifferences, OnlyDifferingRowsAreShownWithTheirCellsInBold) {
  {
    Page p;
    auto t = p.report.NewTable(3, 3);
    t->HeaderRow = true;
    t->TitleColumn = true;
    for (int r = 1; r < 3; ++r)
      for (int c = 1; c < 3; ++c) t->SetText(c, r, "same");
    // All body rows are equal, so nothing is written, not even the header, and the caller learns
    // this from the result.
    EXPECT_FALSE(p.report.RenderDifferences(std::move(t)));
    EXPECT_EQ(p.Body(), "");
  }
  Page p;
  auto t = p.report.NewTable(4, 4);
  t->HeaderRow = true;
  t->TitleColumn = true;
  const char* names[] = {"Item", "A", "B", "C"};
  for (int c = 0; c < 4; ++c) t->SetText(c, 0, names[c]);
  for (int r = 1; r < 4; ++r) {
    t->SetText(0, r, "row" + std::to_string(r));
    for (int c = 1; c < 4; ++c) t->SetText(c, r, "v");
  }
  // Setting a cell twice adds to its text, so this cell becomes "vw" and not "w".
  t->SetText(3, 2, "w");  // row 2, column C differs
  // The same character is added to all three cells of row 3, so they stay equal and the row must
  // be left out.
  t->SetCharacter(2, 3, 65, "Maestro", 12, 0);
  t->SetCharacter(1, 3, 65, "Maestro", 12, 0);
  t->SetCharacter(3, 3, 65, "Maestro", 12, 0);
  EXPECT_TRUE(p.report.RenderDifferences(std::move(t)));
  const std::string body = p.Body();
  // Only the differing cell is in bold. The header row is kept to name the columns, and rows 1 and
  // 3 are dropped.
  EXPECT_NE(body.find("<td height=\"20\"><b>vw</b></td>"), std::string::npos);
  ExpectTables(p.plain.Text(), {{{"Item", "A", "B", "C"}, {"row2", "v", "v", "vw"}}});
}

TEST(ReportMeasurementUnit, UnitCodesGiveTheirNamesAndOthersNothing) {
  const struct {
    int16_t code;
    bool loads;
    // Null means that no line is written and the result is false. This holds for codes without a
    // name and for a host that cannot load the unit, even when the code itself is valid.
    const char* line;
  } cases[] = {
      {1, true, "<b>Selected Measurement Unit:</b> unit201<br>\n"},
      {3, true, "<b>Selected Measurement Unit:</b> unit203<br>\n"},
      {4, true, "<b>Selected Measurement Unit:</b> unit205<br>\n"},
      {6, true, "<b>Selected Measurement Unit:</b> unit207<br>\n"},
      {0, true, nullptr},
      {7, true, nullptr},
      {-1, true, nullptr},
      {1, false, nullptr},
  };
  for (const auto& c : cases) {
    Page p;
    p.host.unit = c.code;
    p.host.loads = c.loads;
    EXPECT_EQ(p.report.WriteMeasurementUnit(), c.line != nullptr) << c.code;
    EXPECT_EQ(p.Body(), c.line ? c.line : "") << c.code;
  }
}

TEST(ReportFontSample, FaceStylesEscapedTextAndSize) {
  FakeHost host;
  TF_Report report(&host);
  // The style 0x07 is bold, italic and underline together, nested in this order. The report is not
  // opened, because the sample is only returned as text.
  EXPECT_EQ(report.FontSample("a<b", 3, 12, 0x07),
            "<font face=\"Maestro\"><b><i><u>a&lt;b</u></i></b></font> (12 points)");
  // An unknown font gives an empty face attribute, and the sample text is still shown.
  EXPECT_EQ(report.FontSample("x", 9, 8, 0), "<font face=\"\">x</font> (8 points)");
  // Each quote grows to six characters when escaped, so an unbounded result would be over 600000
  // long.
  const std::string big = report.FontSample(std::string(100000, '"'), 3, 12, 0);
  EXPECT_LT(big.size(), 600u);
}

TEST(ReportOptions, Defaults) {
  const TF_ReportOptions o;
  // These values matter beyond this test: they are what remains when the settings file is missing
  // or its block is damaged.
  EXPECT_TRUE(o.customMainHeader && o.customSubtitle && o.customSectionTitle && o.customText);
  EXPECT_EQ(o.mainHeader.name, "Times New Roman");
  EXPECT_EQ(o.text.name, "Arial");
  EXPECT_EQ(o.mainHeader.size + 0, 18);
  EXPECT_EQ(o.subtitle.size + 0, 14);
  EXPECT_EQ(o.sectionTitle.size + 0, 12);
  EXPECT_EQ(o.text.size + 0, 8);
  EXPECT_TRUE(o.mainHeader.bold && o.subtitle.bold && o.sectionTitle.bold && !o.text.bold);
  EXPECT_EQ(o.tableText.size + 0, 8);
  EXPECT_FALSE(o.tableText.bold);
  EXPECT_EQ(o.tableTitles.size + 0, 10);
  EXPECT_TRUE(o.tableTitles.bold);
  EXPECT_EQ(o.titleRowColor[0], 0x99);
  EXPECT_EQ(o.titleColumnColor[2], 0xCC);
  EXPECT_EQ(o.maxColumns, 16);
  EXPECT_TRUE(o.horizontalStripes);
  EXPECT_FALSE(o.fontPreviewsForCharacters);
  EXPECT_TRUE(o.headerTitle && o.headerPageNumber && !o.headerDate);
  EXPECT_TRUE(!o.footerTitle && !o.footerPageNumber && o.footerDate);
}

TEST(ReportOptions, AColumnLimitOutsideTheDialogRangeIsBroughtIntoIt) {
  // The applied limit is held between 5 and 50. Values inside pass unchanged, 0 and -3 become 5,
  // and 999 becomes 50.
  for (const auto& [stored, applied] : {std::pair{16, 16}, {0, 5}, {-3, 5}, {1, 5}, {5, 5}, {50, 50}, {999, 50}}) {
    TF_ReportOptions o;
    o.maxColumns = static_cast<int16_t>(stored);
    TF_Report report;
    TF_ApplyReportOptions(o, report);
    EXPECT_EQ(report.MaxColumns, applied) << stored;
  }
}

TEST(ReportFiles, AFileThatCannotBeCreatedOrWrittenIsReported) {
  TF_FileSink missing;
  // The folder does not exist, so the sink stays closed and is then used below as the failing half
  // of a report.
  EXPECT_FALSE(missing.Open("/nonexistent-folder/zlt/report.html"));
  TF_FileSink other;
  const std::string path = ::testing::TempDir() + "report_files_test.html";
  ASSERT_TRUE(other.Open(path));
  TF_Report report;
  // One sink works and the other does not. The failure has to come out of Close, while the good
  // sink can still be closed normally.
  report.Open(other, missing);
  report.WriteTitle("T");
  EXPECT_FALSE(report.Close());  // never an empty report shown as if written
  EXPECT_TRUE(other.Close());

  TF_FileSink plain, preview;
  const std::string path2 = ::testing::TempDir() + "report_files_test2.html";
  // The path can be used again because the first sink on it was closed above.
  ASSERT_TRUE(plain.Open(path));
  ASSERT_TRUE(preview.Open(path2));
  TF_Report ok;
  EXPECT_TRUE(ok.Open(plain, preview));
  ok.WriteTitle("T");
  EXPECT_TRUE(ok.Close());
  EXPECT_TRUE(plain.Close());
  EXPECT_TRUE(preview.Close());
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[256] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  std::string text(buf, n);
  std::string unix;
  for (char ch : text)
    if (ch != '\r') unix += ch;
  EXPECT_EQ(unix, "<!DOCTYPE html>\n<html>\n<title>T</title>\n<h1>T</h1>\n</html>\n");
  std::remove(path.c_str());
  std::remove(path2.c_str());

#ifndef _WIN32
  TF_FileSink full;  // a device that refuses every byte
  // The device exists only on some systems, so the check is skipped where it cannot be opened.
  // Writes may be buffered, so the failure has to be reported by Close at the latest.
  if (full.Open("/dev/full")) {
    full.Write(std::string(100000, 'x'));
    EXPECT_FALSE(full.Close());
  }
#endif
}

}  // namespace

#ifdef ZELTO_GUMBO
namespace {
// The parser check itself: it sees a broken page and reads table cells.
TEST(ReportHtmlCheck, SeesErrorsAndCells) {
  // Shows that the parser does count errors, without which the zero expected for the report pages
  // would prove nothing.
  EXPECT_GT(ParsePage("<html><p>a</b><td>x</td></html>").errors, 0u);
  EXPECT_GT(ParsePage("<html><title>t</title></html>").errors, 0u);  // no document type
  const ParsedPage page = ParsePage("<!DOCTYPE html><table><tr><td>a&amp;b</td><td>c<br>d</td></tr></table>");
  EXPECT_EQ(page.errors, 0u);
  // The parsed text has the reference resolved and the br element as a line break, the form in
  // which the table tests state their cells.
  EXPECT_EQ(page.tables, (std::vector<Rows>{{{"a&b", "c\nd"}}}));
}
}  // namespace
#endif

// The report viewer's reading, layout and printed pages: reports written by
// the report builder read back block for block and cell for cell, damaged
// pages read without harm, column widths from content, wrapping, page ends,
// and the header and footer codes.  Portable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_options_rules.h"
#include "core/report_page_setup.h"
#include "core/report_view_html.h"
#include "core/report_view_layout.h"
#include "sample_report.h"

namespace rv = report_view;

namespace {

std::string Text(const std::vector<rv::Run>& runs) {
  std::string out;
  for (const rv::Run& r : runs) out += r.lineBreak ? "|" : r.text;
  return out;
}

rv::Document SampleDocument(int rows, bool preview = false) {
  TF_StringSink plain, previewSink;
  EXPECT_TRUE(sample_report::Write(plain, previewSink, rows, TF_ReportOptions()));
  return rv::ParseReportHtml(preview ? previewSink.Text() : plain.Text());
}

const rv::Block* NthTable(const rv::Document& doc, int n) {
  for (const rv::Block& b : doc.blocks)
    if (b.kind == rv::BlockKind::Table && n-- == 0) return &b;
  return nullptr;
}

TEST(ReportViewHtml, ReadsAReportOfTheBuilderBlockForBlock) {
  const rv::Document doc = SampleDocument(3);
  EXPECT_EQ(doc.title, "Document Settings");
  ASSERT_GE(doc.blocks.size(), 6u);
  // The options' fonts: the main header in 18 point bold Times New Roman.
  const rv::Block& title = doc.blocks[0];
  EXPECT_EQ(title.kind, rv::BlockKind::Paragraph);
  ASSERT_EQ(title.runs.size(), 1u);
  EXPECT_EQ(title.runs[0].text, "Document Settings");
  EXPECT_EQ(title.runs[0].style.face, "Times New Roman");
  EXPECT_EQ(title.runs[0].style.sizeTenths, 180);
  EXPECT_TRUE(title.runs[0].style.bold);
  EXPECT_EQ(Text(doc.blocks[1].runs), "Score \"Symphony <No. 1>\" & parts");
  EXPECT_EQ(doc.blocks[2].kind, rv::BlockKind::Text);
  EXPECT_EQ(Text(doc.blocks[2].runs), "Selected Measurement Unit: Inches|");
  EXPECT_EQ(doc.blocks[3].kind, rv::BlockKind::Rule);
  // Bold labels, a line feed as a break, a byte from 128 up as itself.
  const rv::Block& lines = doc.blocks[4];
  EXPECT_EQ(Text(lines.runs),
            "Source: C:\\Scores\\Symphony.MUS|Compared with: Caf\xE9 Suite.MUS|Printed on both sides|"
            "A line of plain text long enough to wrap when the viewer is narrow, as the notes of a settings report "
            "often are.||");
  EXPECT_TRUE(lines.runs[0].style.bold);
  EXPECT_EQ(lines.runs[0].text, "Source:");
  EXPECT_FALSE(lines.runs[1].style.bold);
  EXPECT_EQ(lines.runs[1].style.face, "Arial");
  EXPECT_EQ(lines.runs[1].style.sizeTenths, 80);
}

TEST(ReportViewHtml, ReadsTablesCellForCellWithTheirColoursAndMeasures) {
  const rv::Document doc = SampleDocument(3);
  const rv::Block* settings = NthTable(doc, 0);
  ASSERT_NE(settings, nullptr);
  const rv::Table& t = settings->table;
  EXPECT_EQ(t.border, 3);
  EXPECT_EQ(t.spacing, 0);
  EXPECT_EQ(t.padding, 1);
  ASSERT_EQ(t.rows.size(), 6u);
  for (const rv::Row& row : t.rows) {
    ASSERT_EQ(row.cells.size(), 4u);
    for (const rv::Cell& cell : row.cells) EXPECT_EQ(cell.height, 20);
  }
  EXPECT_EQ(Text(t.rows[0].cells[2].runs), "Caf\xE9 Suite");
  EXPECT_EQ(Text(t.rows[1].cells[1].runs), "&lt; as typed");  // typed text stays as typed
  EXPECT_EQ(Text(t.rows[1].cells[2].runs), "Violin < Viola");
  EXPECT_EQ(Text(t.rows[1].cells[3].runs), "\xA0");  // an empty cell
  EXPECT_EQ(Text(t.rows[3].cells[1].runs), "#65");
  EXPECT_EQ(Text(t.rows[4].cells[1].runs), "1024 EDUs (Quarter)");
  // Title row, title column, stripes on odd rows, nothing on even rows.
  struct Expect {
    int row, column;
    bool has;
    uint32_t color;
  } colours[] = {{0, 0, true, 0x999999}, {0, 3, true, 0x999999}, {1, 0, true, 0xCCCCCC}, {2, 0, true, 0xCCCCCC},
                 {1, 2, true, 0xCCFFFF}, {3, 1, true, 0xCCFFFF}, {2, 1, false, 0}, {4, 3, false, 0}};
  for (const Expect& e : colours) {
    const rv::Cell& cell = t.rows[e.row].cells[e.column];
    EXPECT_EQ(cell.hasBackground, e.has) << e.row << "," << e.column;
    if (e.has) {
      EXPECT_EQ(cell.background, e.color) << e.row << "," << e.column;
    }
  }
  // Title cells in the table titles font, bold; body cells in the table text font.
  EXPECT_TRUE(t.rows[0].cells[1].runs[0].style.bold);
  EXPECT_EQ(t.rows[0].cells[1].runs[0].style.sizeTenths, 100);
  EXPECT_FALSE(t.rows[2].cells[1].runs[0].style.bold);
  EXPECT_EQ(t.rows[2].cells[1].runs[0].style.sizeTenths, 80);

  // The preview page shows the character in its music font, then its code.
  const rv::Document preview = SampleDocument(3, true);
  const rv::Cell& character = NthTable(preview, 0)->table.rows[3].cells[1];
  ASSERT_EQ(character.runs.size(), 2u);
  EXPECT_EQ(character.runs[0].text, "A");
  EXPECT_EQ(character.runs[0].style.face, "Maestro");
  EXPECT_EQ(character.runs[0].style.sizeTenths, 240);
  EXPECT_EQ(character.runs[1].text, " (65)");
  const rv::Block* list = NthTable(doc, 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->table.rows.size(), 4u);
}

TEST(ReportViewHtml, ReadsAnythingWithoutHarm) {
  struct Case {
    const char* html;
    const char* text;  // of the first block
  } cases[] = {
      {"plain  \n text", "plain text"},
      {"a &lt;&amp;&gt;&quot; &#233;&#xE9;&#8364; &nbsp;b", "a <&>\" \xE9\xE9\x80 \xA0" "b"},
      {"unknown &foo; &#; &#99999999999; & alone &#0;x", "unknown &foo; &#; &#99999999999; & alone ?x"},
      {"<b>bold<i>both</b>italic</i>", "boldbothitalic"},  // each closed by its own tag
      {"1 < 2 <3 </ 4 <", "1 < 2 <3 </ 4 <"},
      {"<!-- hidden --><!DOCTYPE html>shown<!-- unterminated", "shown"},
      {"<p>one<p>two", "one"},
      {"<font size=7 color=red style='font-family: \"Courier New\", mono; font-size: 12px'>x</font>", "x"},
      {"<table><tr><td>cell</td>stray<td>two</table>after", ""},
      {"<title>T<b>x</b></title>body", "body"},
      {"<td>outside a table</td>", "outside a table"},
      {"<br><br>", "||"},
  };
  for (const Case& c : cases) {
    const rv::Document doc = rv::ParseReportHtml(c.html);
    ASSERT_FALSE(doc.blocks.empty()) << c.html;
    EXPECT_EQ(Text(doc.blocks[0].runs), c.text) << c.html;
  }
  // Styles of a font tag: the style attribute over the size attribute.
  const rv::Document font = rv::ParseReportHtml(cases[7].html);
  EXPECT_EQ(font.blocks[0].runs[0].style.face, "Courier New");
  EXPECT_EQ(font.blocks[0].runs[0].style.sizeTenths, 90);
  EXPECT_EQ(font.blocks[0].runs[0].style.color, 0xFF0000u);
  // A table keeps its cells; text between cells is left out.
  const rv::Document table = rv::ParseReportHtml(cases[8].html);
  ASSERT_EQ(table.blocks.size(), 2u);
  ASSERT_EQ(table.blocks[0].table.rows.size(), 1u);
  EXPECT_EQ(table.blocks[0].table.rows[0].cells.size(), 2u);
  EXPECT_EQ(Text(table.blocks[1].runs), "after");
  EXPECT_EQ(rv::ParseReportHtml(cases[9].html).title, "T<b>x</b>");  // a title holds no markup
  // Thousands of open style tags: the depth is bounded, the text kept.
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<b><font size=" + std::to_string(i % 7 + 1) + ">";
  deep += "end";
  EXPECT_EQ(Text(rv::ParseReportHtml(deep).blocks[0].runs), "end");
}

// ---- Layout -------------------------------------------------------------------

std::vector<const rv::Item*> Texts(const rv::Layout& layout) {
  std::vector<const rv::Item*> out;
  for (const rv::Item& i : layout.items)
    if (i.kind == rv::Item::Text) out.push_back(&i);
  return out;
}

TEST(ReportViewLayout, TableColumnsTakeTheirContentsWidth) {
  rv::FixedMeasure measure;  // 12 pt: 16 px, a character 8 px wide
  const rv::Document doc = rv::ParseReportHtml(
      "<table border=\"3\" cellspacing=\"0\" cellpadding=\"1\"><tr><td>a</td><td>longer text</td></tr>"
      "<tr><td>abc</td><td height=\"40\">x</td></tr></table>");
  const rv::Layout layout = rv::LayOut(doc, 800, measure);
  std::vector<int> frames;
  for (const rv::Item& i : layout.items)
    if (i.kind == rv::Item::Frame && i.thickness == 1) frames.push_back(i.width);
  // Each column as wide as its widest cell: 3 and 11 characters + padding and edges.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0], 3 * 8 + 4);
  EXPECT_EQ(frames[1], 11 * 8 + 4);
  EXPECT_EQ(frames[2], 3 * 8 + 4);
  // The outer frame: 3 px around both columns; the second row 40 px high inside.
  const rv::Item& outer = layout.items[0];
  EXPECT_EQ(outer.kind, rv::Item::Frame);
  EXPECT_EQ(outer.thickness, 3);
  EXPECT_EQ(outer.width, 3 + 28 + 92 + 3);
  EXPECT_EQ(outer.height, 3 + 24 + 44 + 3);  // a line is 20 px, a height asked for 40; + 4 each
  EXPECT_EQ(layout.width, 800);

  // Narrow: the wrapping column gives way down to its longest word.
  const rv::Layout narrow = rv::LayOut(doc, 16 + 6 + 28 + 60, measure);
  for (const rv::Item& i : narrow.items)
    if (i.kind == rv::Item::Text) {
      EXPECT_LE(i.text.size(), 6u) << i.text;
    }
  // Too narrow even for the longest words: the page widens (a horizontal scroll).
  const rv::Layout tiny = rv::LayOut(doc, 40, measure);
  EXPECT_EQ(tiny.width, 8 + 3 + 28 + 52 + 3 + 8);
}

TEST(ReportViewLayout, LinesWrapAtSpacesWithinTheWidth) {
  rv::FixedMeasure measure;
  const rv::Document doc = rv::ParseReportHtml(
      "<p>one two three four five six seven eight nine ten</p>plain<br><b>Key:</b>value joined");
  const rv::Layout layout = rv::LayOut(doc, 16 + 8 * 14, measure);
  const auto texts = Texts(layout);
  std::vector<std::string> lines;
  for (const rv::Item* t : texts) {
    EXPECT_LE(t->x + t->width, 8 + 8 * 14) << t->text;
    lines.push_back(t->text);
  }
  // "Key:" (bold, 9 px a character) stays on the line of "value".
  const std::vector<std::string> expected = {"one two three", "four five six", "seven eight", "nine ten",
                                             "plain",         "Key:",          "value",       "joined"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(texts[5]->y, texts[6]->y);
  EXPECT_EQ(texts[6]->x, texts[5]->x + 4 * 9);
  // The paragraph's margins: 16 px above (the page's 8 collapse into it) and below.
  EXPECT_EQ(texts[0]->y, 16);
  EXPECT_EQ(texts[4]->y, 16 + 4 * 20 + 16);

  // Small text keeps the line spacing of the page's font, on its baseline;
  // larger text makes its line taller.
  const rv::Layout small = rv::LayOut(
      rv::ParseReportHtml("<font style=\"font-size: 8pt\">a<br>b</font><br><font size=7>big</font>"), 400, measure);
  const auto smallLines = Texts(small);
  ASSERT_EQ(smallLines.size(), 3u);
  EXPECT_EQ(smallLines[1]->y - smallLines[0]->y, 20);
  EXPECT_EQ(smallLines[0]->y, 8 + 16 - 11);  // baseline 16 px down, an 8-point ascent of 11
  EXPECT_EQ(smallLines[2]->y, 8 + 40);       // 36-point text sets its own baseline
  EXPECT_EQ(small.height, 8 + 40 + 60 + 8);
}

TEST(ReportViewLayout, FindsTheItemsOfABandAsAWalkWould) {
  rv::FixedMeasure measure;
  const rv::Layout layout = rv::LayOut(SampleDocument(60), 500, measure);
  ASSERT_GT(layout.height, 1500);
  for (int top = 0; top < layout.height; top += 97) {
    const int bottom = top + 300;
    size_t first = 0, last = 0;
    layout.ItemsIn(top, bottom, first, last);
    for (size_t i = 0; i < layout.items.size(); ++i) {
      const rv::Item& item = layout.items[i];
      const bool reaches = item.y < bottom && item.y + item.height > top;
      if (reaches) {
        EXPECT_TRUE(i >= first && i < last) << "item " << i << " band " << top;
      }
    }
  }
}

// ---- Printed pages ------------------------------------------------------------

TEST(ReportPageSetup, ComposesHeaderAndFooterCodes) {
  struct Case {
    bool title, page, date;
    const char* codes;
  } cases[] = {
      {true, true, false, "&w&b Page &p of &P"},  // the default header: title left, page centred
      {false, false, true, "&b&b&d"},              // the default footer: date right
      {false, true, true, "&b Page &p of &P&b&d"},  // page centred, date right
      {false, true, false, "&b&b Page &p of &P"},  // page alone: right
      {true, false, true, "&w&b&d"},
      {true, true, true, "&w&b Page &p of &P&b&d"},
      {true, false, false, "&w"},
      {false, false, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rv::ComposePageSetupText(c.title, c.page, c.date), c.codes) << c.title << c.page << c.date;
}

TEST(ReportPageSetup, ExpandsCodesIntoTheirThreePlaces) {
  struct Case {
    const char* codes;
    const char *left, *center, *right;
  } cases[] = {
      {"&w&b Page &p of &P", "Report", " Page 2 of 5", ""},
      {"&b&b&d", "", "", "12/16/2026"},
      {"&b Page &p of &P&b&d", "", " Page 2 of 5", "12/16/2026"},
      {"&b&b Page &p of &P", "", "", " Page 2 of 5"},
      {"A && B&x&b&b&bC", "A & B", "", "C"},
      {"trailing &", "trailing &", "", ""},
  };
  for (const Case& c : cases) {
    const rv::PageSetupParts parts = rv::ExpandPageSetupText(c.codes, "Report", 2, 5, "12/16/2026");
    EXPECT_EQ(parts.left, c.left) << c.codes;
    EXPECT_EQ(parts.center, c.center) << c.codes;
    EXPECT_EQ(parts.right, c.right) << c.codes;
  }
}

TEST(ReportPageSetup, PagesEndBetweenRowsAndLines) {
  rv::FixedMeasure measure;
  const rv::Layout layout = rv::LayOut(SampleDocument(200), 600, measure);
  const int pageHeight = 700;
  const std::vector<int> tops = rv::PageTops(layout, pageHeight);
  ASSERT_GT(tops.size(), 5u);
  EXPECT_EQ(tops[0], 0);
  for (size_t p = 1; p < tops.size(); ++p) {
    EXPECT_GT(tops[p], tops[p - 1]);
    EXPECT_LE(tops[p] - tops[p - 1], pageHeight);
    EXPECT_TRUE(std::binary_search(layout.breaks.begin(), layout.breaks.end(), tops[p])) << tops[p];
  }
  EXPECT_LE(layout.height - tops.back(), pageHeight);
  // No text is cut by a page end.
  for (const rv::Item& i : layout.items) {
    if (i.kind != rv::Item::Text) continue;
    for (int top : tops) EXPECT_FALSE(i.y < top && i.y + i.height > top) << i.text;
  }
  // A page with no place to end is cut at its height.
  rv::Layout tall;
  tall.height = 2500;
  EXPECT_EQ(rv::PageTops(tall, 1000), (std::vector<int>{0, 1000, 2000}));
}

// ---- The options dialog's rules -------------------------------------------------

TEST(ReportOptionsRules, TypedColumnLimitIsBroughtIntoRangeOrIgnored) {
  struct Case {
    const char* text;
    int16_t stored;
  } cases[] = {{"3", 5}, {"80", 50}, {"x", 16}, {"", 16}, {"12", 12}, {" 20 ", 20}, {"5", 5}, {"50", 50},
               {"-7", 5}, {"12a", 16}, {"99999999999999", 50}, {"+", 16}};
  for (const Case& c : cases) EXPECT_EQ(rv::MaxColumnsFromText(c.text, 16, 5, 50), c.stored) << c.text;
}

TEST(ReportOptionsRules, AllSixPrintChoicesLeaveTheFooterDateOut) {
  TF_ReportOptions options;
  const bool all[6] = {true, true, true, true, true, true};
  rv::StorePrintChoices(options, all);
  EXPECT_TRUE(options.headerDate && options.footerTitle && options.footerPageNumber);
  EXPECT_FALSE(options.footerDate);
  const bool some[6] = {false, true, true, false, true, true};
  rv::StorePrintChoices(options, some);
  EXPECT_FALSE(options.headerTitle);
  EXPECT_TRUE(options.footerDate);
}

TEST(ReportOptionsRules, FontButtonsNameSizeFaceAndStyles) {
  EXPECT_EQ(rv::FontButtonCaption(TF_ReportFontOption{"Times New Roman", 12, true, false, false}),
            "12. Times New Roman, Bold");
  EXPECT_EQ(rv::FontButtonCaption(TF_ReportFontOption{"Arial", 8, false, false, false}), "8. Arial");
  EXPECT_EQ(rv::FontButtonCaption(TF_ReportFontOption{"Arial", 10, true, true, true}),
            "10. Arial, Bold, Italic, Underline");
}

}  // namespace

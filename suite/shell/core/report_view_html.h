// The report viewer's reading of a report page: the HTML the report builder
// writes (headings, paragraphs, line breaks, rules, bold, italic, underline,
// fonts with face, size and colour, tables with borders, spacing, padding,
// cell colours and heights) turned into a document of blocks and styled
// runs.  Anything else in a file is read without complaint: unknown tags are
// skipped, their text kept.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report_view {

// Colours are 0xRRGGBB.
struct Style {
  std::string face = "Times New Roman";
  int sizeTenths = 120;  // points × 10 (browsers' medium: 12 points)
  bool bold = false, italic = false, underline = false;
  uint32_t color = 0x000000;

  bool operator==(const Style& o) const {
    return face == o.face && sizeTenths == o.sizeTenths && bold == o.bold && italic == o.italic &&
           underline == o.underline && color == o.color;
  }
  bool operator!=(const Style& o) const { return !(*this == o); }
};

// Inline content: text of one style (code page 1252 bytes; 0xA0 is a space
// that never breaks), or a line break.
struct Run {
  std::string text;
  Style style;
  bool lineBreak = false;
};

struct Cell {
  std::vector<Run> runs;
  bool hasBackground = false;
  uint32_t background = 0xFFFFFF;
  int height = 0;  // the content's height asked for, in pixels; 0: as the content needs
};

struct Row {
  std::vector<Cell> cells;
};

struct Table {
  int border = 0, spacing = 2, padding = 1;  // pixels, as browsers take them
  std::vector<Row> rows;
};

enum class BlockKind { Text, Paragraph, Heading1, Heading2, Rule, Table };

struct Block {
  BlockKind kind = BlockKind::Text;
  std::vector<Run> runs;  // Text, Paragraph, headings
  Table table;            // Table
};

struct Document {
  std::string title;
  std::vector<Block> blocks;
};

// Reads a page.  Never fails: what cannot be understood is left out.
Document ParseReportHtml(const std::string& html);

// Decodes one character reference's name or number ("lt", "#233", "#xE9");
// -1 when unknown.  Values above 255 come back as '?'.
int DecodeEntity(const std::string& name);

}  // namespace report_view

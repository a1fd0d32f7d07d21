// Parses a report page with the HTML5 parser gumbo and gives its parse
// errors and the text of every table cell, so tests see the page as a
// browser would.  Native only.
#pragma once

#include <string>
#include <vector>

struct ParsedPage {
  unsigned errors = 0;
  // tables[t][row][cell]: the cell's text, a line break as "\n" and a
  // no-break space as "\u00A0".
  std::vector<std::vector<std::vector<std::string>>> tables;
  std::string title;
};

ParsedPage ParsePage(const std::string& html);

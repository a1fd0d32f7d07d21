// The gumbo parse of report pages for the report tests.  Native only.
#include "report_html_check.h"

#include <gumbo.h>

namespace {

// Appends the text below a node in document order, going down through nested elements. Comments
// and other node kinds add nothing.
void TextOf(const GumboNode* node, std::string& out) {
  // gumbo gives blanks between tags a node type of their own, and without it they would be missing
  // from the text.
  if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
    out += node->v.text.text;
    return;
  }
  if (node->type != GUMBO_NODE_ELEMENT) return;
  if (node->v.element.tag == GUMBO_TAG_BR) out += "\n";
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i) TextOf(static_cast<const GumboNode*>(children.data[i]), out);
}

// Searches at every depth, because an HTML5 parser puts a tbody between the table and its rows.
void CollectRows(const GumboNode* node, std::vector<std::vector<std::string>>& rows) {
  if (node->type != GUMBO_NODE_ELEMENT) return;
  const GumboVector& children = node->v.element.children;
  if (node->v.element.tag == GUMBO_TAG_TR) {
    rows.emplace_back();
    for (unsigned i = 0; i < children.length; ++i) {
      const auto* cell = static_cast<const GumboNode*>(children.data[i]);
      if (cell->type == GUMBO_NODE_ELEMENT && cell->v.element.tag == GUMBO_TAG_TD) {
        std::string text;
        TextOf(cell, text);
        rows.back().push_back(text);
      }
    }
    // Stops at the row, so rows of a table inside a cell do not become rows of the outer one.
    return;
  }
  for (unsigned i = 0; i < children.length; ++i) CollectRows(static_cast<const GumboNode*>(children.data[i]), rows);
}

void Walk(const GumboNode* node, ParsedPage& page) {
  if (node->type != GUMBO_NODE_ELEMENT) return;
  if (node->v.element.tag == GUMBO_TAG_TABLE) {
    page.tables.emplace_back();
    CollectRows(node, page.tables.back());
    // For the same reason a table inside a table gets no entry of its own.
    return;
  }
  if (node->v.element.tag == GUMBO_TAG_TITLE) TextOf(node, page.title);
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i) Walk(static_cast<const GumboNode*>(children.data[i]), page);
}

}  // namespace

ParsedPage ParsePage(const std::string& html) {
  ParsedPage page;
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
  // gumbo keeps the details of its errors private; their number is enough.
  page.errors = output->errors.length;
  Walk(output->root, page);
  // Frees the whole tree. The page has its own copies of the texts by now.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return page;
}

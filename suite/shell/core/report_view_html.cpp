// The report viewer's reading of a report page into blocks and runs.  Portable.
#include "report_view_html.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace report_view {

namespace {

// Limits that keep a damaged or hostile file from making the view useless or
// the reading slow: nested style tags beyond this depth are ignored.
constexpr size_t kMaxStyleDepth = 64;
constexpr int kMinSizeTenths = 10, kMaxSizeTenths = 2000;

// The no-break space 0xA0 is not counted as white space, so it survives the trimming and
// collapsing done with this test.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

void LowerInPlace(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string Lower(std::string text) {
  LowerInPlace(text);
  return text;
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Unicode code points the pages may carry, mapped to their code page 1252 byte.
int FromUnicode(long value) {
  static const struct { long code; int byte; } kMap[] = {
      {8364, 0x80}, {8218, 0x82}, {402, 0x83}, {8222, 0x84}, {8230, 0x85}, {8224, 0x86}, {8225, 0x87},
      {710, 0x88},  {8240, 0x89}, {352, 0x8A}, {8249, 0x8B}, {338, 0x8C},  {381, 0x8E},  {8216, 0x91},
      {8217, 0x92}, {8220, 0x93}, {8221, 0x94}, {8226, 0x95}, {8211, 0x96}, {8212, 0x97}, {732, 0x98},
      {8482, 0x99}, {353, 0x9A},  {8250, 0x9B}, {339, 0x9C},  {382, 0x9E},  {376, 0x9F}};
  // Values up to 255 are taken as the byte itself; zero and code points not in the table become
  // '?'.
  if (value > 0 && value <= 255) return static_cast<int>(value);
  for (const auto& m : kMap)
    if (m.code == value) return m.byte;
  return '?';
}

bool ParseNumber(const std::string& text, int base, long& value) {
  // The length limit keeps a decimal number within a 32-bit long. A sign is accepted by strtol, so
  // callers must deal with negative values themselves.
  if (text.empty() || text.size() > 8) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, base);
  return end && *end == '\0';
}

// The result 0 is also black, so callers must look at `ok` to tell a colour from a failure.
uint32_t ParseColor(const std::string& raw, bool& ok) {
  static const struct { const char* name; uint32_t rgb; } kNames[] = {
      {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
      {"gray", 0x808080},  {"grey", 0x808080},  {"silver", 0xC0C0C0}, {"yellow", 0xFFFF00}, {"navy", 0x000080},
      {"maroon", 0x800000}, {"teal", 0x008080}, {"aqua", 0x00FFFF},   {"purple", 0x800080}};
  std::string text = Lower(Trim(raw));
  ok = false;
  for (const auto& n : kNames)
    if (text == n.name) {
      ok = true;
      return n.rgb;
    }
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  // The short form doubles each digit: "#fc0" becomes "ffcc00".
  if (text.size() == 3) text = std::string{text[0], text[0], text[1], text[1], text[2], text[2]};
  if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
    return 0;
  ok = true;
  return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

int ClampSize(long tenths) {
  return static_cast<int>(std::min<long>(kMaxSizeTenths, std::max<long>(kMinSizeTenths, tenths)));
}

// A CSS length as points × 10: "8pt", "12px", "1.5em" (of 12 points); -1 when unreadable.
int CssSizeTenths(const std::string& raw) {
  const std::string text = Lower(Trim(raw));
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Written as !(value > 0) so that NaN is refused too, along with zero and negative lengths.
  if (end == text.c_str() || !(value > 0) || value > 10000) return -1;
  const std::string unit = Trim(end);
  double points = value;
  if (unit == "px") points = value * 0.75;
  else if (unit == "em") points = value * 12;
  else if (unit != "pt" && !unit.empty()) return -1;
  // "12px" gives 9 points and so 90; "1.5em" gives 180; a bare "8" counts as points and gives 80.
  // The 0.5 rounds to the nearest tenth.
  return ClampSize(static_cast<long>(points * 10 + 0.5));
}

// HTML font sizes 1..7 (or +n / -n from 3), as browsers map them.
int HtmlSizeTenths(const std::string& raw) {
  static const int kTenths[] = {75, 100, 120, 135, 180, 240, 360};
  const std::string text = Trim(raw);
  long value = 0;
  if (text.empty()) return -1;
  if (text[0] == '+' || text[0] == '-') {
    if (!ParseNumber(text.substr(1), 10, value)) return -1;
    // "+2" is size 5 and gives 180 tenths; "-1" is size 2 and gives 100. Results outside 1..7 are
    // clamped below, which also keeps the table index valid.
    value = 3 + (text[0] == '+' ? value : -value);
  } else if (!ParseNumber(text, 10, value)) {
    return -1;
  }
  value = std::min<long>(7, std::max<long>(1, value));
  return kTenths[value - 1];
}

// Reads only the leading digits, so "50%" gives 50, while "-3" or "wide" gives the fallback.
// Stopping at seven digits keeps atoi from overflowing; the result is then held within low..high,
// but the fallback is returned as it is.
int AttributeInt(const std::string& raw, int fallback, int low, int high) {
  const std::string text = Trim(raw);
  size_t digits = 0;
  while (digits < text.size() && digits < 7 && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0) return fallback;
  return std::min(high, std::max(low, std::atoi(text.substr(0, digits).c_str())));
}

struct Attribute {
  std::string name, value;
  // Tells a bare attribute, such as "border" alone, from one written with '='.
  bool hasValue = false;
};

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::vector<Attribute> attributes;

  // Names are stored in lower case, so `attr` must be too. When an attribute is repeated the first
  // one counts; null means it is absent.
  const Attribute* Find(const char* attr) const {
    for (const Attribute& a : attributes)
      if (a.name == attr) return &a;
    return nullptr;
  }
};

// What a style tag changes.
struct StyleChange {
  std::string tag;
  // -1 leaves the surrounding style as it is, 0 switches it off and 1 switches it on. An empty
  // face and a size of -1 likewise change nothing.
  int bold = -1, italic = -1, underline = -1;
  std::string face;
  int sizeTenths = -1;
  bool hasColor = false;
  uint32_t color = 0;
};

// Walks the page once from pos_. ReadMarkup turns each tag into a call of Handle, which opens
// blocks, table parts or styles; the text between tags goes through DecodeText to AddText, which
// appends it where Target points, in the current style_. Open style tags are kept apart from
// blocks, so a style lasts across block ends until its own end tag comes.
class Reader {
 public:
  explicit Reader(const std::string& html) : html_(html) {}

  Document Read() {
    while (pos_ < html_.size()) {
      // A refused '<' leaves pos_ where it was and is read as text. The search for the next '<'
      // starts one character later, so the loop still moves on.
      if (html_[pos_] == '<' && ReadMarkup()) continue;
      const size_t next = html_.find('<', pos_ + 1);
      const size_t end = next == std::string::npos ? html_.size() : next;
      AddText(DecodeText(html_.data() + pos_, end - pos_));
      pos_ = end;
    }
    EndInline();
    // The document is moved out, so a Reader can be used for one Read only.
    return std::move(doc_);
  }

 private:
  // A tag, comment or declaration at pos_; false when the '<' is plain text.
  bool ReadMarkup() {
    // Comments are looked for before other declarations because they may contain '>'. An unclosed
    // one takes the rest of the page.
    if (html_.compare(pos_, 4, "<!--") == 0) {
      const size_t end = html_.find("-->", pos_ + 4);
      pos_ = end == std::string::npos ? html_.size() : end + 3;
      return true;
    }
    const size_t start = pos_ + 1;
    if (start >= html_.size()) return false;
    const char first = html_[start];
    if (first == '!' || first == '?') {
      const size_t end = html_.find('>', start);
      pos_ = end == std::string::npos ? html_.size() : end + 1;
      return true;
    }
    Tag tag;
    size_t p = start;
    if (html_[p] == '/') {
      tag.closing = true;
      ++p;
    }
    // A '<' not followed by a letter, as in "a < b", is plain text. pos_ has not been changed yet,
    // so the caller can still read it that way.
    if (p >= html_.size() || !std::isalpha(static_cast<unsigned char>(html_[p]))) return false;
    while (p < html_.size() && std::isalnum(static_cast<unsigned char>(html_[p]))) tag.name += html_[p++];
    LowerInPlace(tag.name);
    // Attributes up to '>'.
    while (p < html_.size() && html_[p] != '>') {
      // Skipping slashes here lets "<br/>" and "<br />" read like "<br>".
      if (IsSpace(html_[p]) || html_[p] == '/') {
        ++p;
        continue;
      }
      Attribute a;
      while (p < html_.size() && !IsSpace(html_[p]) && html_[p] != '=' && html_[p] != '>' && html_[p] != '/')
        a.name += html_[p++];
      LowerInPlace(a.name);
      while (p < html_.size() && IsSpace(html_[p])) ++p;
      if (p < html_.size() && html_[p] == '=') {
        ++p;
        while (p < html_.size() && IsSpace(html_[p])) ++p;
        a.hasValue = true;
        // A quoted value may hold spaces and '>'. Without its closing quote it runs to the end of
        // the page.
        if (p < html_.size() && (html_[p] == '"' || html_[p] == '\'')) {
          const char quote = html_[p++];
          const size_t end = html_.find(quote, p);
          const size_t stop = end == std::string::npos ? html_.size() : end;
          a.value = DecodeText(html_.data() + p, stop - p);
          p = end == std::string::npos ? html_.size() : end + 1;
        } else {
          std::string raw;
          while (p < html_.size() && !IsSpace(html_[p]) && html_[p] != '>') raw += html_[p++];
          a.value = DecodeText(raw.data(), raw.size());
        }
      }
      // An attribute without a name, from a stray '=', is parsed but dropped. Beyond 32 attributes
      // the rest are still read, so that the end of the tag is found, but not kept.
      if (!a.name.empty() && tag.attributes.size() < 32) tag.attributes.push_back(std::move(a));
    }
    pos_ = p < html_.size() ? p + 1 : html_.size();
    // The title's text must not reach AddText, or it would show up in the page's body.
    if (!tag.closing && tag.name == "title") {
      ReadTitle();
      return true;
    }
    Handle(tag);
    return true;
  }

  void ReadTitle() {
    // The title is text up to its end tag (no markup inside).
    size_t end = pos_;
    for (;;) {
      end = html_.find("</", end);
      // Another end tag inside the title does not stop the search. If no title end tag follows,
      // the rest of the page becomes the title.
      if (end == std::string::npos || Lower(html_.substr(end + 2, 5)) == "title") break;
      end += 2;
    }
    const size_t stop = end == std::string::npos ? html_.size() : end;
    std::string title;
    for (char c : DecodeText(html_.data() + pos_, stop - pos_)) {
      // Runs of white space become one blank and leading ones vanish; Trim removes the one that
      // may be left at the end.
      if (IsSpace(c) && (title.empty() || title.back() == ' ')) continue;
      title += IsSpace(c) ? ' ' : c;
    }
    doc_.title = Trim(title);
    const size_t close = end == std::string::npos ? std::string::npos : html_.find('>', end);
    pos_ = close == std::string::npos ? html_.size() : close + 1;
  }

  // Used only on pieces already cut out of the markup, so "&lt;b&gt;" ends up as the visible text
  // "<b>" and is not read as a tag.
  static std::string DecodeText(const char* text, size_t size) {
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      if (text[i] == '&') {
        size_t semi = i + 1;
        while (semi < size && semi - i <= 10 && text[semi] != ';') ++semi;
        // A reference has at most nine characters between '&' and ';'. One that is longer,
        // unclosed or unknown falls through, and its '&' is kept as text.
        if (semi < size && text[semi] == ';' && semi - i <= 10) {
          const int value = DecodeEntity(std::string(text + i + 1, semi - i - 1));
          if (value >= 0) {
            if (value != 0) out += static_cast<char>(value);
            i = semi;
            continue;
          }
        }
      }
      // A zero byte becomes a blank, which AddText then collapses like other white space.
      out += text[i] == '\0' ? ' ' : text[i];
    }
    return out;
  }

  // ---- Styles -------------------------------------------------------------

  void PushStyle(const StyleChange& change) {
    if (changes_.size() >= kMaxStyleDepth) return;
    changes_.push_back(change);
    Restyle();
  }

  // The nearest open tag of that name closes (and only it).
  void PopStyle(const std::string& tag) {
    // Searches from the innermost tag outwards and may remove from the middle: in "<b><i>x</b>y"
    // the y stays italic. An end tag with no open partner changes nothing.
    for (size_t i = changes_.size(); i-- > 0;) {
      if (changes_[i].tag == tag) {
        changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(i));
        Restyle();
        return;
      }
    }
  }

  // Rebuilds the style from the defaults by applying the open changes from the outermost in, so
  // the inner one wins. Starting over is what allows PopStyle to drop a change from any depth
  // without having to undo it.
  void Restyle() {
    Style s;
    for (const StyleChange& c : changes_) {
      if (c.bold >= 0) s.bold = c.bold != 0;
      if (c.italic >= 0) s.italic = c.italic != 0;
      if (c.underline >= 0) s.underline = c.underline != 0;
      if (!c.face.empty()) s.face = c.face;
      if (c.sizeTenths > 0) s.sizeTenths = c.sizeTenths;
      if (c.hasColor) s.color = c.color;
    }
    style_ = s;
  }

  StyleChange FontChange(const Tag& tag) const {
    StyleChange c;
    c.tag = "font";
    if (const Attribute* a = tag.Find("face")) c.face = FirstFamily(a->value);
    if (const Attribute* a = tag.Find("size")) c.sizeTenths = HtmlSizeTenths(a->value);
    if (const Attribute* a = tag.Find("color")) c.color = ParseColor(a->value, c.hasColor);
    // Applied last, so a "style" attribute overrides face, size and color given beside it.
    if (const Attribute* a = tag.Find("style")) ApplyCss(a->value, c);
    return c;
  }

  static std::string FirstFamily(const std::string& raw) {
    // Only the first family of a list is kept: "'Arial', sans-serif" gives "Arial".
    std::string family = raw.substr(0, raw.find(','));
    family.erase(std::remove(family.begin(), family.end(), '"'), family.end());
    family.erase(std::remove(family.begin(), family.end(), '\''), family.end());
    family = Trim(family);
    return family.substr(0, 95);
  }

  static void ApplyCss(const std::string& css, StyleChange& c) {
    size_t start = 0;
    while (start < css.size()) {
      size_t end = css.find(';', start);
      if (end == std::string::npos) end = css.size();
      const std::string decl = css.substr(start, end - start);
      // Moved on before the checks below, so a declaration without a colon can be skipped with
      // continue.
      start = end + 1;
      const size_t colon = decl.find(':');
      if (colon == std::string::npos) continue;
      const std::string property = Lower(Trim(decl.substr(0, colon)));
      const std::string value = Trim(decl.substr(colon + 1));
      if (property == "font-size") {
        const int tenths = CssSizeTenths(value);
        // An unreadable size keeps the one already set, for example by the "size" attribute.
        if (tenths > 0) c.sizeTenths = tenths;
      } else if (property == "font-family") {
        c.face = FirstFamily(value);
      } else if (property == "color") {
        bool ok = false;
        const uint32_t rgb = ParseColor(value, ok);
        if (ok) {
          c.color = rgb;
          c.hasColor = true;
        }
      } else if (property == "font-weight") {
        // "bold" and numbers from 600 up switch bold on. Any other value, such as "normal" or
        // "400", sets 0 and so switches off a surrounding bold.
        c.bold = Lower(value) == "bold" || std::atoi(value.c_str()) >= 600 ? 1 : 0;
      } else if (property == "font-style") {
        c.italic = Lower(value) == "italic" ? 1 : 0;
      }
    }
  }

  // ---- Blocks -------------------------------------------------------------

  // Where inline content goes now: a cell, an open paragraph or heading, or
  // the running text of the page; null inside a table outside its cells.
  std::vector<Run>* Target() {
    // The pointer holds only until a block, row or cell is added, since the vectors may then move
    // their elements.
    if (inTable_) return inCell_ ? &CurrentCell().runs : nullptr;
    if (!inlineOpen_) {
      Block b;
      b.kind = BlockKind::Text;
      doc_.blocks.push_back(std::move(b));
      // Later text and tags now go on filling this block until EndInline or StartBlock.
      inlineOpen_ = true;
    }
    return &doc_.blocks.back().runs;
  }

  // Adds nothing by itself; the next text outside a table opens a new Text block through Target.
  void EndInline() { inlineOpen_ = false; }

  void StartBlock(BlockKind kind) {
    EndInline();
    Block b;
    b.kind = kind;
    doc_.blocks.push_back(std::move(b));
    // Rules and tables take no inline content, so text after a rule has to open a block of its
    // own.
    inlineOpen_ = kind != BlockKind::Rule && kind != BlockKind::Table;
  }

  // Valid only while inTable_ is set: no block is added during that time, so the table's block
  // stays the last one.
  Table& CurrentTable() { return doc_.blocks.back().table; }
  // Needs inCell_, which is set only once a cell has been added and is cleared before a new row
  // starts; otherwise back() could be called on an empty vector.
  Cell& CurrentCell() { return CurrentTable().rows.back().cells.back(); }

  static bool EndsInSpace(const std::vector<Run>& runs) {
    if (runs.empty()) return true;  // leading white space is dropped
    const Run& last = runs.back();
    return last.lineBreak || last.text.empty() || last.text.back() == ' ';
  }

  void AddText(const std::string& text) {
    if (text.empty()) return;
    const bool onlySpace = std::all_of(text.begin(), text.end(), IsSpace);
    // Must come before Target, which would open an empty Text block for the line ends between two
    // paragraphs.
    if (onlySpace && (inTable_ ? !inCell_ : !inlineOpen_)) return;  // between blocks and cells
    std::vector<Run>* runs = Target();
    if (!runs) return;
    // Carries the collapsing across runs: "a <b> b</b>" gives "a " and a bold "b", with one blank
    // between them.
    bool space = EndsInSpace(*runs);
    std::string collapsed;
    for (char c : text) {
      if (IsSpace(c)) {
        if (!space) collapsed += ' ';
        space = true;
      } else {
        collapsed += c;
        space = false;
      }
    }
    if (collapsed.empty()) return;
    // Text in an unchanged style joins the last run, so a skipped tag or a comment does not split
    // it. A line break stays a run of its own.
    if (!runs->empty() && !runs->back().lineBreak && runs->back().style == style_) {
      runs->back().text += collapsed;
    } else {
      Run r;
      r.text = std::move(collapsed);
      r.style = style_;
      runs->push_back(std::move(r));
    }
  }

  void Handle(const Tag& tag) {
    const std::string& n = tag.name;
    if (n == "b" || n == "strong" || n == "i" || n == "em" || n == "u") {
      // Both spellings share one key, so a "</strong>" also closes a "<b>".
      const std::string key = n == "strong" ? "b" : n == "em" ? "i" : n;
      if (tag.closing) {
        PopStyle(key);
        return;
      }
      StyleChange c;
      c.tag = key;
      if (key == "b") c.bold = 1;
      if (key == "i") c.italic = 1;
      if (key == "u") c.underline = 1;
      PushStyle(c);
    } else if (n == "font") {
      if (tag.closing) PopStyle("font");
      else
        PushStyle(FontChange(tag));
    } else if (n == "br") {
      // Handled before the table branch so that it works in cells too. Outside a table it may open
      // a Text block; between cells Target is null and the break is dropped.
      if (std::vector<Run>* runs = Target()) {
        Run r;
        r.lineBreak = true;
        r.style = style_;
        runs->push_back(r);
      }
    } else if (inTable_) {
      // Paragraph, heading and rule tags inside a table have no effect of their own; the text they
      // enclose still joins the open cell.
      HandleInTable(tag);
    } else if (n == "p") {
      if (tag.closing) EndInline();
      else
        StartBlock(BlockKind::Paragraph);
    } else if (n == "h1" || n == "h2" || n == "h3" || n == "h4" || n == "h5" || n == "h6") {
      // Only the same level closes the style: "</h2>" ends the block of an open "<h1>" but leaves
      // its style in force.
      if (tag.closing) {
        EndInline();
        PopStyle(n);
        return;
      }
      StartBlock(n == "h1" ? BlockKind::Heading1 : BlockKind::Heading2);
      StyleChange c;
      c.tag = n;
      c.bold = 1;
      // Headings below h2 share the block kind Heading2 and differ from it in size only, 14 points
      // instead of 18.
      c.sizeTenths = n == "h1" ? 240 : n == "h2" ? 180 : 140;
      PushStyle(c);
    } else if (n == "hr") {
      if (!tag.closing) StartBlock(BlockKind::Rule);
    } else if (n == "table" && !tag.closing) {
      StartBlock(BlockKind::Table);
      Table& t = CurrentTable();
      // A bare "border" or one without a readable number means 1; "0" leaves the table without a
      // border.
      if (const Attribute* a = tag.Find("border")) t.border = a->hasValue ? AttributeInt(a->value, 1, 0, 20) : 1;
      if (const Attribute* a = tag.Find("cellspacing")) t.spacing = AttributeInt(a->value, 2, 0, 50);
      if (const Attribute* a = tag.Find("cellpadding")) t.padding = AttributeInt(a->value, 1, 0, 50);
      inTable_ = true;
    } else if (n == "div" || n == "center" || n == "body" || n == "html") {
      // Start and end tags alike end the running text, and also a paragraph still open.
      EndInline();
    }
  }

  void HandleInTable(const Tag& tag) {
    const std::string& n = tag.name;
    if (n == "table") {
      // Only the end tag matching the outer table leaves table mode; those of nested tables just
      // count down.
      if (tag.closing && nestedTables_ == 0) {
        inTable_ = inCell_ = false;
        EndInline();
      } else if (tag.closing) {
        --nestedTables_;
      } else {
        ++nestedTables_;  // a table inside a cell: its text joins the cell
      }
    } else if (nestedTables_ > 0) {
      // Rows and cells of a nested table must not touch the outer table's rows, so inCell_ stays
      // as it was and their text goes on into the outer cell.
      return;
    } else if (n == "tr") {
      // Text between a row's start and its first cell has no place to go and is dropped.
      inCell_ = false;
      if (!tag.closing) CurrentTable().rows.emplace_back();
    } else if (n == "td" || n == "th") {
      if (tag.closing) {
        inCell_ = false;
        return;
      }
      Table& t = CurrentTable();
      // A cell without a row tag before it still needs a row to go into.
      if (t.rows.empty()) t.rows.emplace_back();
      Cell cell;
      // An unreadable colour leaves hasBackground false, so the cell gets no fill.
      if (const Attribute* a = tag.Find("bgcolor")) cell.background = ParseColor(a->value, cell.hasBackground);
      if (const Attribute* a = tag.Find("height")) cell.height = AttributeInt(a->value, 0, 0, 2000);
      t.rows.back().cells.push_back(std::move(cell));
      // A new cell needs no end tag of the one before: CurrentCell is simply the last one from
      // here on.
      inCell_ = true;
    }
  }

  // Kept by reference, so the page's text must outlive the Reader.
  const std::string& html_;
  size_t pos_ = 0;
  Document doc_;
  // The open style tags, outermost first; style_ is the result of applying them and must be
  // renewed by Restyle after each change.
  std::vector<StyleChange> changes_;
  Style style_;
  // True while the last block still takes inline content; not consulted inside a table.
  bool inlineOpen_ = false;
  bool inTable_ = false, inCell_ = false;
  int nestedTables_ = 0;
};

}  // namespace

// Names are compared with their case, so "LT" is unknown. Numbers go through FromUnicode: "#8364"
// and "#x20AC" both give 0x80.
int DecodeEntity(const std::string& name) {
  static const struct { const char* name; int value; } kNamed[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
      {"copy", 0xA9}, {"reg", 0xAE}, {"deg", 0xB0}};
  if (name.size() > 1 && name[0] == '#') {
    long value = 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    // "#x" with no digits after it fails here, as ParseNumber refuses an empty text.
    if (!ParseNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10, value) || value < 0) return -1;
    return FromUnicode(value);
  }
  for (const auto& e : kNamed)
    if (name == e.name) return e.value;
  return -1;
}

Document ParseReportHtml(const std::string& html) { return Reader(html).Read(); }

}  // namespace report_view

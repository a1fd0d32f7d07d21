// Document file reader and writer.  The reader is strict on purpose: every
// accepted file is already in canonical form, which is what makes the format
// round-trip exact, and a hand edit that breaks it is named by line.
#include "document_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "note_entries.h"

namespace zhost {

namespace {

// Turns a document (path, fonts, records) into text lines and back. Reading starts in
// parseDocument, which cuts the text into lines and passes record lines to parseRecordLine; that
// one checks tag, numbers, data form and sort order before it saves into a local document. The
// helpers report trouble by throwing Fail, and parseDocument catches it and adds the line number.
// Writing runs from formatDocument through formatRecordLine. Both directions share the header,
// isTextTag and needsEscape, so a change of syntax on one side has to be matched on the other.
constexpr const char* kHeader = "zdoc 1";

// Records that are text: raw texts, expression texts, custom-line texts,
// staff-list names and text-repeat texts.
bool isTextTag(uint32_t tag) {
  // Reader and writer both ask this list, so a tag has one form, quoted or words. Moving a tag in
  // or out makes files already saved with that tag unreadable.
  for (uint32_t t : {makeTag('t', 'x', 'b', 'l'), makeTag('t', 'x', 'x', 'p'), makeTag('t', 'x', 's', 's'),
                     makeTag('o', 's', 'D', 'c'), makeTag('o', 's', 'R', 'T')})
    if (tag == t) return true;
  return false;
}

void appendInt(std::string& out, long long v) {
  // Room for the longest value: a sign, 19 digits and the terminator.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%lld", v);
  out += buf;
}

struct Fail {
  std::string message;
};

// Canonical decimal: optional '-', no leading zeros, no "-0".
long long parseInt(std::string_view token, long long lo, long long hi, const char* what) {
  size_t i = 0;
  bool negative = false;
  if (!token.empty() && token[0] == '-') {
    negative = true;
    i = 1;
  }
  // Eleven digits cover the ranges asked for in this file and keep the sum below far from
  // overflowing. An empty token or a lone '-' fails here too, since i is then already at the end.
  if (i >= token.size() || token.size() - i > 11) throw Fail{std::string("bad ") + what + " '" + std::string(token) + "'"};
  // Refuses 007 and -0, which would be written back as 7 and 0. A plain 0 has one digit and no
  // sign, so it passes.
  if (token[i] == '0' && (token.size() - i > 1 || negative))
    throw Fail{std::string("bad ") + what + " '" + std::string(token) + "' (not in canonical form)"};
  long long v = 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') throw Fail{std::string("bad ") + what + " '" + std::string(token) + "'"};
    v = v * 10 + (token[i] - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) throw Fail{std::string(what) + " '" + std::string(token) + "' out of range"};
  return v;
}

// Lower-case digits give -1: quoteText writes \xE9, and accepting \xe9 as well would break the
// exact round trip.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Also decides which \x escapes the reader accepts, and so fixes the one spelling of each byte.
bool needsEscape(uint8_t c) { return c < 0x20 || c >= 0x7F || c == '"' || c == '\\'; }

// Reads a quoted text starting at text[pos] == '"'; returns the bytes and
// moves pos past the closing quote.
std::string parseQuoted(std::string_view text, size_t& pos) {
  if (pos >= text.size() || text[pos] != '"') throw Fail{"expected a quoted text"};
  std::string out;
  for (++pos; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '"') {
      ++pos;
      return out;
    }
    if (c != '\\') {
      // The raw byte could be read, but saving would turn it into an escape and change the file.
      if (needsEscape(static_cast<uint8_t>(c))) throw Fail{"byte in quoted text must be written as \\xNN"};
      out += c;
      continue;
    }
    // A backslash at the very end has nothing to escape and ends in the unterminated error below.
    if (++pos >= text.size()) break;
    const char e = text[pos];
    if (e == '\\' || e == '"') {
      out += e;
    } else if (e == 'x' && pos + 2 < text.size() && hexDigit(text[pos + 1]) >= 0 && hexDigit(text[pos + 2]) >= 0) {
      // Two digits make one byte: E9 gives 14 * 16 + 9 = 233.
      const uint8_t byte = static_cast<uint8_t>(hexDigit(text[pos + 1]) * 16 + hexDigit(text[pos + 2]));
      // \x41 is refused because A is written plainly, \x22 and \x5C because quote and backslash
      // have shorter escapes.
      if (!needsEscape(byte) || byte == '"' || byte == '\\') throw Fail{"needless \\x escape in quoted text"};
      out += static_cast<char>(byte);
      // Leaves pos on the second digit; the loop's increment steps past it.
      pos += 2;
    } else {
      throw Fail{"bad escape in quoted text (use \\\\, \\\" or \\xNN with upper-case hex)"};
    }
  }
  throw Fail{"unterminated quoted text"};
}

std::vector<std::string_view> splitSpaces(std::string_view s) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  // The <= lets the loop see the empty token after a trailing blank: for "1 " both start and end
  // reach 2, which throws. Empty input throws the same way. After a proper last token start is
  // size + 1 and the loop stops.
  while (start <= s.size()) {
    const size_t end = std::min(s.find(' ', start), s.size());
    if (end == start) throw Fail{"extra blank"};
    tokens.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

RecordNumbers parseNumbers(uint32_t tag, const std::vector<std::string_view>& t) {
  RecordNumbers n;
  if (numberingOf(tag) == Numbering::EntryIndex) {
    if (t.size() != 2 && t.size() != 3) throw Fail{"expected: entry index [last word]"};
    n = RecordNumbers::ofEntry(static_cast<int32_t>(parseInt(t[0], INT32_MIN, INT32_MAX, "entry number")),
                               static_cast<int16_t>(parseInt(t[1], INT16_MIN, INT16_MAX, "index")));
    if (t.size() == 3) {
      n.setWord(3, static_cast<int16_t>(parseInt(t[2], INT16_MIN, INT16_MAX, "number")));
      // 5 0 0 would name the same record as 5 0, and the writer uses the short form.
      if (n.word(3) == 0) throw Fail{"a zero last word is left out"};
    }
    return n;
  }
  if (t.size() != 2 && t.size() != 4) throw Fail{"expected: cmper inci [more more]"};
  for (size_t i = 0; i < t.size(); ++i)
    n.setWord(static_cast<int>(i), static_cast<int16_t>(parseInt(t[i], INT16_MIN, INT16_MAX, "number")));
  // Only a pair of zeros is refused: in 1 0 0 7 the zero third word is needed to put 7 in the
  // fourth place.
  if (t.size() == 4 && n.word(2) == 0 && n.word(3) == 0) throw Fail{"zero \"more\" words are left out"};
  return n;
}

Bytes parseWords(const std::vector<std::string_view>& tokens) {
  Bytes data;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i];
    if (!t.empty() && t[0] == 'b') {
      // In the middle, a single byte would shift the words after it by one byte; the writer uses b
      // only for an odd last byte.
      if (i + 1 != tokens.size()) throw Fail{"a single byte (b..) may only end the record"};
      data.push_back(static_cast<uint8_t>(parseInt(t.substr(1), 0, 255, "byte")));
      continue;
    }
    // -32 becomes 0xFFE0 and is stored low byte first, as E0 FF.
    const auto v = static_cast<uint16_t>(parseInt(t, INT16_MIN, INT16_MAX, "word"));
    data.push_back(static_cast<uint8_t>(v & 0xFF));
    data.push_back(static_cast<uint8_t>(v >> 8));
  }
  return data;
}

void parseRecordLine(std::string_view line, RecordStore& store, uint32_t* lastTag, uint64_t* lastOrder, bool* any) {
  // rec <tag> <numbers...> (: words | = "text")
  const bool isText = line.find(" = \"") != std::string_view::npos;
  // The first match is the separator even when the text itself holds an equals sign, because it
  // comes before the opening quote.
  const size_t sep = isText ? line.find(" = \"") : line.find(" :");
  if (sep == std::string_view::npos) throw Fail{"expected ' : ' before the data or ' = ' before a text"};
  const auto head = splitSpaces(line.substr(4, sep - 4));
  uint32_t tag = 0;
  if (!parseTagText(std::string(head[0]), &tag)) throw Fail{"bad tag '" + std::string(head[0]) + "'"};
  const RecordNumbers numbers = parseNumbers(tag, std::vector<std::string_view>(head.begin() + 1, head.end()));

  Bytes data;
  if (isText) {
    if (!isTextTag(tag)) throw Fail{"records of " + tagText(tag) + " are written as words, not text"};
    size_t pos = sep + 3;
    const std::string text = parseQuoted(line, pos);
    if (pos != line.size()) throw Fail{"text after the closing quote"};
    data.assign(text.begin(), text.end());
  } else {
    if (isTextTag(tag)) throw Fail{"records of " + tagText(tag) + " are written as a quoted text"};
    const std::string_view rest = line.substr(sep + 2);
    // A record without data ends right at the colon; a colon and one blank with nothing after it
    // is refused by splitSpaces.
    if (!rest.empty()) {
      if (rest[0] != ' ') throw Fail{"expected a blank after ':'"};
      data = parseWords(splitSpaces(rest.substr(1)));
    }
  }

  if (tag == kEntryTag) {
    const std::string problem = entryRecordProblem(data);
    if (!problem.empty()) throw Fail{problem};
  }

  // Order must rise strictly, so an equal value exposes a repeated record. The any flag keeps the
  // first record from being compared with the initial zeros.
  const uint64_t order = orderOf(numberingOf(tag), numbers);
  if (*any && (tag < *lastTag || (tag == *lastTag && order <= *lastOrder)))
    throw Fail{"record out of order or repeated (records are sorted by tag, then numbers)"};
  *any = true;
  *lastTag = tag;
  *lastOrder = order;
  store.save(tag, numbers, data.data(), static_cast<uint32_t>(data.size()));
}

}  // namespace

std::string DocumentError::text() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

std::string quoteText(std::string_view bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    // Where char is signed, a byte such as 0xE9 would be negative and %02X would print more than
    // two digits.
    const auto c = static_cast<uint8_t>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (needsEscape(c)) {
      char esc[5];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string formatRecordLine(uint32_t tag, const RecordNumbers& numbers, const Bytes& data) {
  std::string out = "rec " + tagText(tag) + " " + numbersText(tag, numbers);
  if (isTextTag(tag)) return out + " = " + quoteText(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  out += " :";
  size_t i = 0;
  // Written as i + 1 < size because size - 1 would wrap round for empty data.
  for (; i + 1 < data.size(); i += 2) {
    out += ' ';
    // The bytes E0 FF join to 0xFFE0, which is 65504; the cast turns it into -32.
    appendInt(out, static_cast<int16_t>(data[i] | (data[i + 1] << 8)));
  }
  if (i < data.size()) {
    out += " b";
    appendInt(out, data[i]);
  }
  return out;
}

std::string formatDocument(const Document& document) {
  std::string out = std::string(kHeader) + "\npath " + quoteText(document.path) + "\n";
  // The map yields its keys in rising order, which is the font order the reader insists on.
  for (const auto& [number, name] : document.fonts) out += "font " + std::to_string(number) + " " + quoteText(name) + "\n";
  document.records.forEach([&](uint32_t tag, const RecordNumbers& numbers, const Bytes& data) {
    out += formatRecordLine(tag, numbers, data);
    out += '\n';
  });
  return out;
}

bool parseDocument(std::string_view text, Document* out, DocumentError* error) {
  Document doc;
  int lineNo = 0;
  try {
    // With a final line break assured, the find in the loop below cannot fail. The line named is
    // the one lacking its break: one more than the breaks counted, so 1 for an empty text.
    if (text.empty() || text.back() != '\n') {
      lineNo = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
      throw Fail{"file must end with a line break"};
    }
    uint32_t lastTag = 0;
    uint64_t lastOrder = 0;
    bool any = false;
    bool sawPath = false;
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      const std::string_view line = text.substr(start, end - start);
      start = end + 1;
      ++lineNo;
      // A file with CR LF line ends would fail at the header anyway; this check names the cause.
      if (line.find('\r') != std::string_view::npos) throw Fail{"carriage return in line (use plain line breaks)"};
      if (lineNo == 1) {
        if (line != kHeader) throw Fail{std::string("expected '") + kHeader + "'"};
      } else if (lineNo == 2) {
        if (line.substr(0, 5) != "path ") throw Fail{"expected 'path \"...\"'"};
        size_t pos = 5;
        doc.path = parseQuoted(line, pos);
        if (pos != line.size()) throw Fail{"text after the closing quote"};
        sawPath = true;
      } else if (line.substr(0, 5) == "font ") {
        if (any) throw Fail{"font lines come before the records"};
        const size_t blank = line.find(' ', 5);
        if (blank == std::string_view::npos) throw Fail{"expected 'font <number> \"<name>\"'"};
        const auto number = static_cast<int16_t>(parseInt(line.substr(5, blank - 5), 0, 255, "font number"));
        // rbegin is the highest number so far, so a repeated number fails as well.
        if (!doc.fonts.empty() && number <= doc.fonts.rbegin()->first)
          throw Fail{"font out of order or repeated (fonts are sorted by number)"};
        size_t pos = blank + 1;
        doc.fonts[number] = parseQuoted(line, pos);
        if (pos != line.size()) throw Fail{"text after the closing quote"};
      } else if (line.substr(0, 4) == "rec ") {
        parseRecordLine(line, doc.records, &lastTag, &lastOrder, &any);
      } else {
        throw Fail{"unknown line (expected 'font ...' or 'rec ...')"};
      }
    }
    if (!sawPath) {
      lineNo = 0;
      throw Fail{"missing 'path' line"};
    }
  } catch (const Fail& fail) {
    if (error) *error = DocumentError{lineNo, fail.message};
    return false;
  }
  *out = std::move(doc);
  return true;
}

}  // namespace zhost

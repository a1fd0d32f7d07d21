// Script line tokenizer and number parsing for the automation runner.
#include "script_line.h"

namespace zhost {

namespace {

// The -1 for a character that is no hex digit lets callers test for a negative value before they
// combine digits.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The error text is written only on failure, and the tokens read before the error then stay in the
// list. A blank or comment line succeeds with no tokens.
bool tokenizeScriptLine(std::string_view line, std::vector<ScriptToken>* tokens, std::string* error) {
  tokens->clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only at the start of a token: the word loop below runs to the next blank, so "a#b"
    // stays one word.
    if (c == '#') break;
    ScriptToken token;
    if (c == '"') {
      token.quoted = true;
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] == '"') {
          closed = true;
          // Steps past the closing quote. Text directly after it begins a new token, so "a"b gives
          // two.
          ++i;
          break;
        }
        if (line[i] != '\\') {
          token.text += line[i];
          continue;
        }
        // A backslash as the last character leaves closed false, so the line is reported as
        // unterminated.
        if (i + 1 >= line.size()) break;
        const char e = line[++i];
        if (e == '\\' || e == '"') {
          token.text += e;
        } else if (e == 'n') {
          token.text += '\n';
        } else if (e == 'x' && i + 2 < line.size() && hexValue(line[i + 1]) >= 0 && hexValue(line[i + 2]) >= 0) {
          // Exactly two digits belong to the escape: \x41 gives 4 * 16 + 1 = 65, the letter A.
          token.text += static_cast<char>(hexValue(line[i + 1]) * 16 + hexValue(line[i + 2]));
          i += 2;
        } else {
          *error = "bad escape in quoted text";
          return false;
        }
      }
      if (!closed) {
        *error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
    }
    tokens->push_back(std::move(token));
  }
  return true;
}

bool parseScriptInt(std::string_view text, int64_t* value) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Tested after the sign is removed, so a lone "-" is refused.
  if (text.empty() || text.size() > 18) return false;
  int64_t v = 0;
  // A bare "0x" is too short for this branch and fails in the decimal loop at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    for (char c : text.substr(2)) {
      const int d = hexValue(c);
      if (d < 0) return false;
      v = v * 16 + d;
    }
  } else {
    for (char c : text) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
  }
  *value = negative ? -v : v;
  return true;
}

std::string withoutAccessKeys(std::string_view caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // Skipping one mark and copying what follows turns "&&" into a single "&"; a mark at the very
    // end is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// Empty text succeeds with no bytes. An odd length is refused before the output is touched, while
// a bad digit leaves the pairs read so far.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>* bytes) {
  if (text.size() % 2 != 0) return false;
  bytes->clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes->push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

std::string hexBytes(const uint8_t* data, size_t size) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

}  // namespace zhost

// Tokens of one automation script line: words and quoted texts.  Quoted texts
// use the document escapes (\\, \" and \xNN) so scripts can hold code page
// 1252 bytes.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zhost {

struct ScriptToken {
  std::string text;
  bool quoted = false;
};

// Splits at blanks; a '#' outside quotes starts a comment.  False with a
// message on an unterminated quote or a bad escape.
bool tokenizeScriptLine(std::string_view line, std::vector<ScriptToken>* tokens, std::string* error);

// Decimal (optionally negative) or 0x hexadecimal; the whole text must be a number.
bool parseScriptInt(std::string_view text, int64_t* value);

// A menu or button caption without its access-key marks: "&Save" -> "Save".
std::string withoutAccessKeys(std::string_view caption);

// Hex bytes "0A1B..." (pairs, upper or lower case) to bytes and back.
bool parseHexBytes(std::string_view text, std::vector<uint8_t>* bytes);
std::string hexBytes(const uint8_t* data, size_t size);

}  // namespace zhost

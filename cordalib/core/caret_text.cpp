/*
 * Removes caret markup in a single pass that reads and writes the same buffer. The write index
 * never passes the read index, so a command's argument is still intact when it is copied out.
 * strippedCarets runs the same pass on its own terminated copy, without outputs.
 */
#include "core/caret_text.h"

#include <cstring>
#include <vector>

namespace corda {

namespace {

void putOutput(char* output, size_t capacity, const char* from, size_t length) {
  if (!output) return;
  if (length > capacity - 1) length = capacity - 1;
  std::memmove(output, from, length);
  output[length] = '\0';
}

}  // namespace

void stripCarets(char* text, const CaretOutputs& outputs) {
  // Cleared before the null test, so a null text still leaves the outputs empty.
  if (outputs.font) outputs.font[0] = '\0';
  if (outputs.size) outputs.size[0] = '\0';
  if (outputs.effects) outputs.effects[0] = '\0';
  if (!text) return;

  bool visibleSeen = false;
  size_t read = 0;
  size_t write = 0;
  while (text[read] != '\0') {
    const char c = text[read];
    if (c == '^' && text[read + 1] == '^') {
      text[write++] = '^';
      read += 2;
      visibleSeen = true;
    } else if (c == '^') {
      // The command: name up to "(", argument up to ")" (or the end).
      const size_t nameStart = read + 1;
      size_t end = nameStart;
      while (text[end] != '\0' && text[end] != ')') ++end;
      // The search is bounded by end, so a "(" beyond the closing ")" is not taken as this
      // command's.
      const char* open = static_cast<const char*>(std::memchr(text + nameStart, '(', end - nameStart));
      if (open && !visibleSeen) {
        const std::string_view name(text + nameStart, static_cast<size_t>(open - (text + nameStart)));
        const char* argument = open + 1;
        const size_t length = static_cast<size_t>(text + end - argument);
        if (name == "font") putOutput(outputs.font, kCaretFontOutputSize, argument, length);
        else if (name == "size") putOutput(outputs.size, kCaretSizeOutputSize, argument, length);
        else if (name == "efx") putOutput(outputs.effects, kCaretEffectsOutputSize, argument, length);
      }
      // An unterminated command leaves read on the terminator, which ends the loop.
      read = text[end] == ')' ? end + 1 : end;
    } else if (c == '\n') {
      // A line feed leaves visibleSeen alone, so a command after it can still fill an output.
      text[write++] = ' ';
      ++read;
    } else if (c == '\r') {
      ++read;
    } else {
      text[write++] = c;
      ++read;
      visibleSeen = true;
    }
  }
  text[write] = '\0';
}

std::string strippedCarets(std::string_view text) {
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  stripCarets(copy.data());
  return std::string(copy.data());
}

}  // namespace corda

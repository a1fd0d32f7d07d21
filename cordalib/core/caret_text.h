// Caret text reduced to plain text (pFTX_StripCarets).  Portable.
//
// In one pass, in place:
// - "^^" becomes "^" (a visible character);
// - a caret command runs from "^" up to and including the first ")" after it,
//   or to the end of the text, and is removed;
// - a line feed becomes one blank, a carriage return is dropped; every other
//   character is kept and is visible.
// Before the first visible character, the argument (between "(" and ")") of a
// command named exactly "font", "size" or "efx" goes to that output when the
// caller gives one.  Each output holds the last such argument, zero-terminated
// and cut to fit its documented size; an output that no command reaches holds
// an empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corda {

// Sizes of the outputs in bytes, terminator included.  Callers' buffers must
// hold at least this much.
constexpr size_t kCaretFontOutputSize = 64;
constexpr size_t kCaretSizeOutputSize = 32;
constexpr size_t kCaretEffectsOutputSize = 32;

struct CaretOutputs {
  char* font = nullptr;
  char* size = nullptr;
  char* effects = nullptr;
};

// text must be zero-terminated; it never grows.
void stripCarets(char* text, const CaretOutputs& outputs = {});

// The same on a copy (stops at the first zero byte, as the in-place form does).
std::string strippedCarets(std::string_view text);

}  // namespace corda

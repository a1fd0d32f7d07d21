// Figure labels: the eight numbering styles, from a figure's index (0 for
// the first figure) to the label shown in the score and back.  Portable.
#pragma once

#include <cstdint>
#include <string>

namespace suite::rehearsal {

constexpr int kNumberingStyleCount = 8;
constexpr int kNumbersStyle = 3;  // "1... (numbers)"
// The highest index a dialog or editor accepts; parsing refuses anything
// beyond the int32 range rather than overflowing.
constexpr int32_t kMaxFigureIndex = 10000;

// The label of index n >= 0; false (label "?") for an unknown numbering style
// or a negative index.
bool FigureLabel(int32_t index, int numberingStyle, bool excludeJ, std::string* label);
std::string FigureLabel(int32_t index, int numberingStyle, bool excludeJ);  // "?" on failure
// The index a label stands for, -1 when it is not a label of the style (empty
// text, wrong characters, mixed case in style 0, J while J is excluded, a
// value beyond the int32 range).
int32_t FigureIndex(const std::string& label, int numberingStyle, bool excludeJ);

// The caption of each numbering style (the style dialog's radio buttons).
const char* NumberingStyleCaption(int numberingStyle);
// Whether a numbering style writes letters (the J flag matters).
bool UsesLetters(int numberingStyle);

}  // namespace suite::rehearsal

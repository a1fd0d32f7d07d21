// Captions, hints and messages in the user's language through the library's
// table translation: `Tr` takes the English text and finds it in the text
// tables the tools registered (core/text_tables.h).  Without the library, or
// without a row for the language, the English text stays.  Win32.
#pragma once

#include <string>

namespace suite {

std::string Tr(const char* english);
inline std::string Tr(const std::string& english) { return Tr(english.c_str()); }
// A menu caption: one ending in "..." gets its dots back after translation.
std::string TrMenu(const char* english);

}  // namespace suite

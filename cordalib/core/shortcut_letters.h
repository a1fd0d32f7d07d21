// Keyboard accelerators for the controls of a dialog: the listed controls
// that have none get the first suitable character of their text that no
// other control of the dialog uses yet.  Portable; the dialog is reached
// through ShortcutDialog, character classes through CharClass (code page
// 1252 on Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corda {

struct CharClass {
  bool (*isAlphaNumeric)(unsigned char c);
  bool (*isUpper)(unsigned char c);
  unsigned char (*toUpper)(unsigned char c);
};

// Position of the accelerator mark of a control text: an "&" that is
// followed by a character and is not part of "&&" (a literal ampersand);
// std::string::npos when the text has none.
size_t acceleratorMark(const std::string& text);

// The child controls of a dialog, from the top of the z-order.
class ShortcutDialog {
 public:
  virtual ~ShortcutDialog() = default;
  virtual size_t childCount() const = 0;
  virtual int32_t childId(size_t child) const = 0;
  virtual std::string childText(size_t child) const = 0;
  virtual void setChildText(size_t child, const std::string& text) = 0;
  // The child with this identifier (the first in z-order), or npos.
  virtual size_t findChild(int32_t id) const = 0;
};

// Every child's accelerator counts as used, except that with releaseListed
// the listed controls lose theirs.  Then each listed control without an
// accelerator, in list order, gets one before its first letter or digit
// whose upper-case form is unused; with upperCaseFirst a first pass takes
// only upper-case characters and a second pass serves the controls left.
void resolveShortcuts(ShortcutDialog& dialog, const int32_t* ids, size_t count, bool releaseListed,
                      bool upperCaseFirst, const CharClass& chars);

}  // namespace corda

// Caret stripping (cordalib/core/caret_text.h) on any text.  Input: the text
// (up to its first zero byte).  The text never grows, line breaks are gone,
// each output is terminated inside its documented size and, when not empty,
// is a piece of the text; the copy form agrees with the in-place form.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/caret_text.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Exactly the documented size on the heap, so any overrun is caught.
std::unique_ptr<char[]> output(size_t size) {
  std::unique_ptr<char[]> buffer(new char[size]);
  std::memset(buffer.get(), 'x', size);
  return buffer;
}

void requireOutput(const char* out, size_t size, const std::string& input) {
  const void* end = std::memchr(out, '\0', size);
  require(end != nullptr);
  const std::string text(out);
  require(text.empty() || input.find(text) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = std::string(reinterpret_cast<const char*>(data), size).c_str();
  std::unique_ptr<char[]> text(new char[input.size() + 1]);
  std::memcpy(text.get(), input.c_str(), input.size() + 1);

  auto font = output(corda::kCaretFontOutputSize);
  auto fontSize = output(corda::kCaretSizeOutputSize);
  auto effects = output(corda::kCaretEffectsOutputSize);
  corda::stripCarets(text.get(), corda::CaretOutputs{font.get(), fontSize.get(), effects.get()});

  const std::string plain(text.get());
  require(plain.size() <= input.size());
  require(plain.find('\r') == std::string::npos && plain.find('\n') == std::string::npos);
  require(plain == corda::strippedCarets(input));
  requireOutput(font.get(), corda::kCaretFontOutputSize, input);
  requireOutput(fontSize.get(), corda::kCaretSizeOutputSize, input);
  requireOutput(effects.get(), corda::kCaretEffectsOutputSize, input);
  return 0;
}

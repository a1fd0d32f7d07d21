// Word translation and duration names for client plug-ins.  Texts are
// returned in the library's own buffers, which the next call of the same
// kind overwrites: callers copy what they keep.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cordalib_exports.h"
#include "core/duration.h"
#include "core/export_guard.h"
#include "core/translation.h"
#include "library_state.h"

namespace {

// Separate from durationText, so a caller can hold a translated word and a duration name at the
// same time; a second translation overwrites only the first one.
char translationText[corda::kTranslationBufferSize];
char durationText[corda::kDurationBufferSize];

// Widths in pixels in a window's font, for the widest-language choice.  The
// device context is taken at the first measurement, so calls that measure
// nothing never touch it.  Without a window, texts are measured in characters.
class WindowTextWidth {
 public:
  // A handle that no longer names a window is treated like null. This matters because GetDC with a
  // null window would give the context of the whole screen.
  explicit WindowTextWidth(HWND window) : window_(window && IsWindow(window) ? window : nullptr) {}
  // Not copyable: a copy would release the same device context twice, and the TextWidth handed out
  // points at this very object.
  WindowTextWidth(const WindowTextWidth&) = delete;
  WindowTextWidth& operator=(const WindowTextWidth&) = delete;
  // The window's old font goes back into the context before the release. The selected font belongs
  // to the window, so it is not deleted here.
  ~WindowTextWidth() {
    if (!dc_) return;
    if (oldFont_) SelectObject(dc_, oldFont_);
    ReleaseDC(window_, dc_);
  }

  // The result carries a raw pointer to this object and must not be used after it is gone; answer
  // keeps the object alive for the whole lookup.
  corda::TextWidth width() {
    corda::TextWidth width;
    if (window_) {
      width.function = &WindowTextWidth::measure;
      width.context = this;
    }
    return width;
  }

 private:
  // Static, so that it fits a plain function pointer; self is the context set in width(). When no
  // context can be had or the measurement fails, the character count stands in for the pixel
  // width.
  static int measure(void* self, const char* text, size_t length) {
    auto& me = *static_cast<WindowTextWidth*>(self);
    if (!me.dc_ && !me.open()) return static_cast<int>(length);
    SIZE size{};
    if (!GetTextExtentPoint32A(me.dc_, text, static_cast<int>(length), &size)) return static_cast<int>(length);
    return size.cx;
  }

  bool open() {
    dc_ = GetDC(window_);
    if (!dc_) return false;
    // WM_GETFONT answers null when the window uses the system font. The context then keeps its
    // default font, and oldFont_ stays null, so the destructor has nothing to put back.
    if (const auto font = reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0))) oldFont_ = SelectObject(dc_, font);
    return true;
  }

  HWND window_;
  HDC dc_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

// Takes measure by reference because the context points into it; a temporary would leave that
// pointer dangling.
corda::TranslationContext contextWith(WindowTextWidth& measure) {
  corda::TranslationContext context;
  context.userLanguage = corda::userLanguage();
  context.width = measure.width();
  return context;
}

// N is deduced from the array, so the limit always matches the buffer. With N = 8 a text of 10
// characters is cut to 7 plus the terminator, and the code does not report the cut.
template <size_t N>
const char* deliver(const corda::TextResult& result, int16_t* code, char (&buffer)[N]) {
  if (code) *code = result.code;
  const size_t length = std::min(result.text.size(), N - 1);
  std::memcpy(buffer, result.text.data(), length);
  buffer[length] = '\0';
  return buffer;
}

// Runs a lookup and delivers its text.
template <size_t N, class Lookup>
const char* answer(int16_t* code, char (&buffer)[N], HWND window, Lookup lookup) {
  const auto outOfMemory = [&] { return deliver(corda::TextResult{corda::kOutOfMemory, {}}, code, buffer); };
  return corda::guarded(outOfMemory, [&] {
    WindowTextWidth measure(window);
    return deliver(lookup(contextWith(measure)), code, buffer);
  });
}

}  // namespace

CORDA_EXPORT const char* WINAPI pFTX_TranslateID(int16_t number, int16_t count, int16_t language, int16_t* code,
                                                 int16_t occurrence, HWND window, int16_t numberIsRow) {
  // Capturing by reference is enough, since answer runs the lookup before it returns.
  return answer(code, translationText, window, [&](const corda::TranslationContext& context) {
    return corda::translateId(number, count, language, occurrence, numberIsRow != 0, context);
  });
}

CORDA_EXPORT const char* WINAPI pFTX_TranslateWord(const char* word, int16_t count, int16_t language,
                                                   int16_t sourceLanguage, int16_t* code, HWND window) {
  return answer(code, translationText, window, [&](const corda::TranslationContext& context) {
    return corda::translateWord(word, count, language, sourceLanguage, context);
  });
}

CORDA_EXPORT const char* WINAPI pFTX_TranslateString(const char* text, int16_t language, int16_t sourceLanguage,
                                                     int16_t englishOnly, int16_t* code, HWND window) {
  return answer(code, translationText, window, [&](const corda::TranslationContext& context) {
    return corda::translateString(text, language, sourceLanguage, englishOnly != 0, context);
  });
}

CORDA_EXPORT const char* WINAPI pFTX_TranslateFromTable(const corda::TranslationEntry* entries, int16_t count,
                                                        const char* defaultText, int16_t language, int16_t* code,
                                                        HWND window) {
  return answer(code, translationText, window, [&](const corda::TranslationContext& context) {
    return corda::translateFromTable(entries, count, defaultText, language, context);
  });
}

CORDA_EXPORT int16_t WINAPI pFTX_SplitEDU(int32_t edu, corda::DurationParts* parts, int32_t size) {
  // Leaves both text buffers alone, so a text returned earlier stays readable.
  return corda::splitEdu(edu, parts, size);
}

CORDA_EXPORT int32_t WINAPI pFTX_MakeEDU(const corda::DurationParts* parts, int32_t size, int16_t* code) {
  return corda::makeEdu(parts, size, code);
}

CORDA_EXPORT const char* WINAPI pFTX_DurationString(int16_t type, int32_t edu, int16_t count, int16_t language,
                                                    int16_t* code, HWND window) {
  // Delivers into durationText, the only export here that does, so translated words are not
  // disturbed.
  return answer(code, durationText, window, [&](const corda::TranslationContext& context) {
    return corda::durationString(type, edu, count, language, context);
  });
}

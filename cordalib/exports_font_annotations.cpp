// Queries over the font annotations loaded at start-up.  Fonts are given by
// their number in the host's current document and matched by name.
#include <windows.h>

#include <cstdint>
#include <string>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "font_annotations_win32.h"
#include "fx_host.h"
#include "library_state.h"

namespace {

// Asks the host at each call and stores nothing, so a temporary object per query is enough and the
// answers follow the current document.
class DocumentFonts : public corda::HostFonts {
 public:
  // On failure name is left as it was, so callers must check the result first.
  bool nameOf(int16_t number, std::string& name) const override {
    char buffer[64] = {};
    if (!hostapi::FX_FontNumToName(number, buffer)) return false;
    // Ends the name after at most 63 characters, even if the host filled the last byte.
    buffer[sizeof buffer - 1] = '\0';
    name = buffer;
    return true;
  }
  int16_t numberOf(const char* name) const override { return hostapi::FX_FontNameToNum(name); }
};

}  // namespace

CORDA_EXPORT int32_t WINAPI pFTX_GetFANInfo(int16_t request, int16_t argument, int16_t* code) {
  // A function rather than a plain value, because running out of memory has to set the optional
  // code as well as return -1.
  const auto outOfMemory = [&] {
    if (code) *code = corda::kOutOfMemory;
    return int32_t{-1};
  };
  return corda::guarded(outOfMemory, [&] {
    return corda::fontAnnotationInfo(corda::fontAnnotationTable(), DocumentFonts(), request, argument, code);
  });
}

CORDA_EXPORT int16_t WINAPI pFTX_GetFANSlotInfo(int16_t font, int16_t slot, corda::FontAnnotationSlot* record,
                                                int16_t size) {
  return corda::guarded(corda::kOutOfMemory, [&] {
    return corda::fontAnnotationSlot(corda::fontAnnotationTable(), DocumentFonts(), font, slot, record, size);
  });
}

// This query takes no font, so no DocumentFonts is passed.
CORDA_EXPORT int16_t WINAPI pFTX_GetFANExtendedInfo(int16_t request, char* buffer, int32_t size, int16_t index) {
  return corda::fontAnnotationText(corda::fontAnnotationTable(), request, buffer, size, index);
}

// The FX_ functions of the selection, the staff slots and the view: the
// region record of the current document's selection, the staff in a slot,
// and scrolling to a measure.  docs/host-abi.md.  Win32.
#include <windows.h>

#include <string>

#include "fx_functions.h"
#include "host_app.h"
#include "record_calls.h"
#include "selection.h"

using namespace zhost;

namespace {

constexpr uint32_t kMeasureTag = 0x534F4D53;  // SOMS (measure, 0)

int16_t logged(const std::string& line, int16_t result) {
  app().calls.add(line + " -> " + std::to_string(result));
  return result;
}

}  // namespace

FX_EXPORT int16_t WINAPI FX_GetCurERegions(void* first, void* region, void* third, uint32_t version) {
  // Only the second record has a layout callers read; the others stay untouched.
  (void)first;
  (void)third;
  const std::string line = "FX_GetCurERegions v=" + hexWord(version);
  if (!region) return logged(line + " region=null", 0);
  OpenDocument* d = app().current();
  writeRegionRecord(d ? d->selection : Selection{}, static_cast<uint8_t*>(region));
  return logged(line + " " + (d ? selectionText(d->selection) : "no document"), d != nullptr);
}

FX_EXPORT int16_t WINAPI FX_SlotToInst(int32_t list, int32_t slot, uint32_t version) {
  const std::string line = "FX_SlotToInst " + std::to_string(list) + " " + std::to_string(slot) + " v=" + hexWord(version);
  OpenDocument* d = app().current();
  const bool inRange = list >= -32768 && list <= 32767 && slot >= 1 && slot <= 32767;
  return logged(line, d && inRange ? staffOfSlot(d->doc.records, static_cast<int16_t>(slot), static_cast<int16_t>(list))
                                   : 0);
}

FX_EXPORT int16_t WINAPI FX_ScrollTo(int32_t measure, int32_t staff, uint32_t version) {
  const std::string line = "FX_ScrollTo " + std::to_string(measure) + " " + std::to_string(staff) + " v=" + hexWord(version);
  OpenDocument* d = app().current();
  if (!d || measure < 1 || measure > 32767 || staff < 0 || staff > 32767 ||
      !d->doc.records.find(kMeasureTag, RecordNumbers::of(static_cast<int16_t>(measure), 0)))
    return logged(line, 0);
  const int16_t page = pageOfMeasure(d->doc.records, static_cast<int16_t>(measure));
  scrollToMeasure(*d, static_cast<int16_t>(measure), page);
  d->viewStaff = static_cast<int16_t>(staff);
  return logged(line + " page=" + std::to_string(page), 1);
}

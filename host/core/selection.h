// The selection the host keeps per document, a region of staves and measures
// with positions inside the first and last measure, and the 20-byte region
// record FX_GetCurERegions hands to callers.  Also the score's staff slots,
// which the region's staves and FX_SlotToInst are counted in.  Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_store.h"

namespace zhost {

struct Selection {
  int16_t startSlot = 0, endSlot = 0;  // staff slots of the score, from 1
  int16_t startMeasure = 0, endMeasure = 0;  // endMeasure 0: nothing is selected
  int32_t startPosition = 0, endPosition = 0;  // EDU inside the first / last measure
  bool empty() const { return endMeasure == 0; }
};

// The region record (20 bytes, little-endian):
//   @0 int16 first staff slot   @4 int16 first measure   @6 int32 start position
//   @10 int16 last staff slot   @14 int16 last measure   @16 int32 end position
//   @2, @12: 0.  No selection: all 20 bytes 0.
constexpr size_t kRegionRecordSize = 20;
void writeRegionRecord(const Selection& selection, uint8_t* record);

// Staff slots: positions in the score's instrument list (SOIu (0, slot - 1),
// word 0 the staff number), counted from 1 without gaps.
int16_t slotCount(const RecordStore& records);
// The staff in a slot of an instrument list (0 the score, -36..-29 the staff
// sets, n > 0 system n's own list); 0 when the list has no such slot.
int16_t staffOfSlot(const RecordStore& records, int16_t slot, int16_t list = 0);
// The page that shows a measure: the page whose systems (SOPS word 8 the
// first system of the page) hold the system whose measures (0x4F025353 words
// 8 and 12) include it; 0 when the layout does not say.
int16_t pageOfMeasure(const RecordStore& records, int16_t measure);
// A measure's length in EDU from its SOMS record (beats x beat duration);
// 4096 when the measure has no record.
int32_t measureLength(const RecordStore& records, int16_t measure);

// The words of the script's "select" command:
//   none
//   <measure>[:<position>] <measure>[:<position>] [staves <slot>[-<slot>]]
// An omitted start position is 0, an omitted end position the end of the last
// measure, omitted staves every slot of the score.  Checked against the
// document: measures exist (SOMS), slots exist, the end is not before the start.
bool parseSelection(const std::vector<std::string>& words, const RecordStore& records, Selection* selection,
                    std::string* error);
// "3:512 5:256 staves 1-9", or "none".
std::string selectionText(const Selection& selection);

}  // namespace zhost

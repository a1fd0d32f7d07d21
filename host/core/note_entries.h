// The document's music: note entries kept as records of the store and the
// frames FX_LoadTGF hands out, measure durations, and the checks that keep a
// document's entries well formed.  Portable.
//
// Entry, tag eENT, numbers (staff, measure, layer 0..3, index in the frame):
// one record per entry, the frame's entries in walk order.  Its bytes are the
// start of the entry as a frame holds it, up to its last note:
//   @0  int32 entry number (unique in the document; entry details edED
//           (entry, index) belong to it)
//   @4  flag word: 0x0001 has entry details, 0x0002 rest, 0x0004 grace note,
//           0x0008 first entry of a tuplet, 0x0010 inside a tuplet
//   @6  int16 position in the measure (EDU)
//   @8  int32 duration (EDU, as written)
//   @12 int16 tuplet: notes of the tuplet that start here (0: none)
//   @14 int16 note count n (0..12; 0 for a rest)
//   @16 n notes of 10 bytes: @0 int16 displacement from middle C in staff
//           steps, @2 int16 alteration, @4 int16 note id, @6 flag word
//           (0x0001 tied to the next), @8 zero
// Frame as FX_LoadTGF returns it, 24 bytes: @0 staff, @2 measure, @4 layer
// 0..3, @6 the first argument of the call, @14 32-bit address of the entry
// array, @18 int16 entry count; entries 146 bytes apart, each zero after its
// last note.
#pragma once

#include <cstdint>
#include <string>

#include "record_store.h"

namespace zhost {

constexpr uint32_t kEntryTag = makeTag('e', 'E', 'N', 'T');
constexpr uint32_t kEntryDetailTag = makeTag('e', 'd', 'E', 'D');

constexpr size_t kFrameSize = 24;
constexpr size_t kFrameEntriesOffset = 14;  // 32-bit address
constexpr size_t kFrameCountOffset = 18;
constexpr size_t kFrameEntrySize = 146;
constexpr size_t kEntryNumberOffset = 0;
constexpr size_t kEntryFlagsOffset = 4;
constexpr size_t kEntryPositionOffset = 6;
constexpr size_t kEntryDurationOffset = 8;
constexpr size_t kEntryTupletOffset = 12;
constexpr size_t kEntryNoteCountOffset = 14;
constexpr size_t kEntryNotesOffset = 16;
constexpr size_t kNoteSize = 10;
constexpr int kMaxNotes = 12;
constexpr int kLayers = 4;

// Why an entry record is malformed ("" when it is well formed): its size must
// be 16 + 10 x its note count, the count 0..12.
std::string entryRecordProblem(const Bytes& data);

// The entries of the frame (staff, measure, layer 0..3), each padded to 146
// bytes, one after another; *count their number.  False when the frame holds
// no entry (or the layer is out of range).
bool frameEntries(const RecordStore& records, int16_t staff, int16_t measure, int16_t layer, Bytes* entries,
                  int* count);

// The frame header with the entry array's address left zero.
Bytes frameHeader(int16_t staff, int16_t measure, int16_t layer, int16_t first, int count);

// A measure's duration in EDU from its SOMS record: beats x beat, the beat
// 1024 when the 0x40 bit of byte 8 is set; 0 when the measure does not exist.
int32_t measureDuration(const RecordStore& records, int16_t measure);

}  // namespace zhost

// The codecs of the host records the plug-ins read and write: each record
// kind with its size and its named fields (record_fields.h), so no product
// code reads a record at a raw offset.  Tags: record_tags.h.  Portable.
#pragma once

#include "record_fields.h"

namespace hostapi {

// SOPS (page, 0).
struct PageRecord : FixedRecord<22> {
  static constexpr Dword<0> height{};        // page value A
  static constexpr Dword<4> width{};         // page value B
  static constexpr Word<8> firstSystem{};    // -1 holds no system, 0 layout not computed
  static constexpr WordBits<10, 0x0002> scaled{};  // scaled by its percentage
  static constexpr Word<12> top{};           // D12
  static constexpr Word<14> left{};          // D14
  static constexpr Word<16> bottom{};        // D16
  static constexpr Word<18> right{};         // D18
  static constexpr Word<20> percent{};
};

// The staff-system flag word (both layouts).
constexpr int16_t kSystemWidthUnscaled = 0x0001;  // the width keeps 100 percent
constexpr int16_t kSystemHeightScaled = 0x0002;   // the height takes the percentage
constexpr int16_t kSystemOwnList = 0x4000;        // the system has its own instrument list

// 0x4F025353 (system, 0): the staff system from hosts of 2001 on.
struct NewSystemRecord : FixedRecord<24> {
  static constexpr Word<0> top{};  // S0: the first staff position of the system's list
  static constexpr Word<2> left{};   // S2
  static constexpr Word<4> right{};  // S4
  static constexpr Word<6> bottom{};  // S6
  static constexpr Word<8> firstMeasure{};
  static constexpr Word<10> flags{};
  static constexpr WordBits<10, kSystemOwnList> ownList{};
  static constexpr Word<12> endMeasure{};  // first measure of the next system
  static constexpr Word<14> reserved{};    // zero
  static constexpr Word<16> word16{};
  static constexpr Word<18> percent{};
  static constexpr Word<20> distance{};     // S20
  static constexpr Word<22> staffHeight{};  // 96 in the standard case
};

// SOSS (system, 0): the staff system up to hosts of 2000, without S0 and the
// staff height.
struct OldSystemRecord : FixedRecord<20> {
  static constexpr Word<0> distance{};
  static constexpr Word<2> left{};
  static constexpr Word<4> right{};
  static constexpr Word<6> bottom{};
  static constexpr Word<8> firstMeasure{};
  static constexpr Word<10> endMeasure{};
  static constexpr Dword<12> word16{};  // the new layout's word 16, sign-extended
  static constexpr Word<16> percent{};
  static constexpr Word<18> flags{};
  static constexpr WordBits<18, kSystemOwnList> ownList{};
};

// SOIu (list, position): one entry of an instrument list.
struct ListEntryRecord : FixedRecord<24> {
  static constexpr Word<0> staff{};
  static constexpr Word<2> offsetWord{};      // list offset used when the position below is 0
  static constexpr Dword<8> staffPosition{};  // negative downwards
};

// SOIS (staff, 0).
struct StaffRecord : FixedRecord<66> {
  static constexpr WordBits<22, 0x0004> hidden{};
  static constexpr Word<30> fullNameBlock{};  // SOTX number, 0 none
  static constexpr Word<32> abbreviatedNameBlock{};
};

// SDNG (list, group): a staff group.
struct GroupRecord : FixedRecord<32> {
  static constexpr Word<0> firstStaff{};
  static constexpr Word<2> lastStaff{};
  static constexpr Word<4> fullNameBlock{};
  static constexpr Word<22> abbreviatedNameBlock{};
};

// SOTX (block, 0): a text block in the layout before 2004.
struct TextBlockRecord : FixedRecord<48> {
  static constexpr Word<0> rawText{};  // txbl number
};

// SOMS (measure, 0).
struct MeasureRecord : FixedRecord<24> {
  static constexpr Word<0> width{};
  static constexpr WordBits<16, 0x0800> layoutFlag{};  // read for a system's first measure
};

// SOMN (region, 0), otMN on hosts of 2000: a measure-number region.
struct RegionRecord : FixedRecord<88> {
  static constexpr Word<6> firstMeasure{};
  static constexpr Word<8> endMeasure{};  // exclusive
  static constexpr Word<12> symbolBase{};   // code of the first symbol
  static constexpr Word<14> symbolCount{};  // 10: decimal
  static constexpr Word<16> offset{};       // displayed number of the first measure, minus 1
  static constexpr Chars<22, 24> prefix{};
  static constexpr Chars<46, 36> suffix{};
  static constexpr Word<82> styleFlags{};
};

// ot23 (-2, 0): the option record that tells whether the parts list is in use.
struct PartListOptionRecord : FixedRecord<12> {
  static constexpr Word<8> list{};  // -8 when the extracted parts list is used
};

// dtLP (first, second).
struct EnductionRecord : FixedRecord<10> {
  static constexpr Word<0> value{};
};

// FX_GetCurrentWindowInfo: the host's description of its document window.
struct WindowInfoRecord : FixedRecord<276> {
  static constexpr Dword<260> documentWindow{};  // a window handle of 32 bits
  static constexpr Word<268> pageView{};
  static constexpr Word<272> page{};           // shown in page view
  static constexpr Word<274> scrollMeasure{};  // first measure shown in scroll view
};

// SODT (first 14 bytes) and otDO (12 bytes), (expression, 0): what an
// expression definition plays back.  Version word 0x08000000.
struct ExpressionPlaybackRecord : FixedRecord<12> {
  static constexpr Word<4> tempo{};  // tempo value
  static constexpr Word<6> beat{};   // EDU
  static constexpr Word<10> playback{};
  static constexpr WordBits<10, 0x0001> playsTempo{};  // the low byte is 1
  static constexpr WordBits<10, 0x2000> gradualTempo{};
};

// edED (entry, index): an expression attached to a note entry.
struct EntryDetailRecord : FixedRecord<10> {
  static constexpr Word<0> expression{};
  static constexpr Word<2> horizontal{};  // EVPU from the entry
  static constexpr Word<4> vertical{};
  static constexpr WordBits<8, 0x8000> textExpression{};  // top bit of byte 9; clear: shape expression
};

// FX_LoadTGF: a note-entry frame, the host's until FX_FreeTGF.
struct FrameRecord : FixedRecord<24> {
  static constexpr Word<0> staff{};
  static constexpr Word<2> measure{};
  static constexpr Word<4> layer{};         // 0..3
  static constexpr Dword<14> entryArray{};  // address of the first entry, 32 bits
  static constexpr Word<18> entryCount{};
};

// One entry of a frame; entries lie kSize bytes apart.
struct EntryRecord : FixedRecord<146> {
  static constexpr Dword<0> entryNumber{};  // edED records (entry, index) belong to it
  static constexpr Word<4> flags{};
  static constexpr WordBits<4, 0x0001> hasDetails{};
  static constexpr WordBits<4, 0x0002> rest{};
  static constexpr WordBits<4, 0x0004> grace{};
  static constexpr WordBits<4, 0x0008> tupletStart{};
  static constexpr WordBits<4, 0x0010> inTuplet{};
  static constexpr Word<6> position{};   // EDU in the measure
  static constexpr Dword<8> duration{};  // EDU, as written
  static constexpr Word<12> tupletNotes{};  // at a tuplet's first entry: its number of entries
  static constexpr Word<14> noteCount{};    // 0..12
  static constexpr size_t kNotesOffset = 16;
  static constexpr int kMaxNotes = 12;
};

// A note of an entry: EntryRecord::kNotesOffset + kSize x index.
struct NoteRecord : FixedRecord<10> {
  static constexpr Word<0> displacement{};  // staff steps from middle C
  static constexpr Word<2> alteration{};
  static constexpr Word<4> noteId{};
  static constexpr WordBits<6, 0x0001> tiedForward{};
};

// The entries of a frame that FX_LoadTGF returned (the frame's header bytes).
inline const uint8_t* frameEntryArray(const FrameRecord& frame) {
  return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(static_cast<uint32_t>(frame.get(FrameRecord::entryArray))));
}
inline NoteRecord noteOf(const EntryRecord& entry, int index) {
  return recordFrom<NoteRecord>(entry.data() + EntryRecord::kNotesOffset + NoteRecord::kSize * static_cast<size_t>(index));
}

}  // namespace hostapi

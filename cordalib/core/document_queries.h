// Questions about the open document's layout: how many measures, staves,
// systems, pages and definitions it has, which systems lie on a page, where a
// system sits on its page, and changes of single layout values.  Portable:
// works over a DocumentHost.
#pragma once

#include <cstdint>

#include "record_access.h"
#include "record_fields.h"

namespace corda {

using hostapi::RecordAccess;

// The version word the library passes with its record calls.
constexpr uint32_t kLibraryVersionWord = 0x0B000000;

// What pFTX_CountItems counts.
enum ItemKind : int16_t {
  kCountMeasures = 1,
  kCountStaves = 2,  // entries of the score's instrument list
  kCountSystems = 3,
  kCountPages = 4,
  kCountTextExpressions = 5,
  kCountShapeExpressions = 6,
  kCountArticulations = 7,
};

// Counts records by probing numbers in steps and then one by one within the
// last step.  Each kind but the staves keeps its last count: while the
// document keeps it, a count costs two existence tests.
class ItemCounts {
 public:
  // The count, or -1 for an unknown kind.
  int16_t count(RecordAccess& records, int16_t kind);

 private:
  int16_t cached_[8] = {};
};

// The systems on a page: code 0 with first..last (0/0 for a page without
// systems); 2 a null pointer, 11 the page cannot be read, 12 its layout is
// not computed.  Pages whose layout is not computed get it from the records.
int16_t systemRangeOnPage(RecordAccess& records, ItemCounts& counts, int16_t page, int16_t* first, int16_t* last);

// The layout information record of a system, the size in its first word.
// Lengths are 32-bit, positions of the system's staves in its list 16-bit.
struct LayoutInfo : hostapi::FixedRecord<102> {
  static constexpr hostapi::Word<0> size{};
  static constexpr hostapi::Dword<2> distance{};  // -S20
  static constexpr hostapi::Dword<6> left{};      // S2
  static constexpr hostapi::Dword<10> right{};    // S4
  static constexpr hostapi::Dword<14> height{};
  static constexpr hostapi::Dword<18> top{};     // -S0, from 2001 on with the list offset
  static constexpr hostapi::Dword<22> bottom{};  // -S6
  static constexpr hostapi::Dword<26> staffSpread{};  // from the highest to the lowest visible staff
  static constexpr hostapi::Word<30> percent{};
  static constexpr hostapi::Word<32> widthUnscaled{};  // 1 or 0
  static constexpr hostapi::Word<34> heightScaled{};   // 1 or 0
  static constexpr hostapi::Word<36> ownList{};        // 1 or 0
  static constexpr hostapi::Word<38> measureFlag{};    // the first measure's layout flag, from 2001 on
  static constexpr hostapi::Word<40> list{};
  static constexpr hostapi::Word<42> visibleStaves{};
  static constexpr hostapi::Word<44> firstVisible{};  // list positions
  static constexpr hostapi::Word<46> lastVisible{};
  static constexpr hostapi::Word<48> firstMeasure{};
  static constexpr hostapi::Word<50> lastMeasure{};
  static constexpr hostapi::Word<52> measureCount{};
  // With page information:
  static constexpr hostapi::Word<54> page{};
  static constexpr hostapi::Dword<56> pageWidth{};
  static constexpr hostapi::Dword<60> pageHeight{};
  static constexpr hostapi::Word<64> pagePercent{};
  static constexpr hostapi::Word<66> pageScaled{};  // 1 or 0
  static constexpr hostapi::Dword<68> pageTop{};
  static constexpr hostapi::Dword<72> pageLeft{};
  static constexpr hostapi::Dword<76> pageRight{};
  static constexpr hostapi::Dword<80> pageBottom{};
  static constexpr hostapi::Dword<84> printableWidth{};   // width - left + right
  static constexpr hostapi::Dword<88> printableHeight{};  // top + height - bottom
  static constexpr hostapi::Word<92> firstSystemOnPage{};
  static constexpr hostapi::Word<94> systemsOnPage{};
  static constexpr hostapi::Word<96> lastSystemOnPage{};
  static constexpr hostapi::Dword<98> width{};  // the system's width (page information only)
};
constexpr int16_t kLayoutInfoSize = LayoutInfo::kSize;
// Fills it for a system: code 0; 2 null, 13 wrong size, 4 no such system,
// 14 the system's page cannot be found, 5 a record cannot be read, -1 the
// instrument list or a staff record is missing.
int16_t getLayoutInfo(RecordAccess& records, ItemCounts& counts, int16_t system, uint8_t* info, bool withPage);

// Sets (mode 0), adds to (1) or scales in percent (2) one layout value of a
// system, page or measure: code 0; 3 unknown selector, 5 a record cannot be
// read or written.
int16_t changeLayoutInfo(RecordAccess& records, uint8_t selector, int32_t value, int16_t item, uint8_t mode);

// Staves of a list whose staff is not hidden; -1 when the list has no entry
// or a staff record cannot be read.
int16_t countVisibleStaves(RecordAccess& records, int16_t list);

// The first word of the dtLP record (first, second), 100 when there is none.
int16_t staffEnduction(RecordAccess& records, int16_t first, int16_t second);

}  // namespace corda

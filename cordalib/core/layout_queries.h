// Questions about the open document's layout: how many measures, staves,
// systems, pages and definitions it has, which systems lie on a page, where a
// system sits on its page, and changes of single layout values.  Portable:
// works over a DocumentHost.
#pragma once

#include <cstdint>

#include "layout_host.h"

namespace corda {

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
  int16_t count(DocumentHost& host, int16_t kind);

 private:
  int16_t cached_[8] = {};
};

// The systems on a page: code 0 with first..last (0/0 for a page without
// systems); 2 a null pointer, 11 the page cannot be read, 12 its layout is
// not computed.  Pages whose layout is not computed get it from the host.
int16_t systemRangeOnPage(DocumentHost& host, ItemCounts& counts, int16_t page, int16_t* first, int16_t* last);

// The layout information record (102 bytes, the size in its first word).
constexpr int16_t kLayoutInfoSize = 102;
// Fills it for a system: code 0; 2 null, 13 wrong size, 4 no such system,
// 14 the system's page cannot be found, 5 a record cannot be read, -1 the
// instrument list or a staff record is missing.
int16_t getLayoutInfo(DocumentHost& host, ItemCounts& counts, int16_t system, uint8_t* info, bool withPage);

// Sets (mode 0), adds to (1) or scales in percent (2) one layout value of a
// system, page or measure: code 0; 3 unknown selector, 5 a record cannot be
// read or written.
int16_t changeLayoutInfo(DocumentHost& host, uint8_t selector, int32_t value, int16_t item, uint8_t mode);

// Staves of a list whose staff is not hidden; -1 when the list has no entry
// or a staff record cannot be read.
int16_t countVisibleStaves(DocumentHost& host, int16_t list);

// The first word of the dtLP record (first, second), 100 when there is none.
int16_t staffEnduction(DocumentHost& host, int16_t first, int16_t second);

}  // namespace corda

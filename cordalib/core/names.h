// Instrument lists, text blocks and the names the tools show for staves,
// groups, staff sets and systems, read from the host's records on every call
// (nothing is cached).  Portable: the records come through the host's record
// access (hostapi/record_access.h), which the library binds to the host and
// the unit tests to the test host's record store.
//
// Records (hostapi/record_layouts.h): list entries SOIu (list, position),
// staves SOIS (staff, 0), groups SDNG (list, group), text blocks SOTX
// (block, 0) and raw texts txbl (raw text, 0), caret text zero-terminated.
// Lists: 0 the score, -8 the extracted parts, -36..-29 staff sets 1..8
// (set n is list n - 37), n > 0 the own list of system n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record_access.h"
#include "record_layouts.h"

namespace corda {

using hostapi::RecordAccess;

constexpr int16_t kScoreList = 0;
constexpr int16_t kPartsList = -8;
constexpr int16_t kNoList = -1;

// The library's text buffer: 1000 bytes, so texts of at most 999 characters.
constexpr size_t kTextBufferSize = 1000;

// The list of staff set n (1..8).
constexpr int16_t staffSetList(int set) { return static_cast<int16_t>(set - 37); }

// Flags of the list texts.
enum ListTextFlags : int {
  kNoHash = 0x01,
  kNoNumber = 0x02,
  kNoPeriod = 0x04,
  kNoBrackets = 0x08,
  kListMode = 0x10,
  kMergeRuns = 0x20,
  kUseGroups = 0x40,
};

class InstrumentNames {
 public:
  // userLanguage: 0..12, the language of the words "Staff", "upper staff",
  // "lower staff" and "hidden".
  InstrumentNames(RecordAccess& records, int userLanguage) : records_(records), language_(userLanguage) {}

  // pFTX_GetInstrumentList: kinds 1 score, 2 list n (n >= 1), 3 extracted
  // parts, 4 staff set n (1..8); -1 for an unknown kind, n out of range or a
  // list without an entry at position 0.
  int16_t instrumentList(int kind, int n);
  // pFTX_CountInstruments: -1 when the list has no entry or a staff record of
  // a counted entry cannot be read.
  int16_t countInstruments(int16_t list, bool includeHidden);
  // pFTX_NextInstrument / pFTX_PrevInstrument: 0 at the end, -1 when the
  // staff is not in the list.
  int16_t nextInstrument(int16_t staff, int16_t list);
  int16_t previousInstrument(int16_t staff, int16_t list);
  // pFTX_IsWithinInstRange: the staff lies between first and last (both
  // included) in list order, starting at first's first position.
  bool isWithinRange(int16_t staff, int16_t first, int16_t last, int16_t list);
  // Positions from first up to last (or to the end of the list when last does
  // not follow); 0 when first is not in the list.
  int span(int16_t list, int16_t first, int16_t last);
  // The number of groups of a list.
  int groupCount(int16_t list);

  // pFTX_GetTextBlock: the block's raw text (at most 999 characters), carets
  // stripped when asked; record (48 bytes, or null) gets the block record,
  // zeros when the block does not exist.
  std::string textBlock(int16_t block, bool strip, uint8_t* record);

  // pFTX_GetInstName: the full name, else the abbreviated name, carets
  // stripped; empty when the staff does not exist or has none.
  std::string instName(int16_t staff);

  // pFTX_GetInstNameInIUList.  composed: the text is not the staff's own name
  // (with or without the hidden mark) but one built here.
  struct ShownName {
    std::string text;
    bool composed = false;
  };
  ShownName instNameInList(int16_t staff, bool useGroups, int16_t list, bool markHidden);

  // pFTX_GetGroupName.  source: 1 full name, 2 abbreviated name, 3 the range
  // of its staves' names, 0 the group was not found.  record: the caller's
  // 32-byte group record, or null to read (list, group).
  struct GroupName {
    std::string text;
    int16_t source = 0;
  };
  GroupName groupName(int16_t group, int16_t list, const uint8_t* record);

  // The list text of pFTX_GetStaffsetName and pFTX_GetSystemName once the
  // set or system gave its list: code 4 for a width outside 15..100, 17 for a
  // list without an entry at position 0 (both with an empty text), else 0.
  struct ListText {
    std::string text;
    int16_t code = 0;
  };
  ListText listText(int16_t list, int number, int flags, int width);

 private:
  struct Group {
    int16_t first = 0, last = 0, fullName = 0, abbreviatedName = 0;
  };
  static Group groupOf(const hostapi::GroupRecord& record);
  bool entry(int16_t list, int position, int16_t* staff);
  int positionOf(int16_t staff, int16_t list);
  bool staffHidden(int16_t staff, bool* hidden);
  bool group(int16_t list, int number, Group* out);
  std::string blockName(int16_t block);
  std::string nameOf(const Group& group);
  std::string groupNameOfStaff(int16_t staff, int16_t list, bool partNumbering);
  std::string word(int number);
  std::string staffWord();

  RecordAccess& records_;
  int language_;
};

}  // namespace corda

/*
 * Connects the name rules to the current document and hands their texts to the callers of the
 * exports. The rules ask for records by tag and two numbers, which are packed into the host's
 * 8-byte key and, after a backward step, unpacked again. Finished texts go into one of three
 * static buffers, so a returned pointer holds its text until the next delivery to the same buffer.
 * The system queries at the end read the document through documentHost() instead.
 */
#include "names_host.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "core/layout_queries.h"
#include "core/layout_staff_system.h"
#include "document_queries.h"
#include "fx_host.h"
#include "library_state.h"

namespace corda {

namespace {

char g_text[kTextBufferSize];
char g_staffName[kTextBufferSize];
char g_listName[200];

// Bytes 0-1 take cmper, bytes 2-3 inci, and the rest stay zero: cmper 2 with inci 1 gives 02 00 01
// 00 00 00 00 00.
void numbersOf(int16_t cmper, int16_t inci, uint8_t numbers[8]) {
  std::memset(numbers, 0, 8);
  std::memcpy(numbers, &cmper, 2);
  std::memcpy(numbers + 2, &inci, 2);
}

}  // namespace

bool HostNameRecords::load(uint32_t tag, int16_t cmper, int16_t inci, void* buffer, uint32_t size) {
  uint8_t numbers[8];
  numbersOf(cmper, inci, numbers);
  return hostapi::FX_LoadEData(tag, numbers, buffer, &size) != 0;
}

// Steps to the record before the given one. The null buffer and zero size ask for its numbers
// without its data, and on failure the caller's numbers stay as they were.
bool HostNameRecords::previous(uint32_t tag, int16_t* cmper, int16_t* inci) {
  uint8_t numbers[8];
  numbersOf(*cmper, *inci, numbers);
  uint32_t size = 0;
  if (!hostapi::FX_PreviousEData(tag, numbers, nullptr, &size)) return false;
  std::memcpy(cmper, numbers, 2);
  std::memcpy(inci, numbers + 2, 2);
  return true;
}

InstrumentNames hostInstrumentNames() {
  static HostNameRecords records;
  return InstrumentNames(records, userLanguage());
}

const char* deliverText(ResultBuffer buffer, const std::string& text) {
  char* target = g_text;
  size_t capacity = sizeof g_text;
  if (buffer == ResultBuffer::StaffName) {
    target = g_staffName;
    capacity = sizeof g_staffName;
  } else if (buffer == ResultBuffer::ListName) {
    target = g_listName;
    capacity = sizeof g_listName;
  }
  // One byte is kept for the terminator: a text of 250 bytes for the list buffer is cut to 199.
  const size_t length = std::min(text.size(), capacity - 1);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
  return target;
}

int16_t listOfSystem(int16_t system) {
  // The own-list flag is byte 19 bit 0x40 of the old layout, which every
  // host year can give.
  uint8_t record[kOldSystemSize] = {};
  if (!loadStaffSystem(documentHost(), system, record, sizeof record, kOldSystemVersion)) return kNoList;
  if (record[19] & 0x40) return system;
  return extractedPartIsUsed(documentHost()) ? kPartsList : kScoreList;
}

int16_t systemCount() { return itemCounts().count(documentHost(), kCountSystems); }

}  // namespace corda

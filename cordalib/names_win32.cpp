// The name rules over the current document and the library's result buffers.  Win32.
#include "names_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "core/document_queries.h"
#include "core/layout_staff_system.h"
#include "document_queries_win32.h"
#include "library_state.h"

namespace corda {

namespace {

char g_text[kTextBufferSize];
char g_staffName[kTextBufferSize];
char g_listName[200];

}  // namespace

InstrumentNames instrumentNames() { return InstrumentNames(documentRecords(), userLanguage()); }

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
  const size_t length = std::min(text.size(), capacity - 1);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
  return target;
}

int16_t listOfSystem(int16_t system) {
  // The own-list flag of the old layout, which every host year can give.
  OldSystemRecord record;
  if (!loadStaffSystem(documentRecords(), system, record.data(), OldSystemRecord::kSize, kOldSystemVersion))
    return kNoList;
  if (record.get(OldSystemRecord::ownList)) return system;
  return extractedPartIsUsed(documentRecords()) ? kPartsList : kScoreList;
}

int16_t systemCount() { return itemCounts().count(documentRecords(), kCountSystems); }

}  // namespace corda

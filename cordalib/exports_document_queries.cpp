// Document queries: counts, systems on pages, layout information and
// changes, the staff-system record in both layouts, measure texts, and what
// the document window shows.
#include <windows.h>


#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "core/layout_staff_system.h"
#include "core/measure_text.h"
#include "document_queries_win32.h"
#include "fx_host.h"
#include "record_access_win32.h"
#include "record_layouts.h"
#include "host_events.h"
#include "host_windows.h"
#include "library_state.h"

namespace corda {

namespace {

// What the library knows of the host, over the host's record calls.
class LibraryRecords : public hostapi::FxRecordAccess {
 public:
  int hostYear() const override { return corda::hostYear(); }
  uint32_t hostVersion() const override { return state().rawHostVersion; }
  bool hostVerified() const override { return corda::hostVerified() != 0; }
};

using hostapi::WindowInfoRecord;

// The host's own description of its document window, where the host has one
// (from 2004 on, but not on the Windows 9x family).
bool windowInfo(WindowInfoRecord* info) {
  if (hostYear() < 2004 || (GetVersion() & 0x80000000u)) return false;
  *info = WindowInfoRecord();
  return hostapi::FX_GetCurrentWindowInfo(info->data()) != 0;
}

HWND activeDocumentWindow() {
  HWND client = FindWindowExA(state().hostWindow, nullptr, hostapi::kMdiClientClass, nullptr);
  return client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

HWND documentControl(int strip, int control) {
  HWND document = activeDocumentWindow();
  return document ? GetDlgItem(GetDlgItem(document, strip), control) : nullptr;
}

int16_t currentPage() {
  WindowInfoRecord info;
  if (windowInfo(&info)) return info.get(WindowInfoRecord::pageView) ? info.get(WindowInfoRecord::page) : 0;
  if (!isPageView()) return 0;
  HWND document = activeDocumentWindow();
  if (!document) return -1;
  const int32_t page =
      hostapi::FX_GetDlgItemVal(GetDlgItem(document, hostapi::kPageStrip), hostapi::kPageBox, hostapi::kEditNumber);
  return page > 0 ? static_cast<int16_t>(page) : -1;
}

int16_t scrollViewMeasure() {
  WindowInfoRecord info;
  if (windowInfo(&info)) return info.get(WindowInfoRecord::pageView) ? 0 : info.get(WindowInfoRecord::scrollMeasure);
  if (isPageView()) return 0;
  HWND bar = documentControl(hostapi::kScrollStrip, hostapi::kScrollBar);
  return bar ? static_cast<int16_t>(GetScrollPos(bar, SB_CTL)) : 0;
}

}  // namespace

RecordAccess& documentRecords() {
  static LibraryRecords records;
  return records;
}

ItemCounts& itemCounts() {
  static ItemCounts counts;
  return counts;
}

}  // namespace corda

using namespace corda;

// 1 measures, 2 staves of the score's list, 3 systems, 4 pages, 5 text
// expression, 6 shape expression, 7 articulation definitions; -1 unknown kind.
CORDA_EXPORT int16_t WINAPI pFTX_CountItems(int16_t kind) {
  return guarded(int16_t{0}, [&] { return itemCounts().count(documentRecords(), kind); });
}

CORDA_EXPORT int16_t WINAPI pFTX_SystemRangeOnPage(int16_t page, int16_t* first, int16_t* last) {
  return systemRangeOnPage(documentRecords(), itemCounts(), page, first, last);
}

CORDA_EXPORT int16_t WINAPI pFTX_GetLayoutInfo(int16_t system, void* record, int16_t withPage) {
  return getLayoutInfo(documentRecords(), itemCounts(), system, static_cast<uint8_t*>(record), withPage != 0);
}

CORDA_EXPORT int16_t WINAPI pFTX_ChangeLayoutInfo(uint8_t selector, int32_t value, int16_t item, uint8_t mode,
                                                  int32_t /*ignored*/) {
  return changeLayoutInfo(documentRecords(), selector, value, item, mode);
}

CORDA_EXPORT int16_t WINAPI pFTX_LoadStaffSystemSpec(int16_t system, void* record, int32_t size,
                                                     int32_t layoutVersion) {
  return loadStaffSystem(documentRecords(), system, static_cast<uint8_t*>(record), size,
                         static_cast<uint32_t>(layoutVersion));
}

CORDA_EXPORT int16_t WINAPI pFTX_SaveStaffSystemSpec(int16_t system, const void* record, int32_t size,
                                                     int32_t layoutVersion) {
  return saveStaffSystem(documentRecords(), system, static_cast<const uint8_t*>(record), size,
                         static_cast<uint32_t>(layoutVersion));
}

CORDA_EXPORT int16_t WINAPI pFTX_GetStaffEnduction(int16_t first, int16_t second) {
  return staffEnduction(documentRecords(), first, second);
}

CORDA_EXPORT int16_t WINAPI pFTX_ExtractedPartIsUsed() { return extractedPartIsUsed(documentRecords()) ? 1 : 0; }

// Writes at most 12 characters and a terminating zero.
CORDA_EXPORT int16_t WINAPI pFTX_MeasureToString(int16_t measure, char* text) {
  return guarded(kOutOfMemory, [&] { return measureToString(documentRecords(), itemCounts(), measure, text); });
}

CORDA_EXPORT int32_t WINAPI pFTX_StringToMeasure(const char* text) {
  return guarded(int32_t{0}, [&] { return stringToMeasure(documentRecords(), text); });
}

CORDA_EXPORT HWND WINAPI pFTX_GetDocumentWindow() {
  WindowInfoRecord info;
  if (windowInfo(&info)) {
    const auto handle = static_cast<uint32_t>(info.get(WindowInfoRecord::documentWindow));
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle));
  }
  return activeDocumentWindow();
}

// The page shown in page view; 0 in scroll view, -1 when unknown.
CORDA_EXPORT int16_t WINAPI pFTX_GetCurrentPage() { return currentPage(); }

// The first measure shown in scroll view; 0 in page view.
CORDA_EXPORT int16_t WINAPI pFTX_GetScrollViewMeasure() { return scrollViewMeasure(); }

// The first measure the view shows: in page view, that of the first system
// on the current page; 0 when unknown.
CORDA_EXPORT int16_t WINAPI pFTX_LeftmostMeasure() {
  if (!isPageView()) return scrollViewMeasure();
  const int16_t page = currentPage();
  if (page <= 0) return 0;
  int16_t first = 0, last = 0;
  if (systemRangeOnPage(documentRecords(), itemCounts(), page, &first, &last) != kOk) return 0;
  LayoutInfo info;
  info.set(LayoutInfo::size, kLayoutInfoSize);
  if (getLayoutInfo(documentRecords(), itemCounts(), first, info.data(), false) != kOk) return 0;
  return info.get(LayoutInfo::firstMeasure);
}

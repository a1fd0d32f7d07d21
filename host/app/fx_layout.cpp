// FX_UpdateLayout: the host computes the layout of a page that has none yet
// (its page record's first-system word is 0).  The test host's layout is
// simple and deterministic: a page holds up to three systems; a page without
// layout starts with the system three after the first system of the nearest
// earlier page that has one (system 1 when there is none), unless that
// system does not exist or belongs to the next laid-out page, in which case
// the page holds no system (-1).  docs/host-abi.md.
#include <windows.h>

#include <string>

#include "fx_functions.h"
#include "host_app.h"
#include "record_calls.h"

namespace zhost {
namespace {

constexpr uint32_t kPageTag = 0x534F5053;    // SOPS (page, 0): word 8 = first system
constexpr uint32_t kSystemTag = 0x4F025353;  // (system, 0)
constexpr int kSystemsPerPage = 3;

// The page's first-system word; false when the page does not exist.
bool firstSystemOf(const RecordStore& records, int page, int16_t* first) {
  const Bytes* record = records.find(kPageTag, RecordNumbers::of(static_cast<int16_t>(page), 0));
  if (!record || record->size() < 10) return false;
  *first = static_cast<int16_t>((*record)[8] | ((*record)[9] << 8));
  return true;
}

int16_t layOutPage(RecordStore& records, int page) {
  int16_t word = 0;
  if (!firstSystemOf(records, page, &word)) return 0;
  if (word != 0) return word;  // laid out already

  int systems = 0;
  while (systems < 32767 && records.find(kSystemTag, RecordNumbers::of(static_cast<int16_t>(systems + 1), 0)))
    ++systems;
  int start = 1;
  for (int p = page - 1; p >= 1; --p) {
    if (firstSystemOf(records, p, &word) && word > 0) {
      start = word + kSystemsPerPage;
      break;
    }
  }
  int bound = systems + 1;  // the first system of the next laid-out page
  for (int p = page + 1; p <= 32767 && firstSystemOf(records, p, &word); ++p) {
    if (word > 0) {
      bound = word;
      break;
    }
  }
  const int16_t first = static_cast<int16_t>(start < bound ? start : -1);
  const RecordNumbers numbers = RecordNumbers::of(static_cast<int16_t>(page), 0);
  Bytes record = *records.find(kPageTag, numbers);
  record[8] = static_cast<uint8_t>(first & 0xFF);
  record[9] = static_cast<uint8_t>((first >> 8) & 0xFF);
  records.save(kPageTag, numbers, record.data(), static_cast<uint32_t>(record.size()));
  return first;
}

}  // namespace
}  // namespace zhost

using namespace zhost;

FX_EXPORT int16_t WINAPI FX_UpdateLayout(int32_t page, int32_t zero, uint32_t version) {
  const std::string line =
      "FX_UpdateLayout " + std::to_string(page) + " " + std::to_string(zero) + " v=" + hexWord(version);
  OpenDocument* d = app().current();
  const int16_t first = d && page >= 1 && page <= 32767 ? layOutPage(d->doc.records, page) : 0;
  app().calls.add(line + (first ? " first=" + std::to_string(first) + " -> 1" : std::string(" -> 0")));
  return first ? 1 : 0;
}

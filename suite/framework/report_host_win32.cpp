// The plug-in's report host over the host's FX_ functions and cordalib.  Win32.
#include "report_host_win32.h"

#include <vector>

#include "corda_binding.h"
#include "fx_host.h"
#include "record_numbers.h"

namespace framework {

namespace {

constexpr uint32_t kProgramOptionsTag = 0x70666770;  // 'pfgp' (0, 0)
constexpr uint32_t kProgramOptionsSize = 64;
constexpr std::size_t kUnitOffset = 30;

// A text the library returned, copied (its buffer is reused by the next call).
std::string Copied(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

std::string TF_PluginReportHost::FontName(int fontNumber) {
  // The host takes the number as an int16_t, so anything outside 0 to 0x7FFF is refused here;
  // 0x10001 would otherwise narrow to 1 and name another font.
  if (fontNumber < 0 || fontNumber > 0x7FFF) return std::string();
  char name[64] = {};
  if (!hostapi::FX_FontNumToName(static_cast<int16_t>(fontNumber), name)) return std::string();
  // A name that fills all 64 bytes still ends inside the buffer.
  name[sizeof name - 1] = 0;
  return name;
}

std::string TF_PluginReportHost::DurationName(int32_t edus) {
  return Copied(suite::cordalink::pFTX_DurationString(3, edus, 1, nullptr, nullptr));
}

bool TF_PluginReportHost::MeasurementUnit(int16_t& code) {
  uint8_t record[kProgramOptionsSize] = {};
  uint32_t size = sizeof record;
  const hostapi::RecordNumbers numbers = hostapi::RecordNumbers::of(0, 0);
  // The unit occupies bytes 30 and 31, so a record reported as shorter than 32 bytes fails, and
  // code is then left untouched.
  if (!hostapi::FX_LoadEData(kProgramOptionsTag, numbers.bytes, record, &size) || size < kUnitOffset + 2) return false;
  // The low byte comes first: bytes 0x02 0x01 give 0x0102.
  code = static_cast<int16_t>(record[kUnitOffset] | (record[kUnitOffset + 1] << 8));
  return true;
}

std::string TF_PluginReportHost::TranslateFromTable(const TF_TranslationEntry* entries, int count) {
  // An empty table must be refused first, because the fallback at the end reads entries[0].
  if (!entries || count <= 0) return std::string();
  std::vector<corda::TranslationEntry> table;
  // The count is passed on as an int16_t, so entries after the first 32767 are dropped.
  for (int i = 0; i < count && i < 0x7FFF; ++i)
    table.push_back(corda::TranslationEntry{entries[i].text, static_cast<int16_t>(entries[i].language)});
  const char* text = suite::cordalink::pFTX_TranslateFromTable(table.data(), static_cast<int16_t>(table.size()),
                                                               nullptr, nullptr, nullptr);
  // Without the library the table's first (base-language) text stays.
  return text ? std::string(text) : Copied(entries[0].text);
}

std::string TF_PluginReportHost::TranslateID(int id) {
  // As with font numbers, the range check keeps the cast to int16_t from turning one ID into
  // another.
  if (id < 0 || id > 0x7FFF) return std::string();
  return Copied(suite::cordalink::pFTX_TranslateID(static_cast<int16_t>(id), 0, nullptr, 0, nullptr, 0));
}

}  // namespace framework

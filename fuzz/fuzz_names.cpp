// Staff names and list texts (cordalib/core/names.h, names_list_text.h) from
// any staff and group names.  Input: a width, flags, a room, a byte of shape
// (hidden staves, the group's range), then up to 12 caret texts separated by
// line feeds: the staves' names, the last one also the group's name.
// Checks: a list text fits its width (code 4 outside 15..100), names fit the
// library's 1000-byte buffer, key words are blank-free pieces of the name,
// list names stay within their 200-byte buffer, and head-and-tail joins keep
// a start of the head and an end of the tail within the room.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/names.h"
#include "core/names_list_text.h"
#include "byte_order.h"
#include "record_tags.h"
#include "store_record_access.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// The staves and groups, in the test host's record store.
class Document : public testsupport::StoreRecordAccess {
 public:
  int16_t text(const std::string& raw) {
    const int16_t number = next_++;
    StoreRecordAccess::put(hostapi::kRawTextTag, number, 0, std::vector<uint8_t>(raw.begin(), raw.end()));  // maybe unterminated
    put(hostapi::kTextBlockTag, number, 0, 48, {{0, number}});
    return number;
  }
  void put(uint32_t tag, int16_t cmper, int16_t inci, size_t size, std::vector<std::pair<size_t, int16_t>> words) {
    std::vector<uint8_t> r(size);
    for (const auto& [offset, value] : words) hostapi::writeWord(r.data(), offset, value);
    StoreRecordAccess::put(tag, cmper, inci, r);
  }
  void setByte(uint32_t tag, int16_t cmper, size_t offset, uint8_t value) {
    const zhost::Bytes* found = store.find(tag, zhost::RecordNumbers::of(cmper, 0));
    std::vector<uint8_t> r = found ? *found : std::vector<uint8_t>();
    if (r.size() <= offset) r.resize(offset + 1);
    r[offset] |= value;
    StoreRecordAccess::put(tag, cmper, 0, r);
  }

 private:
  int16_t next_ = 1;
};

// head + "..." + tail or head + ", " + tail, with a start of head and an end of tail.
bool joinedFrom(const std::string& joined, const std::string& head, const std::string& tail, const char* separator) {
  const size_t length = std::strlen(separator);
  for (size_t i = 0; i + length <= joined.size(); ++i) {
    if (joined.compare(i, length, separator) != 0) continue;
    const std::string h = joined.substr(0, i);
    const std::string t = joined.substr(i + length);
    if (head.compare(0, h.size(), h) == 0 && h.size() <= head.size() && t.size() <= tail.size() &&
        tail.compare(tail.size() - t.size(), t.size(), t) == 0)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int width = data[0] % 120;
  const int flags = data[1] & 0x7F;
  const int room = static_cast<int8_t>(data[2]);
  const uint8_t shape = data[3];
  std::vector<std::string> names;
  std::string rest(reinterpret_cast<const char*>(data + 4), size - 4);
  while (names.size() < 12) {
    const size_t lineBreak = rest.find('\n');
    names.push_back(rest.substr(0, lineBreak));
    if (lineBreak == std::string::npos) break;
    rest.erase(0, lineBreak + 1);
  }

  // Pure rules.
  for (const std::string& name : names) {
    const std::string_view key = corda::keyWord(name);
    require(key.find(' ') == std::string_view::npos && (key.empty() || name.find(key) != std::string::npos));
    if (corda::looksLikeNumber(name)) require(name.size() < 6);
  }
  const std::string& head = names.front();
  const std::string& tail = names.back();
  const std::string joined = corda::joinHeadAndTail(head, tail, room);
  const size_t fit = room > 0 ? static_cast<size_t>(room) : 0;
  if (head.size() + tail.size() <= fit) {
    require(joined == head + ", " + tail);
  } else {
    require(joined.size() <= fit + 3);
    require(joinedFrom(joined, head, tail, "..."));
  }
  for (bool merge : {false, true}) {
    int asked = 0;
    const std::string list = corda::listNames(static_cast<int>(names.size()), [&](int i) {
      ++asked;
      const std::string& n = names[static_cast<size_t>(i)];
      return corda::ListPositionName{n, n.empty() ? "Staff #" + std::to_string(i + 1) : n};
    }, merge);
    require(list.size() <= corda::kListTextCapacity);
  }

  // The same names on staves of a document: list 0 holds them all, list 3 in
  // reverse order; one group of list 0 over a range the shape picks.
  Document doc;
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < count; ++i) {
    const auto staff = static_cast<int16_t>(i + 1);
    doc.put(hostapi::kStaffTag, staff, 0, 66, {{30, doc.text(names[static_cast<size_t>(i)])}});
    if (shape & (1 << (i % 8))) doc.setByte(hostapi::kStaffTag, staff, 22, 0x04);
    doc.put(hostapi::kListEntryTag, 0, static_cast<int16_t>(i), 24, {{0, staff}});
    doc.put(hostapi::kListEntryTag, 3, static_cast<int16_t>(count - 1 - i), 24, {{0, staff}});
  }
  const auto first = static_cast<int16_t>(shape % count + 1);
  const auto last = static_cast<int16_t>((shape / 16) % count + 1);
  doc.put(hostapi::kGroupTag, 0, 1, 32, {{0, first}, {2, last}, {4, doc.text(tail)}});

  corda::InstrumentNames rules(doc, shape % 13);
  for (int16_t list : {int16_t{0}, int16_t{3}}) {
    const auto text = rules.listText(list, list, flags, width);
    if (width < 15 || width > 100) {
      require(text.code == 4 && text.text.empty());
    } else {
      require(text.code == 0 && text.text.size() <= static_cast<size_t>(width));
    }
    for (int16_t staff = 1; staff <= count; ++staff) {
      require(rules.instNameInList(staff, (flags & 1) != 0, list, (flags & 2) != 0).text.size() < corda::kTextBufferSize);
    }
    require(rules.groupName(1, list, nullptr).text.size() < corda::kTextBufferSize);
  }
  return 0;
}

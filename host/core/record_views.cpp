// Served layouts of year-dependent records.
#include "record_views.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zhost {

namespace {

constexpr uint32_t kTextBlockTag = makeTag('S', 'O', 'T', 'X');
constexpr uint32_t kOldSystemTag = makeTag('S', 'O', 'S', 'S');
constexpr uint32_t kNewSystemTag = 0x4F025353;
constexpr uint32_t kFirst2004Version = 0x09000000;

constexpr uint32_t kShapeExpressionTag = makeTag('o', 't', 'D', 'O');
constexpr uint32_t kTextExpressionTag = makeTag('S', 'O', 'D', 'T');

constexpr size_t kTextBlockOldSize = 48;
constexpr size_t kTextBlockNewSize = 26;
constexpr size_t kShapeExpressionOldSize = 12;
constexpr size_t kShapeExpressionNewSize = 34;
constexpr size_t kOldSystemSize = 20;
constexpr size_t kTextExpressionTextAt = 12;      // both layouts: the flag word at 10 before it
constexpr size_t kTextExpressionFixedNew = 34;    // the later layout's fixed part; its description follows
constexpr size_t kTextExpressionOwnNew = kTextExpressionFixedNew - 2;  // all of it but the flag word
constexpr size_t kNewSystemSize = 24;

int16_t wordOf(const Bytes& b, size_t offset) { return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8)); }
void setWord(Bytes& b, size_t offset, int16_t value) {
  b[offset] = static_cast<uint8_t>(value & 0xFF);
  b[offset + 1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}
// A copy at least `size` bytes long (zeros added).
Bytes atLeast(const Bytes* bytes, size_t size) {
  Bytes b = bytes ? *bytes : Bytes();
  if (b.size() < size) b.resize(size, 0);
  return b;
}

// ---- Text blocks and shape expressions ------------------------------------------
// Both keep the old layout first and, once a caller of 2004 wrote them, the
// new layout's own bytes after it; word 0 is shared by the two layouts.

template <size_t OldSize, size_t NewSize>
Bytes oldLayout(const Bytes& stored) {
  Bytes b = atLeast(&stored, OldSize);
  b.resize(OldSize);
  return b;
}

template <size_t OldSize, size_t NewSize>
Bytes storeOldLayout(const Bytes& served, const Bytes* before) {
  Bytes b = atLeast(before, OldSize);
  std::copy(served.begin(), served.begin() + OldSize, b.begin());
  return b;
}

template <size_t OldSize, size_t NewSize>
Bytes newLayout(const Bytes& stored) {
  const Bytes b = atLeast(&stored, OldSize + NewSize - 2);
  Bytes served(NewSize);
  std::copy(b.begin(), b.begin() + 2, served.begin());
  std::copy(b.begin() + OldSize, b.begin() + OldSize + NewSize - 2, served.begin() + 2);
  return served;
}

template <size_t OldSize, size_t NewSize>
Bytes storeNewLayout(const Bytes& served, const Bytes* before) {
  Bytes b = atLeast(before, OldSize + NewSize - 2);
  std::copy(served.begin(), served.begin() + 2, b.begin());
  std::copy(served.begin() + 2, served.end(), b.begin() + OldSize);
  return b;
}

// ---- Staff systems ---------------------------------------------------------------

Bytes oldSystem(const Bytes& stored) {
  const Bytes n = atLeast(&stored, kNewSystemSize);
  Bytes o(kOldSystemSize, 0);
  setWord(o, 0, wordOf(n, 20));
  for (size_t w : {2, 4, 6, 8}) setWord(o, w, wordOf(n, w));
  setWord(o, 10, wordOf(n, 12));
  const int16_t low = wordOf(n, 16);
  setWord(o, 12, low);
  setWord(o, 14, low < 0 ? -1 : 0);
  setWord(o, 16, wordOf(n, 18));
  setWord(o, 18, wordOf(n, 10));
  return o;
}

Bytes storeOldSystem(const Bytes& o, const Bytes* before) {
  Bytes n = atLeast(before, kNewSystemSize);
  if (!before) setWord(n, 22, 96);
  setWord(n, 20, wordOf(o, 0));
  for (size_t w : {2, 4, 6, 8}) setWord(n, w, wordOf(o, w));
  setWord(n, 12, wordOf(o, 10));
  setWord(n, 14, 0);
  setWord(n, 16, wordOf(o, 12));
  setWord(n, 18, wordOf(o, 16));
  setWord(n, 10, wordOf(o, 18));
  return n;
}

// ---- Text expression definitions -------------------------------------------------
// Stored: the older layout (font and size, style bits, words 4..8, the flag
// word at 10, the text from 12, NUL and one spare byte: 14 + text length),
// then, once a caller of 2004 wrote them, the later layout's own bytes: its
// bytes 0..9 and 12..33 (32) and its description, NUL-terminated and padded
// to an even size.  The flag word at 10 is the one field of both layouts.

// The text from `at`, up to its NUL or the end of the bytes.
std::string textAt(const Bytes& b, size_t at) {
  if (at >= b.size()) return {};
  const auto begin = b.begin() + static_cast<std::ptrdiff_t>(at);
  return std::string(begin, std::find(begin, b.end(), uint8_t{0}));
}

size_t olderExpressionSize(const Bytes& stored) {
  return kTextExpressionTextAt + textAt(stored, kTextExpressionTextAt).size() + 2;
}

Bytes olderExpression(const Bytes& stored) {
  Bytes b = atLeast(&stored, olderExpressionSize(stored));
  b.resize(olderExpressionSize(stored));
  b[b.size() - 2] = b[b.size() - 1] = 0;
  return b;
}

// The later layout's own bytes in the stored record (32 zeros and an empty
// description when no caller of 2004 wrote them yet).
Bytes laterOwnBytes(const Bytes& stored) {
  const size_t from = olderExpressionSize(stored);
  Bytes own(stored.size() > from ? Bytes(stored.begin() + static_cast<std::ptrdiff_t>(from), stored.end()) : Bytes());
  if (own.size() < kTextExpressionOwnNew) own.resize(kTextExpressionOwnNew, 0);
  return own;
}

Bytes laterExpression(const Bytes& stored) {
  const Bytes own = laterOwnBytes(stored);
  const std::string description = textAt(own, kTextExpressionOwnNew);
  Bytes served(kTextExpressionFixedNew + description.size() + 1, 0);
  if (served.size() % 2) served.push_back(0);
  std::copy(own.begin(), own.begin() + 10, served.begin());
  const Bytes older = atLeast(&stored, kTextExpressionTextAt);
  std::copy(older.begin() + 10, older.begin() + 12, served.begin() + 10);
  std::copy(own.begin() + 10, own.begin() + kTextExpressionOwnNew, served.begin() + 12);
  std::copy(description.begin(), description.end(), served.begin() + kTextExpressionFixedNew);
  return served;
}

// The stored record made of an older layout and the later layout's own bytes
// (none while no caller of 2004 wrote any).
Bytes storedExpression(const Bytes& older, const Bytes* laterOwn) {
  const std::string text = textAt(older, kTextExpressionTextAt);
  Bytes b = atLeast(&older, kTextExpressionTextAt);
  b.resize(kTextExpressionTextAt);
  b.insert(b.end(), text.begin(), text.end());
  b.push_back(0);
  b.push_back(0);
  if (laterOwn) b.insert(b.end(), laterOwn->begin(), laterOwn->end());
  return b;
}

Bytes storeOlderExpression(const Bytes& served, const Bytes* before) {
  if (!before || before->size() <= olderExpressionSize(*before)) return storedExpression(served, nullptr);
  const Bytes own = laterOwnBytes(*before);
  return storedExpression(served, &own);
}

Bytes storeLaterExpression(const Bytes& served, const Bytes* before) {
  const Bytes later = atLeast(&served, kTextExpressionFixedNew);
  const std::string description = textAt(later, kTextExpressionFixedNew);
  Bytes own(later.begin(), later.begin() + 10);
  own.insert(own.end(), later.begin() + 12, later.begin() + kTextExpressionFixedNew);
  own.insert(own.end(), description.begin(), description.end());
  own.push_back(0);
  if ((kTextExpressionFixedNew + description.size() + 1) % 2) own.push_back(0);
  Bytes older = before ? olderExpression(*before) : Bytes(kTextExpressionTextAt + 2, 0);
  std::copy(later.begin() + 10, later.begin() + 12, older.begin() + 10);
  return storedExpression(older, &own);
}

constexpr size_t kTO = kTextBlockOldSize, kTN = kTextBlockNewSize;
constexpr size_t kSO = kShapeExpressionOldSize, kSN = kShapeExpressionNewSize;
constexpr RecordViews::View kTextBlockOld{kTextBlockTag, oldLayout<kTO, kTN>, storeOldLayout<kTO, kTN>, kTO};
constexpr RecordViews::View kTextBlockNew{kTextBlockTag, newLayout<kTO, kTN>, storeNewLayout<kTO, kTN>, kTN};
constexpr RecordViews::View kShapeExpressionOld{kShapeExpressionTag, oldLayout<kSO, kSN>, storeOldLayout<kSO, kSN>, kSO};
constexpr RecordViews::View kShapeExpressionNew{kShapeExpressionTag, newLayout<kSO, kSN>, storeNewLayout<kSO, kSN>, kSN};
constexpr RecordViews::View kOldSystem{kNewSystemTag, oldSystem, storeOldSystem, kOldSystemSize};
// Variable sizes (0): a save may be longer than what is served now.
constexpr RecordViews::View kTextExpressionOld{kTextExpressionTag, olderExpression, storeOlderExpression, 0};
constexpr RecordViews::View kTextExpressionNew{kTextExpressionTag, laterExpression, storeLaterExpression, 0};

bool copyOut(const Bytes& served, void* buffer, uint32_t* size) {
  const auto full = static_cast<uint32_t>(served.size());
  if (buffer && full > 0) std::memcpy(buffer, served.data(), std::min(*size, full));
  *size = full;
  return true;
}

// The stored bytes after a caller's save: the served layout of what is stored
// (zeros when nothing is), its start replaced by the caller's bytes.
Bytes storedAfterSave(const RecordViews::View& view, const void* data, uint32_t size, const Bytes* before) {
  Bytes served = before ? view.serve(*before) : Bytes(view.servedSize, 0);
  if (view.servedSize == 0 && served.size() < size) served.resize(size, 0);
  const size_t n = std::min<size_t>(size, served.size());
  if (n > 0) std::memcpy(served.data(), data, n);
  return view.store(served, before);
}

}  // namespace

const RecordViews::View* RecordViews::viewOf(uint32_t tag, uint32_t version) const {
  if (!hostVersion_) return nullptr;
  if (tag == kOldSystemTag) return &kOldSystem;
  if (tag != kTextBlockTag && tag != kShapeExpressionTag && tag != kTextExpressionTag) return nullptr;
  const bool served2004 = hostVersion_() >= kFirst2004Version && version >= kFirst2004Version;
  if (tag == kTextExpressionTag) return served2004 ? &kTextExpressionNew : &kTextExpressionOld;
  if (tag == kShapeExpressionTag) return served2004 ? &kShapeExpressionNew : &kShapeExpressionOld;
  return served2004 ? &kTextBlockNew : &kTextBlockOld;
}

bool RecordViews::load(const RecordStore& store, uint32_t tag, const RecordNumbers& numbers, void* buffer,
                       uint32_t* size, uint32_t version) const {
  const View* view = viewOf(tag, version);
  if (!view) return store.load(tag, numbers, buffer, size);
  const Bytes* record = store.find(view->storedTag, numbers);
  if (!record || !size) return false;
  return copyOut(view->serve(*record), buffer, size);
}

bool RecordViews::save(RecordStore& store, uint32_t tag, const RecordNumbers& numbers, const void* data,
                       uint32_t size, uint32_t version) const {
  const View* view = viewOf(tag, version);
  if (!view) return store.save(tag, numbers, data, size);
  if (!data && size > 0) return false;
  const Bytes bytes = storedAfterSave(*view, data, size, store.find(view->storedTag, numbers));
  return store.save(view->storedTag, numbers, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool RecordViews::create(RecordStore& store, uint32_t tag, RecordNumbers* numbers, const void* data, uint32_t size,
                         uint32_t version) const {
  const View* view = viewOf(tag, version);
  if (!view) return store.create(tag, numbers, data, size);
  if (!data && size > 0) return false;
  const Bytes bytes = storedAfterSave(*view, data, size, nullptr);
  return store.create(view->storedTag, numbers, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool RecordViews::remove(RecordStore& store, uint32_t tag, const RecordNumbers& numbers, uint32_t version) const {
  const View* view = viewOf(tag, version);
  return store.remove(view ? view->storedTag : tag, numbers);
}

bool RecordViews::next(const RecordStore& store, uint32_t tag, RecordNumbers* numbers, void* buffer, uint32_t* size,
                       uint32_t version) const {
  const View* view = viewOf(tag, version);
  if (!view) return store.next(tag, numbers, buffer, size);
  if (!numbers || !size) return false;
  RecordNumbers found = *numbers;
  uint32_t ignored = 0;
  if (!store.next(view->storedTag, &found, nullptr, &ignored)) return false;
  *numbers = found;
  return copyOut(view->serve(*store.find(view->storedTag, found)), buffer, size);
}

bool RecordViews::previous(const RecordStore& store, uint32_t tag, RecordNumbers* numbers, void* buffer,
                           uint32_t* size, uint32_t version) const {
  const View* view = viewOf(tag, version);
  if (!view) return store.previous(tag, numbers, buffer, size);
  if (!numbers || !size) return false;
  RecordNumbers found = *numbers;
  uint32_t ignored = 0;
  if (!store.previous(view->storedTag, &found, nullptr, &ignored)) return false;
  *numbers = found;
  return copyOut(view->serve(*store.find(view->storedTag, found)), buffer, size);
}

}  // namespace zhost

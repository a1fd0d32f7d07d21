#include "record_views.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "record_calls.h"

namespace {

using zhost::Bytes;
using zhost::RecordNumbers;

constexpr uint32_t kSOTX = zhost::makeTag('S', 'O', 'T', 'X');
constexpr uint32_t kOld = 0x08000000;  // what the compatibility layer passes with 48-byte text blocks
constexpr uint32_t kNew = 0x0A010000;

// The record calls of a host playing a year, over one store.
struct Host {
  explicit Host(uint32_t hostVersion) : version(hostVersion) {}
  uint32_t version;
  zhost::RecordStore store;
  zhost::CallLog log;
  zhost::RecordCalls calls{log, [this] { return &store; }, [this] { return version; }};

  Bytes load(uint32_t tag, int16_t block, uint32_t callerVersion, uint32_t capacity = 100) {
    Bytes buffer(capacity, 0xEE);
    uint32_t size = capacity;
    const RecordNumbers n = RecordNumbers::of(block, 0);
    if (!calls.load(tag, n.bytes, buffer.data(), &size, callerVersion)) return {};
    buffer.resize(std::min(size, capacity));
    return buffer;
  }
};

Bytes block48(int16_t rawText, uint8_t fill) {
  Bytes b(48, fill);
  std::memcpy(b.data(), &rawText, 2);
  return b;
}

TEST(RecordViews, TextBlockLayoutByHostYearAndCaller) {
  struct Case {
    uint32_t host, caller, servedSize;
  } cases[] = {
      {0x08000000, kOld, 48}, {0x08000000, kNew, 48},  // 2003 knows only the 48-byte layout
      {0x09000000, kOld, 48}, {0x09000000, kNew, 26},  // from 2004 the caller's version decides
      {0x0A000000, 0x09000000, 26}, {0x0A000000, 0x08FFFFFF, 48},
  };
  for (const Case& c : cases) {
    Host host(c.host);
    host.store.save(kSOTX, RecordNumbers::of(1, 0), block48(7, 0x11).data(), 48);
    const Bytes served = host.load(kSOTX, 1, c.caller);
    ASSERT_EQ(served.size(), c.servedSize) << std::hex << c.host << " " << c.caller;
    EXPECT_EQ(served[0], 7);  // the raw text number is shared
    EXPECT_EQ(served[2], c.servedSize == 48 ? 0x11 : 0) << std::hex << c.host << " " << c.caller;
  }
}

TEST(RecordViews, EachLayoutKeepsTheOthersBytes) {
  Host host(0x09000000);
  const RecordNumbers one = RecordNumbers::of(1, 0);
  host.store.save(kSOTX, one, block48(7, 0x11).data(), 48);

  // A 2004 caller changes the raw text number and its own 24 bytes.
  Bytes b26(26, 0x22);
  b26[0] = 9;
  b26[1] = 0;
  ASSERT_TRUE(host.calls.save(kSOTX, one.bytes, b26.data(), 26, kNew));
  EXPECT_EQ(host.load(kSOTX, 1, kNew), b26);
  Bytes expected48 = block48(9, 0x11);
  EXPECT_EQ(host.load(kSOTX, 1, kOld), expected48);
  EXPECT_EQ(host.store.find(kSOTX, one)->size(), 72u);

  // An older caller's save leaves the 2004 bytes alone; a short one only its start.
  Bytes short48(4, 0x33);
  ASSERT_TRUE(host.calls.save(kSOTX, one.bytes, short48.data(), 4, kOld));
  std::memset(expected48.data(), 0x33, 4);
  EXPECT_EQ(host.load(kSOTX, 1, kOld), expected48);
  Bytes expected26 = b26;
  expected26[0] = expected26[1] = 0x33;
  EXPECT_EQ(host.load(kSOTX, 1, kNew), expected26);

  // A short buffer gets the start of the layout and the layout's full size.
  Bytes buffer(10, 0);
  uint32_t size = 10;
  ASSERT_TRUE(host.calls.load(kSOTX, one.bytes, buffer.data(), &size, kNew));
  EXPECT_EQ(size, 26u);
  EXPECT_EQ(host.log.lines().back(), "FX_LoadEData SOTX 1 0 v=0x0A010000 size=10 got=26 -> 1");
}

TEST(RecordViews, CreateAndWalkInTheCallersLayout) {
  Host host(0x0A000000);
  RecordNumbers n = RecordNumbers::of(-1, -1);
  Bytes b26(26, 0x44);
  ASSERT_TRUE(host.calls.create(kSOTX, n.bytes, b26.data(), 26, kNew));
  EXPECT_EQ(n.cmper(), 1);
  EXPECT_EQ(host.load(kSOTX, 1, kOld), block48(0x4444, 0));

  host.store.save(kSOTX, RecordNumbers::of(3, 0), block48(5, 0x55).data(), 48);
  RecordNumbers walk = RecordNumbers::of(1, 0);
  uint32_t size = 0;
  ASSERT_TRUE(host.calls.next(kSOTX, walk.bytes, nullptr, &size, kNew));
  EXPECT_EQ(walk.cmper(), 3);
  EXPECT_EQ(size, 26u);
  ASSERT_TRUE(host.calls.previous(kSOTX, walk.bytes, nullptr, &size, kOld));
  EXPECT_EQ(walk.cmper(), 1);
  EXPECT_EQ(size, 48u);
  EXPECT_FALSE(host.calls.previous(kSOTX, walk.bytes, nullptr, &size, kOld));
  EXPECT_EQ(walk.cmper(), 1);
}

constexpr uint32_t kSOSS = zhost::makeTag('S', 'O', 'S', 'S');
constexpr uint32_t kNewSystem = 0x4F025353;

Bytes words(std::initializer_list<int16_t> values) {
  Bytes b;
  for (int16_t v : values) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
  }
  return b;
}

TEST(RecordViews, OldSystemLayoutOfTheNewRecord) {
  for (uint32_t year : {0x05000005u, 0x06000000u, 0x0A000000u}) {
    Host host(year);
    const RecordNumbers two = RecordNumbers::of(2, 0);
    //                 0    2    4    6     8  10      12  14  16  18  20    22
    const Bytes fresh = words({-96, 36, -24, -192, 5, 0x4001, 9, 0, -3, 85, -288, 96});
    host.store.save(kNewSystem, two, fresh.data(), 24);
    EXPECT_EQ(host.load(kSOSS, 2, 0x05000005), words({-288, 36, -24, -192, 5, 9, -3, -1, 85, 0x4001}));

    // Saved back: the old words land in the new record; words 0 and 22 stay.
    const Bytes changed = words({-300, 40, -24, -192, 5, 13, 7, 0, 90, 0x0001});
    ASSERT_TRUE(host.calls.save(kSOSS, two.bytes, changed.data(), 20, 0x05000005));
    EXPECT_EQ(*host.store.find(kNewSystem, two), words({-96, 40, -24, -192, 5, 0x0001, 13, 0, 7, 90, -300, 96}));

    // A new system gets the standard staff height; the walk and delete go to the new record.
    RecordNumbers three = RecordNumbers::of(3, 0);
    ASSERT_TRUE(host.calls.create(kSOSS, three.bytes, changed.data(), 20, 0x05000005));
    EXPECT_EQ(*host.store.find(kNewSystem, three), words({0, 40, -24, -192, 5, 0x0001, 13, 0, 7, 90, -300, 96}));
    RecordNumbers walk = RecordNumbers::of(0, 0);
    uint32_t size = 0;
    ASSERT_TRUE(host.calls.next(kSOSS, walk.bytes, nullptr, &size, 0x0B000000));
    EXPECT_EQ(walk.cmper(), 2);
    EXPECT_EQ(size, 20u);
    ASSERT_TRUE(host.calls.remove(kSOSS, three.bytes, 0x0B000000));
    EXPECT_EQ(host.store.find(kNewSystem, three), nullptr);
    EXPECT_TRUE(host.load(kSOSS, 4, 0x05000005).empty());
  }
}

TEST(RecordViews, OtherRecordsAndHostsWithoutAYearAsStored) {
  Host host(0x0A000000);
  const RecordNumbers one = RecordNumbers::of(1, 0);
  const Bytes text = {'a', 'b', 0};
  host.store.save(zhost::makeTag('t', 'x', 'b', 'l'), one, text.data(), 3);
  EXPECT_EQ(host.load(zhost::makeTag('t', 'x', 'b', 'l'), 1, kNew), text);

  zhost::RecordStore store;
  zhost::CallLog log;
  zhost::RecordCalls plain(log, [&] { return &store; });
  store.save(kSOTX, one, block48(7, 0x11).data(), 48);
  uint32_t size = 0;
  ASSERT_TRUE(plain.load(kSOTX, one.bytes, nullptr, &size, kNew));
  EXPECT_EQ(size, 48u);
}

}  // namespace

TEST(RecordViews, ShapeExpressionLayoutsShareWordZeroAndKeepTheTempo) {
  constexpr uint32_t kOtDO = zhost::makeTag('o', 't', 'D', 'O');
  const RecordNumbers one = RecordNumbers::of(1, 0);
  Bytes old12 = {5, 0, 0, 0, 108, 0, 0, 4, 0, 0, 1, 0x10};  // shape 5, tempo 108 per 1024, plays a tempo
  struct Case {
    uint32_t host, caller, servedSize;
  } cases[] = {{0x08000000, kNew, 12}, {0x09000000, kOld, 12}, {0x09000000, kNew, 34}};
  for (const Case& c : cases) {
    Host host(c.host);
    host.store.save(kOtDO, one, old12.data(), 12);
    const Bytes served = host.load(kOtDO, 1, c.caller);
    ASSERT_EQ(served.size(), c.servedSize) << std::hex << c.host << " " << c.caller;
    EXPECT_EQ(served[0], 5);
  }
  // A 2004 caller's save changes word 0 and its own bytes, never the tempo words.
  Host host(0x0A000000);
  host.store.save(kOtDO, one, old12.data(), 12);
  Bytes b34(34, 0x22);
  b34[0] = 6;
  b34[1] = 0;
  ASSERT_TRUE(host.calls.save(kOtDO, one.bytes, b34.data(), 34, kNew));
  EXPECT_EQ(host.load(kOtDO, 1, kNew), b34);
  Bytes expected12 = old12;
  expected12[0] = 6;
  EXPECT_EQ(host.load(kOtDO, 1, kOld), expected12);
}

namespace {

constexpr uint32_t kSODT = zhost::makeTag('S', 'O', 'D', 'T');

// The older text expression layout: font 3 size 16, bold, the given flags and text.
Bytes olderExpression(const std::string& text, int16_t flags, size_t size) {
  Bytes b(size, 0);
  b[0] = 3;
  b[1] = 16;
  b[2] = 0x01;
  b[10] = static_cast<uint8_t>(flags & 0xFF);
  b[11] = static_cast<uint8_t>((static_cast<uint16_t>(flags) >> 8) & 0xFF);
  std::memcpy(b.data() + 12, text.data(), std::min(text.size(), size - 12));
  return b;
}

std::string textOf(const Bytes& b, size_t at) {
  return at < b.size() ? std::string(reinterpret_cast<const char*>(b.data() + at)) : std::string();
}

uint16_t flagsOf(const Bytes& b) { return static_cast<uint16_t>(b[10] | (b[11] << 8)); }

}  // namespace

TEST(RecordViews, TextExpressionLayoutByHostYearAndCaller) {
  const RecordNumbers one = RecordNumbers::of(1, 0);
  struct Case {
    uint32_t host, caller;
    bool later;
  } cases[] = {{0x08000000, kNew, false}, {0x09000000, 0x08000000, false}, {0x09000000, 0x09000000, true},
               {0x0A000000, kNew, true}};
  for (const Case& c : cases) {
    Host host(c.host);
    const Bytes written = olderExpression("B", static_cast<int16_t>(0xC800), 15);
    host.store.save(kSODT, one, written.data(), 15);
    const Bytes served = host.load(kSODT, 1, c.caller, 200);
    SCOPED_TRACE(testing::Message() << std::hex << c.host << " " << c.caller);
    EXPECT_EQ(flagsOf(served), 0xC800);  // the one field of both layouts
    if (c.later) {
      EXPECT_EQ(served.size(), 36u);  // no description yet
      EXPECT_EQ(served[0], 0);        // no text block named yet
      EXPECT_EQ(textOf(served, 34), "");
    } else {
      EXPECT_EQ(served.size(), 15u);  // 14 + text length
      EXPECT_EQ(served[1], 16);
      EXPECT_EQ(textOf(served, 12), "B");
    }
  }
}

// What a tool does on a host of 2004: it creates the definition in the older
// layout, then writes a description and the enclosure flag in the later one.
TEST(RecordViews, TextExpressionLayoutsKeepEachOthersFields) {
  Host host(0x0A000000);
  RecordNumbers n = RecordNumbers::of(-1, 0);
  const Bytes created = olderExpression("12", static_cast<int16_t>(0xC000), 16);
  ASSERT_TRUE(host.calls.create(kSODT, n.bytes, created.data(), 16, 0x08000000));
  ASSERT_EQ(n.cmper(), 1);

  uint32_t size = 0;
  ASSERT_TRUE(host.calls.load(kSODT, n.bytes, nullptr, &size, 0x09000000));
  ASSERT_EQ(size, 36u);
  const std::string description = "Zelto! Rehearsal Figure";
  Bytes later(size + description.size(), 0);
  ASSERT_TRUE(host.calls.load(kSODT, n.bytes, later.data(), &size, 0x09000000));
  std::memcpy(later.data() + 34, description.data(), description.size());
  later[11] |= 0x08;  // 0x0800: an enclosure
  later[0] = 7;       // the text block of the later layout
  later[20] = 0x5A;   // one of its own bytes
  const auto laterSize = static_cast<uint32_t>(description.size() + 36);
  ASSERT_TRUE(host.calls.save(kSODT, n.bytes, later.data(), laterSize, 0x09000000));

  Bytes served = host.load(kSODT, 1, 0x09000000, 200);
  EXPECT_EQ(served.size(), 58u);  // 34 + the description, its NUL, padded to even
  EXPECT_EQ(textOf(served, 34), description);
  EXPECT_EQ(served[0], 7);
  EXPECT_EQ(served[20], 0x5A);
  Bytes older = host.load(kSODT, 1, 0x08000000, 200);
  EXPECT_EQ(older.size(), 16u);
  EXPECT_EQ(textOf(older, 12), "12");
  EXPECT_EQ(older[0], 3);  // the font, not the text block
  EXPECT_EQ(flagsOf(older), 0xC800);

  // An older save (a longer text, the break flag) keeps the description and own bytes;
  // a later save with an empty description keeps the older text.
  const Bytes rewritten = olderExpression("ABC", static_cast<int16_t>(0xCC00), 17);
  ASSERT_TRUE(host.calls.save(kSODT, n.bytes, rewritten.data(), 17, 0x08000000));
  served = host.load(kSODT, 1, 0x09000000, 200);
  EXPECT_EQ(textOf(served, 34), description);
  EXPECT_EQ(served[20], 0x5A);
  EXPECT_EQ(flagsOf(served), 0xCC00);
  Bytes empty(36, 0);
  ASSERT_TRUE(host.calls.save(kSODT, n.bytes, empty.data(), 36, 0x09000000));
  EXPECT_EQ(host.load(kSODT, 1, 0x09000000, 200).size(), 36u);
  older = host.load(kSODT, 1, 0x08000000, 200);
  EXPECT_EQ(textOf(older, 12), "ABC");
  EXPECT_EQ(older[0], 3);
  EXPECT_EQ(flagsOf(older), 0);

  // A short older save replaces only the start: the text stays.
  const Bytes head = olderExpression("", 0x4000, 12);
  ASSERT_TRUE(host.calls.save(kSODT, n.bytes, head.data(), 12, 0x08000000));
  EXPECT_EQ(textOf(host.load(kSODT, 1, 0x08000000, 200), 12), "ABC");
}

// Font annotation files of our own making: a writer for the format
// (cordalib/core/font_annotations.h describes it) and the sample files of
// this folder.  Header-only, portable; used by cordalib's tests (which keep
// the committed files equal to sampleFiles()), the fuzz seeds and the
// benchmark.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fansamples {

struct Slot {
  int16_t number;
  int32_t values[6];
};

// Writes a file value by value in the chosen byte order.
class FanWriter {
 public:
  explicit FanWriter(bool bigEndian, uint16_t headerLength = 512) : bigEndian_(bigEndian) {
    bytes_.assign(headerLength, 0);
    static const char kLabel[] = "Zelto! Lite font annotations (sample)";
    std::memcpy(bytes_.data(), kLabel, sizeof kLabel);
    put16At(96, headerLength);
    bytes_[98] = bigEndian ? 1 : 2;
  }

  void u16(uint16_t v) {
    bytes_.push_back(0);
    bytes_.push_back(0);
    put16At(bytes_.size() - 2, v);
  }
  void u32(uint32_t v) {
    u16(static_cast<uint16_t>(bigEndian_ ? v >> 16 : v));
    u16(static_cast<uint16_t>(bigEndian_ ? v : v >> 16));
  }
  void raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }

  // A chunk of another kind, skipped by readers.
  void otherChunk(int16_t type, size_t dataSize) {
    u16(static_cast<uint16_t>(type));
    u32(static_cast<uint32_t>(6 + dataSize));
    for (size_t i = 0; i < dataSize; ++i) bytes_.push_back(static_cast<uint8_t>(i * 7));
  }

  // A font chunk (type 14) with its slots; extra entries of another type
  // (skipped by readers) go before the first slot.
  void fontChunk(const std::string& name, const std::vector<Slot>& slots, int otherEntries = 0) {
    const size_t start = bytes_.size();
    u16(14);
    u32(0);  // length, set below
    u16(1);
    u16(36);
    char field[32] = {};
    std::memcpy(field, name.data(), name.size() < 32 ? name.size() : 32);
    raw(field, 32);
    for (int i = 0; i < otherEntries; ++i) {
      u16(1);
      u16(8);
      u32(0x01020304u * static_cast<uint32_t>(i + 1));
    }
    for (const Slot& slot : slots) {
      u16(2);
      u16(30);
      u16(static_cast<uint16_t>(slot.number));
      for (int32_t v : slot.values) u32(static_cast<uint32_t>(v));
    }
    setLength(start, bytes_.size() - start);
  }

  // Rewrites the 32-bit length of the chunk that starts at `chunk`.
  void setLength(size_t chunk, size_t length) {
    const auto v = static_cast<uint32_t>(length);
    put16At(chunk + 2, static_cast<uint16_t>(bigEndian_ ? v >> 16 : v));
    put16At(chunk + 4, static_cast<uint16_t>(bigEndian_ ? v : v >> 16));
  }

  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  void put16At(size_t at, uint16_t v) {
    bytes_[at] = static_cast<uint8_t>(bigEndian_ ? v >> 8 : v);
    bytes_[at + 1] = static_cast<uint8_t>(bigEndian_ ? v : v >> 8);
  }

  bool bigEndian_;
  std::vector<uint8_t> bytes_;
};

inline std::vector<Slot> maestroSlots() {
  return {
      {38, {0, -256, 192, 512, 168, 0}},
      {63, {0, -96, 176, 144, 160, 0}},
      {66, {0, -128, 160, 128, 144, 0}},
      {207, {0, -24, 70, 24, 70, 0}},
      {250, {0, -24, 72, 24, 72, 0}},
      {119, {0, -28, 104, 28, 104, 0}},
      {206, {0, -48, 48, 60, 48, 1}},
  };
}

inline std::vector<Slot> engraverSlots() {
  return {
      {33, {-4, -30, 60, 36, 64, 0}},
      {34, {-2, -40, 58, 40, 62, 0}},
      {100, {0, 0, 120, 90, 124, -1}},
  };
}

inline std::vector<Slot> arialSlots() {
  return {
      {65, {0, 0, 88, 94, 91, 0}},
      {66, {10, 0, 80, 94, 91, 0}},
  };
}

// Native byte order, one font, with a chunk and entries that readers skip.
inline std::vector<uint8_t> maestroFile() {
  FanWriter w(false);
  w.otherChunk(3, 20);
  w.fontChunk("Maestro", maestroSlots(), 2);
  w.otherChunk(9, 0);
  return w.bytes();
}

// Reversed byte order and a header longer than 512 bytes.
inline std::vector<uint8_t> swappedFile() {
  FanWriter w(true, 520);
  w.fontChunk("EngraverFontSet", engraverSlots(), 1);
  return w.bytes();
}

// One good font, then a chunk of length 0 (which must end the file, not
// loop), then a font that is never reached.
inline std::vector<uint8_t> damagedFile() {
  FanWriter w(false);
  w.fontChunk("Arial", arialSlots());
  const size_t broken = w.size();
  w.fontChunk("Unreachable", maestroSlots());
  w.setLength(broken, 0);
  return w.bytes();
}

struct SampleFile {
  const char* name;
  std::vector<uint8_t> bytes;
};

inline std::vector<SampleFile> sampleFiles() {
  return {{"Damaged.FAN", damagedFile()}, {"EngraverSwapped.FAN", swappedFile()}, {"Maestro.FAN", maestroFile()}};
}

}  // namespace fansamples

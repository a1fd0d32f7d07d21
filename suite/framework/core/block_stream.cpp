// The named-block stream format over the raw operations of a medium.  Portable.
#include "block_stream.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace framework {

namespace {

// Keeps named, tagged blocks one after another behind a file header that holds their count, over a
// medium reached through raw reads and writes. A block is a header and a run of typed items, the
// first of them its title. Blocks are found by walking from the first header, each size leading to
// the next. position_ is the shared cursor; readingBlock_ and writingBlock_ bar seeks and the
// opposite transfer while an object streams its items. A rewrite appends a new copy, counts it in
// the file header and only then retires the old one.
const char* const kErrorTexts[] = {
    "Open() method wasn't called",
    "Close() method wasn't called",
    "Wrong file format (in file header)",
    "Invalid tag in a main block, file is probably corrupted",
    "No read support in file",
    "No write support in file",
    "Jumps in stream not allowed",
    "Can't read during stream block writing",
    "Can't write during stream block reading",
    "Error while seeking in file",
    "Read error from file",
    "Write error to file",
    "Checksum error in data block",
    "Read overflow error",
    "Incorrect type error",
    "Internal end-of-object error",
};

}  // namespace

// The code is the index into kErrorTexts, so reordering the 16 texts would change what codes mean.
// Codes outside 0 to 15 give an empty string.
const char* TFS_ErrorText(int code) {
  if (code < 0 || code >= int(sizeof kErrorTexts / sizeof kErrorTexts[0])) return "";
  return kErrorTexts[code];
}

namespace zlt {
const uint8_t kEmptyFileHeader[kFileHeaderSize] = {0x4E, 0x91, 0xF2, 0x3B, 1, 0, 0, 0, 0, 0, 0, 0};
// The sum of the bytes modulo 65536: 300 bytes of 0xFF add up to 76500 and give 10964. No data
// gives 0.
uint16_t Checksum(const uint8_t* data, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += data[i];
  return uint16_t(sum);
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
}  // namespace zlt

using namespace zlt;

namespace {

// A block name in its zero-padded 48-byte field (a longer name is cut).
void PutName(uint8_t* field, const char* name) {
  // The zero fill lets FindBlock compare whole fields. A name of 48 bytes or more leaves no
  // terminator, and names alike in their first 48 bytes count as the same.
  std::memset(field, 0, kNameSize);
  std::memcpy(field, name, std::min(std::strlen(name), size_t(kNameSize)));
}

}  // namespace

// ---- Raw access -------------------------------------------------------------

void TF_BaseStream::RequireOpen() const {
  if (!opened_) throw TF_StreamError(TFS_NOT_OPENED);
}

// The block methods must set their flags after seeking to the data and clear them before seeking
// again, or this throws.
void TF_BaseStream::Seek(int32_t position) {
  if (readingBlock_ || writingBlock_) throw TF_StreamError(TFS_NO_JUMPS);
  position_ = position;
}

// With a bound set, a read may end exactly at boundEnd_ but not pass it. The sum is made in 64
// bits because two large int32 values would overflow.
void TF_BaseStream::Read(void* buffer, int32_t n) {
  RequireOpen();
  if (writingBlock_) throw TF_StreamError(TFS_READ_WHILE_WRITING);
  // The bound is checked before reading, so a length from the file never
  // makes the medium read (or the caller allocate) past the block's data.
  if (bounded_ && (n < 0 || int64_t(position_) + n > boundEnd_)) throw TF_StreamError(TFS_READ_OVERFLOW);
  RawRead(buffer, n);
  Advance(n);
}

void TF_BaseStream::Write(const void* buffer, int32_t n) {
  RequireOpen();
  if (readingBlock_) throw TF_StreamError(TFS_WRITE_WHILE_READING);
  RawWrite(buffer, n);
  Advance(n);
  if (writingBlock_) blockBytes_ += n;
}

void TF_BaseStream::Advance(int32_t n) { position_ += n; }

// ---- Open and close ---------------------------------------------------------

void TF_BaseStream::Open(bool read, bool write) {
  readAllowed_ = read;
  writeAllowed_ = write;
  // Set before the header is read, since Read refuses a stream that is not open. It stays set if a
  // check below throws, so Close can still be called.
  opened_ = true;
  closed_ = false;
  OpenMedium(read, write);
  Seek(0);
  uint8_t h[kFileHeaderSize];
  Read(h, kFileHeaderSize);
  if (std::memcmp(h, kEmptyFileHeader, 8) != 0) throw TF_StreamError(TFS_WRONG_FORMAT);
  int32_t count = int32_t(Get32(h + 8));
  // Every counted block needs at least its header in the file.
  if (count < 0 || kFileHeaderSize + int64_t(count) * kBlockHeaderSize > MediumSize())
    throw TF_StreamError(TFS_WRONG_FORMAT);
  blockCount_ = count;
}

void TF_BaseStream::Close() {
  RequireOpen();
  // Clears flags that an exception in mid-block left set; the Seek(0) of a later Open would
  // otherwise throw.
  ResetBlockState();
  CloseMedium();
  opened_ = false;
  closed_ = true;
}

void TF_BaseStream::ResetBlockState() {
  readingBlock_ = writingBlock_ = bounded_ = false;
  blockBytes_ = 0;
}

void TF_BaseStream::WriteFileHeader() {
  uint8_t h[kFileHeaderSize];
  std::memcpy(h, kEmptyFileHeader, kFileHeaderSize);
  Put32(h + 8, uint32_t(blockCount_));
  Seek(0);
  Write(h, kFileHeaderSize);
}

// ---- Items ------------------------------------------------------------------

void TF_BaseStream::WriteItem(uint8_t type, const void* data, int32_t length) {
  // The item header has the marker at 0, type at 2, length at 3 and checksum at 7. An end item
  // carries its tag in the length field, with checksum 0 and no data. The int16 258 gets length 2,
  // data 02 01 and checksum 3.
  RequireOpen();
  if (!writeAllowed_) throw TF_StreamError(TFS_NO_WRITE);
  uint8_t h[kItemHeaderSize];
  Put16(h, kItemMarker);
  h[2] = type;
  Put32(h + 3, uint32_t(length));
  Put16(h + 7, type == kTypeEnd ? 0 : Checksum(static_cast<const uint8_t*>(data), size_t(length)));
  Write(h, kItemHeaderSize);
  if (type != kTypeEnd && length > 0) Write(data, length);
}

void TF_BaseStream::WriteInt16(int16_t v) {
  uint8_t d[2];
  Put16(d, uint16_t(v));
  WriteItem(kTypeInt16, d, 2);
}
void TF_BaseStream::WriteInt32(int32_t v) {
  uint8_t d[4];
  Put32(d, uint32_t(v));
  WriteItem(kTypeInt32, d, 4);
}
void TF_BaseStream::WriteBool(bool v) {
  uint8_t d = v ? 1 : 0;
  WriteItem(kTypeBool, &d, 1);
}
void TF_BaseStream::WriteText(const char* text) {
  size_t n = std::strlen(text) + 1;
  if (n > 0x7FFFFFFF) throw TF_StreamError(TFS_WRITE_ERROR);
  WriteItem(kTypeText, text, int32_t(n));
}
void TF_BaseStream::WriteEnd(int32_t tag) { WriteItem(kTypeEnd, nullptr, tag); }

int32_t TF_BaseStream::ReadItemHeader(uint8_t type, uint16_t* checksum) {
  RequireOpen();
  if (!readAllowed_) throw TF_StreamError(TFS_NO_READ);
  uint8_t h[kItemHeaderSize];
  Read(h, kItemHeaderSize);
  // End items are refused even if asked for, because their length field holds a tag and not a
  // size.
  if (Get16(h) != kItemMarker || h[2] == kTypeEnd || h[2] != type) throw TF_StreamError(TFS_INCORRECT_TYPE);
  int32_t length = int32_t(Get32(h + 3));
  if (length < 0) throw TF_StreamError(TFS_INCORRECT_TYPE);
  *checksum = Get16(h + 7);
  return length;
}

void TF_BaseStream::ReadItemData(void* buffer, int32_t length, uint16_t checksum) {
  Read(buffer, length);
  if (Checksum(static_cast<uint8_t*>(buffer), size_t(length)) != checksum) throw TF_StreamError(TFS_CHECKSUM_ERROR);
}

void TF_BaseStream::ReadFixed(uint8_t type, void* data, int32_t length) {
  uint16_t sum;
  if (ReadItemHeader(type, &sum) != length) throw TF_StreamError(TFS_INCORRECT_TYPE);
  ReadItemData(data, length, sum);
}

int16_t TF_BaseStream::ReadInt16() {
  uint8_t d[2];
  ReadFixed(kTypeInt16, d, 2);
  return int16_t(Get16(d));
}
int32_t TF_BaseStream::ReadInt32() {
  uint8_t d[4];
  ReadFixed(kTypeInt32, d, 4);
  return int32_t(Get32(d));
}
bool TF_BaseStream::ReadBool() {
  uint8_t d;
  ReadFixed(kTypeBool, &d, 1);
  return d != 0;
}

void TF_BaseStream::ReadText(char* buffer, size_t size) {
  if (size > 0) buffer[0] = 0;
  uint16_t sum;
  int32_t length = ReadItemHeader(kTypeText, &sum);
  // The length includes the terminator, so a 256-byte buffer takes up to 255 characters. A larger
  // item is refused before any of its data is read.
  if (size_t(length) > size) throw TF_StreamError(TFS_READ_OVERFLOW);
  if (length == 0) throw TF_StreamError(TFS_INCORRECT_TYPE);
  try {
    ReadItemData(buffer, length, sum);
    if (buffer[length - 1] != 0) throw TF_StreamError(TFS_INCORRECT_TYPE);
  } catch (...) {
    // Data that failed a check may already be in the buffer, so it is emptied before the error
    // goes on.
    buffer[0] = 0;
    throw;
  }
}

// Passes over unread items up to the end item with this tag, without verifying their checksums. An
// end item with another tag throws, so nested objects must have been read through their own end
// first.
void TF_BaseStream::SkipToEnd(int32_t tag) {
  RequireOpen();
  if (!readAllowed_) throw TF_StreamError(TFS_NO_READ);
  for (;;) {
    uint8_t h[kItemHeaderSize];
    Read(h, kItemHeaderSize);
    if (Get16(h) != kItemMarker) throw TF_StreamError(TFS_INCORRECT_TYPE);
    int32_t length = int32_t(Get32(h + 3));
    if (h[2] == kTypeEnd) {
      if (length != tag) throw TF_StreamError(TFS_END_OF_OBJECT);
      return;
    }
    if (length < 0) throw TF_StreamError(TFS_INCORRECT_TYPE);
    // Discarded in pieces; the bound refuses a length past the block.
    uint8_t chunk[512];
    while (length > 0) {
      int32_t n = length < int32_t(sizeof chunk) ? length : int32_t(sizeof chunk);
      Read(chunk, n);
      length -= n;
    }
  }
}

// ---- Blocks -----------------------------------------------------------------

void TF_BaseStream::ReadBlockHeader(TF_BlockPlace& place) {
  place.headerPos = position_;
  Read(place.header, kBlockHeaderSize);
  if (Get32(place.header + kBhMagic) != kBlockMagic) throw TF_StreamError(TFS_INVALID_TAG);
  place.dataSize = int32_t(Get32(place.header + kBhSize));
  // A size that runs past the end of the medium marks a damaged file.
  if (place.dataSize < 0 || int64_t(place.headerPos) + kBlockHeaderSize + place.dataSize > MediumSize())
    throw TF_StreamError(TFS_INVALID_TAG);
}

TF_BlockPlace TF_BaseStream::FindBlock(const char* name, int32_t tag) {
  RequireOpen();
  uint8_t wanted[kNameSize] = {};
  PutName(wanted, name);
  Seek(kFileHeaderSize);
  // Retired blocks still count in blockCount_ and are walked over. The first match in use wins,
  // which the retiring loop in WriteBlockFrom relies on.
  for (int32_t i = 0; i < blockCount_; ++i) {
    TF_BlockPlace place;
    ReadBlockHeader(place);
    const uint8_t* h = place.header;
    if (Get16(h + kBhInUse) == 1 && int32_t(Get32(h + kBhTag)) == tag && h[kBhName + kNameSize] == 0 &&
        std::memcmp(h + kBhName, wanted, kNameSize) == 0)
      return place;
    Seek(place.headerPos + kBlockHeaderSize + place.dataSize);
  }
  return TF_BlockPlace();
}

// Ends after the last counted block, not at the medium's end, so the leftovers of a write that was
// never counted get overwritten.
int32_t TF_BaseStream::SeekPastBlocks() {
  Seek(kFileHeaderSize);
  for (int32_t i = 0; i < blockCount_; ++i) {
    TF_BlockPlace place;
    ReadBlockHeader(place);
    Seek(place.headerPos + kBlockHeaderSize + place.dataSize);
  }
  return position_;
}

bool TF_BaseStream::ReadBlockInto(const char* name, int32_t tag, TF_StreamObject& object) {
  TF_BlockPlace place = FindBlock(name, tag);
  if (place.headerPos < 0) return false;
  Seek(place.headerPos + kBlockHeaderSize);
  bounded_ = true;
  boundStart_ = position_;
  boundEnd_ = position_ + place.dataSize;
  readingBlock_ = true;
  // The title is read to get past it and then dropped. The dataSize handed to the object still
  // includes the title item.
  char title[256];
  ReadText(title, sizeof title);
  object.ReadFrom(*this, place.dataSize);
  ResetBlockState();
  return true;
}

void TF_BaseStream::WriteBlockFrom(const char* name, int32_t tag, const char* title, TF_StreamObject& object) {
  RequireOpen();
  if (!writeAllowed_) throw TF_StreamError(TFS_NO_WRITE);
  std::time_t now = std::time(nullptr);
  std::tm utc = *std::gmtime(&now);

  // The old copy stays in use until the new one is complete and counted, so a
  // failure at any step leaves it readable.
  TF_BlockPlace old = FindBlock(name, tag);
  int32_t end = SeekPastBlocks();

  uint8_t h[kBlockHeaderSize] = {};
  h[0] = 1;
  Put32(h + kBhMagic, kBlockMagic);
  Put32(h + kBhTag, uint32_t(tag));
  PutName(h + kBhName, name);
  Put32(h + kBhPosition, uint32_t(end));
  Put16(h + kBhInUse, 1);
  if (old.headerPos >= 0) {
    // A rewrite keeps the creation date of the old copy: two bytes each for year and month, one
    // for the day.
    std::memcpy(h + kBhCreated, old.header + kBhCreated, 5);
  } else {
    Put16(h + kBhCreated, uint16_t(utc.tm_year + 1900));
    Put16(h + kBhCreated + 2, uint16_t(utc.tm_mon + 1));
    h[kBhCreated + 4] = uint8_t(utc.tm_mday);
  }
  Put16(h + kBhModified, uint16_t(utc.tm_year + 1900));
  h[kBhModified + 2] = uint8_t(utc.tm_mon + 1);
  h[kBhModified + 3] = uint8_t(utc.tm_mday);
  h[kBhModified + 4] = uint8_t(utc.tm_hour);
  h[kBhModified + 5] = uint8_t(utc.tm_min);
  // This first header holds the place with size 0, since the size is known only after the items
  // are written. It goes out before writingBlock_ is set, so its bytes are not counted in
  // blockBytes_.
  Write(h, kBlockHeaderSize);

  writingBlock_ = true;
  blockBytes_ = 0;
  WriteText(title);
  object.WriteTo(*this);
  // Taken before ResetBlockState, which zeroes the counter; the reset in turn must come before
  // Seek(end).
  int32_t size = blockBytes_;
  ResetBlockState();

  Put32(h + kBhSize, uint32_t(size));
  Seek(end);
  Write(h, kBlockHeaderSize);
  // WriteFileHeader writes blockCount_, so the count is raised first and lowered again on failure.
  // Until that header is written, the file does not count the new block.
  ++blockCount_;
  try {
    WriteFileHeader();
  } catch (...) {
    --blockCount_;
    throw;
  }
  // Every earlier copy is retired: one left in use by a retiring that failed
  // before would otherwise be found first from now on.
  for (TF_BlockPlace place = old; place.headerPos >= 0 && place.headerPos != end;
       place = FindBlock(name, tag)) {
    // FindBlock returns copies in file order and the new one is last. With old copies at 500 and
    // 900 and the new one at 1500, both old ones are retired before the search reaches 1500 and
    // the loop stops.
    Put16(place.header + kBhInUse, 0);
    Seek(place.headerPos);
    Write(place.header, kBlockHeaderSize);
    retired_ = true;
  }
}

}  // namespace framework

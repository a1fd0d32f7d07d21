// The named-block stream format: file header, 128-byte block headers, typed
// check-summed items, finding, writing and reading blocks, and the error codes
// with their texts.  The medium (file, memory) is bound by a subclass through
// the raw operations.  Portable.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace framework {

// Error codes of the block streams, thrown as TF_StreamError.
enum TFS_EXCEPTIONS : int {
  TFS_NOT_OPENED = 0,
  TFS_NOT_CLOSED = 1,
  TFS_WRONG_FORMAT = 2,
  TFS_INVALID_TAG = 3,
  TFS_NO_READ = 4,
  TFS_NO_WRITE = 5,
  TFS_NO_JUMPS = 6,
  TFS_READ_WHILE_WRITING = 7,
  TFS_WRITE_WHILE_READING = 8,
  TFS_SEEK_ERROR = 9,
  TFS_READ_ERROR = 10,
  TFS_WRITE_ERROR = 11,
  TFS_CHECKSUM_ERROR = 12,
  TFS_READ_OVERFLOW = 13,
  TFS_INCORRECT_TYPE = 14,
  TFS_END_OF_OBJECT = 15,
};

// The text of a code; the empty text for any other code.
const char* TFS_ErrorText(int code);

struct TF_StreamError : std::exception {
  explicit TF_StreamError(int c) : code(c) {}
  const char* what() const noexcept override { return TFS_ErrorText(code); }
  int code;
};

class TF_BaseStream;

// An object tree stored in one block.
class TF_StreamObject {
 public:
  virtual ~TF_StreamObject() = default;
  virtual void ReadFrom(TF_BaseStream& stream, int32_t dataSize) = 0;
  virtual void WriteTo(TF_BaseStream& stream) = 0;
};

// Fixed layout of the file.
namespace zlt {
constexpr int kFileHeaderSize = 12;
constexpr int kBlockHeaderSize = 128;
constexpr int kItemHeaderSize = 9;
constexpr int kNameSize = 48;
constexpr uint32_t kBlockMagic = 0x9E2ABF51u;
constexpr uint16_t kItemMarker = 0xA7D3u;
constexpr uint8_t kTypeInt16 = 2, kTypeInt32 = 3, kTypeBool = 7, kTypeText = 8, kTypeEnd = 0x78;
// Block header offsets.
constexpr int kBhMagic = 1, kBhTag = 5, kBhName = 9, kBhPosition = 107, kBhSize = 111, kBhInUse = 115,
              kBhCreated = 117, kBhModified = 122;
extern const uint8_t kEmptyFileHeader[kFileHeaderSize];
uint16_t Checksum(const uint8_t* data, size_t n);
// Little-endian fields.
void Put16(uint8_t* p, uint16_t v);
void Put32(uint8_t* p, uint32_t v);
uint16_t Get16(const uint8_t* p);
uint32_t Get32(const uint8_t* p);
}  // namespace zlt

// Where a block lies; headerPos < 0 when not found.
struct TF_BlockPlace {
  int32_t headerPos = -1;
  int32_t dataSize = 0;
  uint8_t header[zlt::kBlockHeaderSize] = {};
};

class TF_BaseStream {
 public:
  TF_BaseStream() = default;
  TF_BaseStream(const TF_BaseStream&) = delete;
  TF_BaseStream& operator=(const TF_BaseStream&) = delete;
  // Never throws: a stream left open is discarded quietly by the subclass.
  virtual ~TF_BaseStream() = default;

  virtual void Seek(int32_t position);
  virtual std::string Name() const { return std::string(); }
  virtual void RawRead(void* buffer, int32_t n) = 0;
  virtual void RawWrite(const void* buffer, int32_t n) = 0;
  virtual void OpenMedium(bool /*read*/, bool /*write*/) {}
  virtual void CloseMedium() {}
  // Size of the medium in bytes: what counts and sizes read from it are checked against.
  virtual int64_t MediumSize() = 0;

  void Open(bool read, bool write);
  void Close();
  bool IsOpened() const { return opened_; }
  int32_t BlockCount() const { return blockCount_; }
  int32_t Position() const { return position_; }

  // Items.
  void WriteInt16(int16_t v);
  void WriteInt32(int32_t v);
  void WriteBool(bool v);
  void WriteText(const char* text);
  void WriteEnd(int32_t tag);
  int16_t ReadInt16();
  int32_t ReadInt32();
  bool ReadBool();
  // Reads a text item into buffer (size bytes, zero included).  A text that
  // does not fit is refused with 13, one without its zero with 14; the buffer
  // always ends up terminated (empty on failure).
  void ReadText(char* buffer, size_t size);
  void SkipToEnd(int32_t tag);

  // Blocks.
  TF_BlockPlace FindBlock(const char* name, int32_t tag);
  // False when the block is not there; the object keeps what it had.
  bool ReadBlockInto(const char* name, int32_t tag, TF_StreamObject& object);
  void WriteBlockFrom(const char* name, int32_t tag, const char* title, TF_StreamObject& object);
  // After an error inside a block: clears the block state so the stream can be closed.
  void ResetBlockState();

 protected:
  // Raw access with the block rules; subclasses implement the medium.
  void Read(void* buffer, int32_t n);
  void Write(const void* buffer, int32_t n);
  void Advance(int32_t n);
  void RequireOpen() const;
  void WriteFileHeader();
  // Walks past every counted block; returns the position after the last one.
  int32_t SeekPastBlocks();
  // Reads the header at the current position, checked against the medium's size.
  void ReadBlockHeader(TF_BlockPlace& place);

  int32_t blockCount_ = 0;
  bool readingBlock_ = false, writingBlock_ = false;
  bool readAllowed_ = false, writeAllowed_ = false;
  bool bounded_ = false;
  int32_t boundStart_ = 0, boundEnd_ = 0;
  int32_t position_ = 0;
  int32_t blockBytes_ = 0;
  bool opened_ = false, closed_ = true;
  // A block was retired by this stream: the close compacts.
  bool retired_ = false;

 private:
  void WriteItem(uint8_t type, const void* data, int32_t length);
  // Reads an item header of the given type; returns its length.
  int32_t ReadItemHeader(uint8_t type, uint16_t* checksum);
  void ReadItemData(void* buffer, int32_t length, uint16_t checksum);
  void ReadFixed(uint8_t type, void* data, int32_t length);
};

}  // namespace framework

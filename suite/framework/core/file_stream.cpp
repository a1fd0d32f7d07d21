// The block stream over a disk file (C stdio), compaction by replacement, and
// the outer operations.  Portable.
#include "file_stream.h"

#include <cstring>
#include <filesystem>
#include <vector>

namespace framework {

using namespace zlt;

TF_FileStream::TF_FileStream(const std::string& path) : path_(path.substr(0, kMaxPathLength)) {}

TF_FileStream::~TF_FileStream() {
  if (file_) std::fclose(file_);
}

void TF_FileStream::Seek(int32_t position) {
  if (readingBlock_ || writingBlock_) throw TF_StreamError(TFS_NO_JUMPS);
  if (!file_ || position < 0 || std::fseek(file_, position, SEEK_SET) != 0) throw TF_StreamError(TFS_SEEK_ERROR);
  TF_BaseStream::Seek(position);
}

void TF_FileStream::RawRead(void* buffer, int32_t n) {
  if (!file_ || n < 0 || std::fread(buffer, 1, size_t(n), file_) != size_t(n)) throw TF_StreamError(TFS_READ_ERROR);
}

void TF_FileStream::RawWrite(const void* buffer, int32_t n) {
  if (!file_ || !writable_ || n < 0 || std::fwrite(buffer, 1, size_t(n), file_) != size_t(n) ||
      std::fflush(file_) != 0)
    throw TF_StreamError(TFS_WRITE_ERROR);
}

int64_t TF_FileStream::MediumSize() {
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  return ec ? 0 : int64_t(size);
}

void TF_FileStream::OpenMedium(bool /*read*/, bool write) {
  file_ = std::fopen(path_.c_str(), "r+b");
  writable_ = file_ != nullptr;
  if (file_) return;
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) {
    // There but not writable: readers may still use it; it is never recreated.
    if (!write && (file_ = std::fopen(path_.c_str(), "rb"))) return;
    throw TF_StreamError(write ? TFS_WRITE_ERROR : TFS_READ_ERROR);
  }
  file_ = std::fopen(path_.c_str(), "w+b");
  if (!file_) throw TF_StreamError(TFS_WRITE_ERROR);
  writable_ = true;
  blockCount_ = 0;
  WriteFileHeader();
}

void TF_FileStream::CloseMedium() {
  // Only a stream that retired a block compacts: a damaged file that was only
  // read is closed without walking it again.
  if (writable_ && retired_) Compact();
  if (file_) {
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) throw TF_StreamError(TFS_WRITE_ERROR);
  }
}

bool TF_FileStream::Compact() {
  // Which counted blocks stay.
  struct Kept {
    int32_t pos, total;
  };
  std::vector<Kept> kept;
  bool retired = false;
  Seek(kFileHeaderSize);
  for (int32_t i = 0; i < blockCount_; ++i) {
    TF_BlockPlace place;
    ReadBlockHeader(place);
    if (place.header[kBhInUse] == 1 && place.header[kBhInUse + 1] == 0)
      kept.push_back({place.headerPos, kBlockHeaderSize + place.dataSize});
    else
      retired = true;
    Seek(place.headerPos + kBlockHeaderSize + place.dataSize);
  }
  if (!retired) return false;

  // The new file is written whole beside the old one; until the rename the
  // old file is untouched.
  const std::string temp = path_ + ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) throw TF_StreamError(TFS_WRITE_ERROR);
  bool ok = true;
  uint8_t fh[kFileHeaderSize];
  std::memcpy(fh, kEmptyFileHeader, kFileHeaderSize);
  Put32(fh + 8, uint32_t(kept.size()));
  ok = std::fwrite(fh, 1, kFileHeaderSize, out) == kFileHeaderSize;
  int32_t at = kFileHeaderSize;
  std::vector<uint8_t> bytes;
  try {
    for (const Kept& k : kept) {
      if (!ok) break;
      bytes.resize(size_t(k.total));
      Seek(k.pos);
      Read(bytes.data(), k.total);
      Put32(bytes.data() + kBhPosition, uint32_t(at));
      ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      at += k.total;
    }
  } catch (...) {
    std::fclose(out);
    std::remove(temp.c_str());
    throw;
  }
  ok = std::fflush(out) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    throw TF_StreamError(TFS_WRITE_ERROR);
  }
  // The old file is closed before the replacement (Windows cannot rename over an open file).
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::rename(temp, path_, ec);
  if (ec) {
    std::remove(temp.c_str());
    throw TF_StreamError(TFS_WRITE_ERROR);
  }
  blockCount_ = int32_t(kept.size());
  return true;
}

// ---- Outer operations -------------------------------------------------------

namespace {

// Runs one outer operation: any error clears the block state and becomes one
// report, with the code's text and (for block operations) the block's name and
// tag, or the short text for an error that is not a stream error.
template <class Body>
bool Guarded(TF_FileStream& stream, const TF_StreamReport& report, const char* caption, const char* action,
             const char* name, int32_t tag, Body body) {
  std::string text;
  try {
    return body();
  } catch (const TF_StreamError& e) {
    text = "File name: " + stream.Name() + "\nError while " + action + ".\n" + TFS_ErrorText(e.code);
    if (name) {
      char tagText[16];
      std::snprintf(tagText, sizeof tagText, "0x%08x", unsigned(tag));
      text += std::string("\n\nBlock name: ") + name + "\nTag: " + tagText;
    }
  } catch (...) {
    text = std::string("Error while ") + action + ".";
  }
  stream.ResetBlockState();
  if (report) report(caption, text);
  return false;
}

}  // namespace

std::unique_ptr<TF_FileStream> OpenBlockFile(const std::string& path, bool read, bool write,
                                             const TF_StreamReport& report) {
  auto stream = std::make_unique<TF_FileStream>(path);
  const bool opened = Guarded(*stream, report, "File Open Error", "opening file", nullptr, 0, [&] {
    stream->Open(read, write);
    return true;
  });
  return opened ? std::move(stream) : nullptr;
}

bool ReadBlock(TF_FileStream* stream, const TF_StreamReport& report, const char* name, int32_t tag,
               TF_StreamObject& object) {
  return stream && Guarded(*stream, report, "Read Error", "reading file", name, tag,
                           [&] { return stream->ReadBlockInto(name, tag, object); });
}

bool WriteBlock(TF_FileStream* stream, const TF_StreamReport& report, const char* name, int32_t tag,
                const char* title, TF_StreamObject& object) {
  return stream && Guarded(*stream, report, "Write Error", "writing to file", name, tag, [&] {
           stream->WriteBlockFrom(name, tag, title, object);
           return true;
         });
}

bool CloseBlockFile(std::unique_ptr<TF_FileStream> stream, const TF_StreamReport& report) {
  return stream && Guarded(*stream, report, "File Close Error", "closing file", nullptr, 0, [&] {
           stream->Close();
           return true;
         });
}

}  // namespace framework

// The block stream bound to a disk file, with compaction on close, and the
// four outer operations that turn stream errors into reports.  Portable.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "block_stream.h"

namespace framework {

class TF_FileStream : public TF_BaseStream {
 public:
  explicit TF_FileStream(const std::string& path);
  // Never throws: a file left open is closed without compaction (the file on
  // disk stays a valid block file).
  ~TF_FileStream() override;

  void Seek(int32_t position) override;
  std::string Name() const override { return path_; }
  void RawRead(void* buffer, int32_t n) override;
  void RawWrite(const void* buffer, int32_t n) override;
  void OpenMedium(bool read, bool write) override;
  void CloseMedium() override;
  int64_t MediumSize() override;

  // Compacts into "<path>.tmp" beside the file, which replaces the file only
  // when complete.  False when nothing was retired (the file is left alone).
  bool Compact();

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool writable_ = false;
};

// The report of a failed outer operation: what the Win32 side shows in a
// message box owned by the host's main window.
using TF_StreamReport = std::function<void(const std::string& caption, const std::string& text)>;

constexpr size_t kMaxPathLength = 300;
constexpr const char* kSettingsFileName = "defaults.zlt";
constexpr const char* kReportSettingsBlock = "ZLT_REPORTSETTINGS";
constexpr int32_t kReportSettingsTag = 0x59920001;
constexpr const char* kReportSettingsTitle = "Global Report Options";

std::unique_ptr<TF_FileStream> OpenBlockFile(const std::string& path, bool read, bool write,
                                             const TF_StreamReport& report);
bool ReadBlock(TF_FileStream* stream, const TF_StreamReport& report, const char* name, int32_t tag,
               TF_StreamObject& object);
bool WriteBlock(TF_FileStream* stream, const TF_StreamReport& report, const char* name, int32_t tag,
                const char* title, TF_StreamObject& object);
bool CloseBlockFile(std::unique_ptr<TF_FileStream> stream, const TF_StreamReport& report);

}  // namespace framework

// The file sink of reports: every failure is kept and answered.  Portable.
#include "report_sink.h"

// Writes text through a C file handle and remembers a failed write or close in failed_ until the
// next Open.
TF_FileSink::~TF_FileSink() { Close(); }

bool TF_FileSink::Open(const std::string& path) {
  Close();
  failed_ = false;
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

bool TF_FileSink::Write(const std::string& text) {
  if (!file_) {
    failed_ = true;
    return false;
  }
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
  return !failed_;
}

bool TF_FileSink::Close() {
  if (!file_) return !failed_;
  // Buffered text may reach the disk only here, so a full disk can first show now.
  if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

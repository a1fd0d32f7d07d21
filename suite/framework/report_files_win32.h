// The pair of temporary HTML files a report is written into: made
// exclusively in the system's temporary folder with the prefix "ZLT", and all
// removed when the pair goes.  Win32.
#pragma once

#include <string>

#include "report_sink.h"

namespace framework {

class TF_ReportFiles {
public:
  TF_ReportFiles() = default;
  TF_ReportFiles(const TF_ReportFiles&) = delete;
  TF_ReportFiles& operator=(const TF_ReportFiles&) = delete;
  // Closes both files and removes every file the pair made.
  ~TF_ReportFiles();

  // Makes the plain file, then the preview file, each under a name no other
  // file has, and opens both for writing.  False, with the reason in *error,
  // when either cannot be made: nothing of the pair is left behind.
  bool Create(std::string* error);
  TF_FileSink& Plain() { return plain_; }
  TF_FileSink& Preview() { return preview_; }
  const std::string& PlainPath() const { return plainPath_; }
  const std::string& PreviewPath() const { return previewPath_; }
  // "file:///" and the path, as the viewer takes a report.
  static std::string Url(const std::string& path);

private:
  bool MakeOne(const std::string& folder, std::string* reserved, std::string* path, std::string* error);
  void RemoveAll();

  TF_FileSink plain_, preview_;
  // The ".tmp" names the system handed out stay reserved until the end, so no
  // other report can be given the same ".html" name meanwhile.
  std::string plainReserved_, previewReserved_, plainPath_, previewPath_;
};

}  // namespace framework

// Where a report's lines go: the sink interface, a string sink (tests, and
// any caller that wants the page in memory) and a file sink that reports
// every failure to create, write or close its file.  Portable.
#pragma once

#include <cstdio>
#include <string>

class TF_ReportSink {
public:
  virtual ~TF_ReportSink() = default;
  // Appends the text; false when it could not be written.
  virtual bool Write(const std::string& text) = 0;
};

class TF_StringSink : public TF_ReportSink {
public:
  bool Write(const std::string& text) override {
    text_ += text;
    return true;
  }
  const std::string& Text() const { return text_; }

private:
  std::string text_;
};

// Text mode, so line ends follow the system's convention (CR LF on Windows).
class TF_FileSink : public TF_ReportSink {
public:
  TF_FileSink() = default;
  TF_FileSink(const TF_FileSink&) = delete;
  TF_FileSink& operator=(const TF_FileSink&) = delete;
  ~TF_FileSink() override;

  // Creates (or truncates) the file; false when it cannot be created.
  bool Open(const std::string& path);
  bool Write(const std::string& text) override;
  // Flushes and closes; false when any write or the close failed.
  bool Close();

private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

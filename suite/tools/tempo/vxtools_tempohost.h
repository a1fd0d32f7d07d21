// The Tempo Viewer's document in the plug-in: the current document's records
// through the host's FX_ functions and the compatibility layer, counts, texts
// and duration names through cordalib, the edit through the host.  Win32.
#pragma once

#include <functional>

#include "record_access_win32.h"
#include "tempo_document.h"

namespace suite::tempo {

// What the suite knows of the host, over the host's record calls.
class SuiteRecords : public hostapi::FxRecordAccess {
 public:
  int hostYear() const override;
  uint32_t hostVersion() const override;
  bool hostVerified() const override { return true; }
};

class HostTempoDocument : public TempoDocument {
 public:
  hostapi::RecordAccess& records() override { return records_; }
  int measureCount() override;
  int staffCount() override;
  std::string measureText(int measure) override;
  std::string durationName(int32_t edu) override;
  bool startEdit(const std::string& label) override;
  void finishEdit() override;
  void cancelEdit() override;

  // The window's finish step around FX_EndFinaleEdit (NudgeHost before it).
  std::function<void()> beforeEndEdit;

 private:
  SuiteRecords records_;
};

}  // namespace suite::tempo

// The Rehearsal Figures model's document and library storage in the
// plug-in: the current document's records through the host's FX_ functions
// and the compatibility layer, counts, measure texts and staff names through
// cordalib, fonts, selection, progress and the edit through the host (the
// finish step included); the library in the suite's registry settings.
// Win32.
#pragma once

#include <functional>

#include "record_access_win32.h"
#include "rehearsal_document.h"
#include "rehearsal_library.h"

namespace suite {
class TBaseForm;
}

namespace suite::rehearsal {

// What the suite knows of the host, over the host's record calls.
class HostRecords : public hostapi::FxRecordAccess {
 public:
  int hostYear() const override;
  uint32_t hostVersion() const override;
  bool hostVerified() const override { return true; }
};

class HostRehearsalDocument : public RehearsalDocument {
 public:
  hostapi::RecordAccess& records() override { return records_; }
  int measureCount() override;
  int expressionCount() override;
  int staffCount() override;
  std::string measureText(int measure) override;
  int stringToMeasure(const std::string& text) override;
  std::string fontName(int fontNumber) override;
  int fontNumber(const std::string& fontName) override;
  int slotToStaff(int slot) override;
  std::string staffName(int staff) override;
  bool staffListName(int list, std::string* name) override;
  MeasureSelection selection() override;

  // FX_StartFinaleEdit with UndoLabel's label (an over-long one reported to
  // the window).
  bool startEdit(const std::string& label) override;
  // The finish step: the window's collapse on deactivation and its reload on
  // activation off, NudgeHost, FX_RedrawMusic, focus back to the window, both
  // on again, then FX_EndFinaleEdit.
  void finishEdit() override;
  void cancelEdit() override;

  void startProgress(int steps) override;
  bool progress(int step) override;
  void endProgress() override;

  // The tool window (owner of messages, focus of the finish step); null
  // leaves the window's part out.
  TBaseForm* window = nullptr;
  // Switches the window's reload on activation (false while finishing).
  std::function<void(bool)> setReloadOnActivation;

 private:
  HostRecords records_;
};

// The library's values under the suite's settings root (ReadSettings and
// friends, vxtools_rehearsalregistry.cpp): the subkeys as the library names
// them; a binary value comes back at its stored size when that is at most one
// byte more than expected (longer ones at that).
class RegistryLibraryStorage : public LibraryStorage {
 public:
  bool readBinary(const std::string& subkey, const std::string& name, std::vector<uint8_t>* value) override;
  bool readText(const std::string& subkey, const std::string& name, std::string* value) override;
  bool writeBinary(const std::string& subkey, const std::string& name, const std::vector<uint8_t>& value) override;
  bool writeText(const std::string& subkey, const std::string& name, const std::string& value) override;
};

}  // namespace suite::rehearsal

// frameworkprobe.fxt: a test plug-in that drives the framework as the suite
// links it: a collection of the current document's measures ('SOMS') saved
// inside one host edit (RunFrameworkEdit), with the progress in the host's
// status bar, so scripts can check a save that meets a failing record write.
#include <windows.h>

#include <cstdint>

#include "collection.h"
#include "framework_edit_win32.h"
#include "fx_host.h"
#include "plugin_entry.h"
#include "record_access_win32.h"
#include "record_layouts.h"
#include "record_tags.h"
#include "status_progress_win32.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

#define ENTRY extern "C" __declspec(dllexport)

namespace {

HWND hostWindow = nullptr;
HINSTANCE thisModule = nullptr;

struct Measure : framework::TF_NumberedRecord<Measure, hostapi::MeasureRecord, hostapi::kMeasureTag> {
  using TF_NumberedRecord::TF_NumberedRecord;
};
using Measures = framework::TF_RecordCollection<Measure>;

// The host as the probe knows it: only the records matter here.
struct ProbeRecords : hostapi::FxRecordAccess {
  int hostYear() const override { return 2005; }
  uint32_t hostVersion() const override { return 0x0A000000; }
  bool hostVerified() const override { return true; }
};

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) thisModule = module;
  return TRUE;
}

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }
ENTRY int16_t WINAPI FinaleExtensionInit(HWND host, int32_t) {
  hostWindow = host;
  framework::InitStatusProgress(host, thisModule);
  return 1;
}
ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t, hostapi::EnumerationRecord*) { return 0; }
ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) { return 0; }
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
ENTRY void WINAPI FinaleExtensionTerminate(int32_t) { framework::DoneStatusProgress(); }

// Loads every measure of the current document, gives each the width, adds
// `clones` copies of the first, and saves the collection in one edit
// ("Probe Save [Zelto!]").  Answers the number of measures loaded, or -1
// when the save failed (its edit cancelled, its error shown in a message box).
ENTRY int32_t WINAPI ProbeSaveMeasures(int32_t width, int32_t clones) {
  ProbeRecords records;
  Measures measures(records);
  int32_t loaded = 0;
  const bool saved = framework::RunFrameworkEdit(hostWindow, "Probe Save [Zelto!]", [&] {
    measures.SetTitles("Loading measures", "Saving measures", "Copying measures");
    measures.Load();
    loaded = measures.Count();
    for (int32_t i = 0; i < loaded; ++i) measures.At(i).Set(hostapi::MeasureRecord::width, width);
    for (int32_t i = 0; i < clones && loaded > 0; ++i) measures.Add(measures.At(0).Clone());
    measures.Save();
  });
  return saved ? loaded : -1;
}

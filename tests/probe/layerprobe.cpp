// layerprobe.fxt: a test plug-in that links the host interface as the real
// plug-ins do and exposes it to scripts, so the record compatibility layer
// and the lazy FX_ binding can be checked inside the test host.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "fx_host.h"
#include "record_access_win32.h"
#include "host_commands.h"
#include "plugin_entry.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

#define ENTRY extern "C" __declspec(dllexport)

ENTRY int32_t WINAPI FinaleExtensionVersion(int32_t raw) { return raw; }
ENTRY int16_t WINAPI FinaleExtensionInit(HWND, int32_t) { return 1; }
ENTRY int16_t WINAPI FinaleExtensionEnumerate(int32_t, int16_t, hostapi::EnumerationRecord*) { return 0; }
ENTRY int32_t WINAPI FinaleExtensionInvoke(HWND, int16_t, int32_t, int32_t) { return 0; }
ENTRY int16_t WINAPI FinaleExtensionGetMenuStatus(int32_t) { return 1; }
ENTRY void WINAPI FinaleExtensionTerminate(int32_t) {}

// The record wrappers, with the version word a caller would pass.
ENTRY int32_t WINAPI LayerLoad(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return hostapi::FX_LoadEData(tag, numbers, buffer, size, version);
}
ENTRY int32_t WINAPI LayerSave(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  return hostapi::FX_SaveEData(tag, numbers, buffer, size, version);
}
ENTRY int32_t WINAPI LayerCreate(uint32_t tag, void* numbers, const void* buffer, uint32_t size) {
  return hostapi::FX_CreateEData(tag, numbers, buffer, size);
}
ENTRY int32_t WINAPI LayerMaxLayers() { return hostapi::FX_GetMaxLayers(); }
ENTRY int32_t WINAPI LayerHasFunction(const char* name) { return hostapi::hostHasFunction(name); }
ENTRY int32_t WINAPI LayerTranslate(int32_t command, uint32_t hostVersionWord) {
  return hostapi::translateHostCommand(command, hostVersionWord);
}

// The music wrappers, as the suite reads music: a frame's entries copied out
// through the record access (FX_LoadTGF, FX_FreeTGF); each entry's first 16
// bytes go to `out` (room for `capacity` entries).  The number of entries, or
// -1 when the host has no such frame.
struct ProbeRecords : hostapi::FxRecordAccess {
  int hostYear() const override { return 2005; }
  uint32_t hostVersion() const override { return 0x0A000000; }
  bool hostVerified() const override { return true; }
};
ENTRY int32_t WINAPI LayerFrame(int32_t staff, int32_t measure, int32_t layer, uint8_t* out, int32_t capacity) {
  ProbeRecords records;
  std::vector<hostapi::EntryRecord> entries;
  if (!records.loadFrame(static_cast<int16_t>(staff), static_cast<int16_t>(measure), static_cast<int16_t>(layer),
                         &entries))
    return -1;
  for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(capacity); ++i)
    std::memcpy(out + hostapi::EntryRecord::kNotesOffset * i, entries[i].data(), hostapi::EntryRecord::kNotesOffset);
  return static_cast<int32_t>(entries.size());
}
ENTRY int32_t WINAPI LayerMeasureDuration(int32_t staff, int32_t measure) {
  return ProbeRecords().measureDuration(static_cast<int16_t>(staff), static_cast<int16_t>(measure));
}
ENTRY int32_t WINAPI LayerShowsLayer(int32_t layer) {
  return ProbeRecords().showsLayer(static_cast<int16_t>(layer));
}
ENTRY int32_t WINAPI LayerMassEdit(int32_t steps) {
  // Runs the steps until the host reports Cancel; the number of steps done.
  if (!hostapi::FX_StartMassEdit(steps)) return -1;
  int32_t done = 0;
  while (done < steps && hostapi::FX_MassEditProgress(done + 1)) ++done;
  hostapi::FX_EndMassEdit();
  return done;
}

// The selection, slot, scroll and user-unit wrappers, as the suite calls them.
ENTRY int32_t WINAPI LayerRegion(void* region) { return hostapi::FX_GetCurERegions(region); }
ENTRY int32_t WINAPI LayerSlotToInst(int32_t slot) { return hostapi::FX_SlotToInst(static_cast<int16_t>(slot)); }
ENTRY int32_t WINAPI LayerScrollTo(int32_t measure, int32_t staff) {
  return hostapi::FX_ScrollTo(static_cast<int16_t>(measure), static_cast<int16_t>(staff));
}
ENTRY int32_t WINAPI LayerSetUser(HWND window, int32_t item, const double* evpu) {
  return hostapi::FX_SetDlgItemUser(window, static_cast<int16_t>(item), *evpu);
}
ENTRY int32_t WINAPI LayerGetUser(HWND window, int32_t item, double* evpu) {
  return hostapi::FX_GetDlgItemUser(window, static_cast<int16_t>(item), evpu);
}

// The FX_ functions of the music: note-entry frames (FX_LoadTGF / FX_FreeTGF)
// made from the document's entry records, measure durations, layer
// visibility, and the mass-edit progress display, a real window with a
// progress bar and Cancel.  docs/host-abi.md "Music".  Win32.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <map>
#include <string>

#include "automation/automation.h"
#include "fx_functions.h"
#include "host_app.h"
#include "note_entries.h"
#include "record_calls.h"

using namespace zhost;

namespace {

int16_t logged(const std::string& line, int16_t result) {
  app().calls.add(line + " -> " + std::to_string(result));
  return result;
}

// A frame holds the 32-bit address of its entries, so frames live below 4 GB
// on every build: a 64-bit host asks for its blocks at low addresses.
void* allocateBelow4GB(size_t size) {
#if UINTPTR_MAX > 0xFFFFFFFFu
  // Windows reserves address space in steps of 64 KB, so sizes are rounded up to kStep: a request
  // of 100 bytes moves the hint by 0x10000, from 0x10000000 to 0x10010000.
  constexpr uintptr_t kFirst = 0x10000000, kLast = 0xF0000000, kStep = 0x10000;
  // The hint outlives the call, so the next search goes on after the last block instead of
  // retrying addresses already in use.
  static uintptr_t hint = kFirst;
  const size_t rounded = (size + kStep - 1) / kStep * kStep;
  for (uintptr_t tried = 0; tried < kLast - kFirst; tried += rounded) {
    // Given an address, VirtualAlloc fails if that range is taken, so the loop steps on. The hint
    // moves before the result is tested, after a success too, and goes back to kFirst at the upper
    // limit.
    void* block = VirtualAlloc(reinterpret_cast<void*>(hint), rounded, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    hint = hint + rounded >= kLast ? kFirst : hint + rounded;
    if (block) return block;
  }
  return nullptr;
#else
  // In a 32-bit process every address fits the frame's field, so the system may choose.
  return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#endif
}

// Frames handed out, so FX_FreeTGF refuses what is not one (or freed twice).
std::map<void*, size_t>& liveFrames() {
  // Keyed by the block's address, which is also the pointer the plug-in holds.
  static std::map<void*, size_t> frames;
  return frames;
}

}  // namespace

size_t zhost::liveFrameCount() { return liveFrames().size(); }

// Builds header and entries separately, then places them one after the other in a single block, so
// one release frees both. The plug-in owns the frame until it calls FX_FreeTGF. The zero argument
// is only logged.
FX_EXPORT void* WINAPI FX_LoadTGF(int32_t first, int32_t staff, int32_t measure, int32_t layer, int32_t zero,
                                  uint32_t version) {
  std::string line = "FX_LoadTGF " + std::to_string(first) + " " + std::to_string(staff) + " " +
                     std::to_string(measure) + " " + std::to_string(layer) + " " + std::to_string(zero) +
                     " v=" + hexWord(version);
  OpenDocument* d = app().current();
  Bytes entries;
  int count = 0;
  // The numbers are cut to 16 bits below. Without this test measure 65537 would become 1 and load
  // the wrong measure.
  const auto in16 = [](int32_t v) { return v >= -32768 && v <= 32767; };
  // The order matters: the range tests stand before frameEntries, which gets the narrowed values.
  // Layers count from 0 here, but from 1 in FX_GetShowLayer.
  if (!d || !in16(first) || !in16(staff) || !in16(measure) || layer < 0 || layer >= kLayers ||
      !frameEntries(d->doc.records, static_cast<int16_t>(staff), static_cast<int16_t>(measure),
                    static_cast<int16_t>(layer), &entries, &count)) {
    app().calls.add(line + " -> null");
    return nullptr;
  }
  Bytes frame = frameHeader(static_cast<int16_t>(staff), static_cast<int16_t>(measure), static_cast<int16_t>(layer),
                            static_cast<int16_t>(first), count);
  auto* block = static_cast<uint8_t*>(allocateBelow4GB(frame.size() + entries.size()));
  if (!block) {
    app().calls.add(line + " -> null (no memory below 4 GB)");
    return nullptr;
  }
  uint8_t* array = block + frame.size();
  const auto address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(array));
  // Stores the address low byte first: 0x10000040 becomes 40 00 00 10. This must happen before the
  // header is copied into the block.
  for (int i = 0; i < 4; ++i) frame[kFrameEntriesOffset + i] = static_cast<uint8_t>(address >> (8 * i));
  std::memcpy(block, frame.data(), frame.size());
  std::memcpy(array, entries.data(), entries.size());
  liveFrames()[block] = frame.size() + entries.size();
  app().calls.add(line + " -> frame entries=" + std::to_string(count));
  return block;
}

FX_EXPORT int16_t WINAPI FX_FreeTGF(void* frame, uint32_t version) {
  const std::string line = "FX_FreeTGF v=" + hexWord(version);
  auto found = liveFrames().find(frame);
  // The pointer is only looked up, never read through, so a stale or foreign one does no harm
  // here. Null is never in the map, because only successful allocations are entered.
  if (found == liveFrames().end()) return logged(line + (frame ? " not a frame" : " null"), 0);
  liveFrames().erase(found);
  // MEM_RELEASE demands a size of 0 and the address VirtualAlloc returned, which is why the header
  // sits at the very start of the block.
  VirtualFree(frame, 0, MEM_RELEASE);
  return logged(line, 1);
}

FX_EXPORT int32_t WINAPI FX_GetMeasureDuration(int32_t staff, int32_t measure, uint32_t version) {
  const std::string line = "FX_GetMeasureDuration " + std::to_string(staff) + " " + std::to_string(measure) +
                           " v=" + hexWord(version);
  OpenDocument* d = app().current();
  // The staff does not enter into the result; it is only logged. A measure outside 1 to 32767, or
  // no document, gives 0.
  const int32_t duration =
      d && measure >= 1 && measure <= 32767 ? measureDuration(d->doc.records, static_cast<int16_t>(measure)) : 0;
  app().calls.add(line + " -> " + std::to_string(duration));
  return duration;
}

FX_EXPORT int16_t WINAPI FX_GetShowLayer(int32_t layer, uint32_t version) {
  const std::string line = "FX_GetShowLayer " + std::to_string(layer) + " v=" + hexWord(version);
  OpenDocument* d = app().current();
  // Layer 1 is index 0. The bounds are tested before the array is read, so a layer out of range
  // counts as hidden.
  return logged(line, d && layer >= 1 && layer <= kLayers && d->layerShown[layer - 1] ? 1 : 0);
}

// ---- The mass-edit progress display ---------------------------------------------

namespace {

// State of the one display that can be open, shared by the window procedure, which sets cancelled,
// and FX_MassEditProgress, which reports it. Once set, cancelled stays set until the next start.
struct MassEdit {
  int32_t steps = 0;
  bool cancelled = false;
};
MassEdit g_massEdit;

LRESULT CALLBACK massEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    g_massEdit.cancelled = true;
    EnableWindow(GetDlgItem(window, IDCANCEL), FALSE);
    return 0;
  }
  if (message == WM_CLOSE) {
    // DefWindowProcA would destroy the window on WM_CLOSE and leave massEditWindow naming a dead
    // one. Closing therefore only counts as Cancel, and the window stays until FX_EndMassEdit.
    g_massEdit.cancelled = true;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Needs massEditWindow and the step total to be set already, as it reads both.
void showStep(int32_t step) {
  HWND window = app().massEditWindow;
  SendDlgItemMessageA(window, kMassEditProgressBar, PBM_SETPOS, static_cast<WPARAM>(step), 0);
  const std::string text = "Step " + std::to_string(step) + " of " + std::to_string(g_massEdit.steps);
  SetDlgItemTextA(window, kMassEditStepText, text.c_str());
}

}  // namespace

// Must have run before FX_StartMassEdit, which can't create its window without the class.
bool zhost::registerMassEditWindowClass() { return registerWindowClass(kMassEditClass, massEditProc, COLOR_BTNFACE); }

FX_EXPORT int16_t WINAPI FX_StartMassEdit(int32_t steps, uint32_t version) {
  const std::string line = "FX_StartMassEdit " + std::to_string(steps) + " v=" + hexWord(version);
  // Only one display may be open at a time. A second start is refused and leaves the running one
  // alone.
  if (app().massEditWindow || steps < 0) return logged(line + (steps < 0 ? "" : " already open"), 0);
  // Reset before the window exists, so that a Cancel from an earlier mass edit does not end this
  // one at its first step.
  g_massEdit = MassEdit{steps, false};
  HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME, kMassEditClass, kMassEditCaption,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 320, 130,
                                app().frame, nullptr, app().instance, nullptr);
  if (!window) return logged(line, 0);
  app().massEditWindow = window;
  HWND text = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 12, 10, 290, 16, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMassEditStepText)), app().instance, nullptr);
  HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 12, 30, 290, 18, window,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMassEditProgressBar)), app().instance, nullptr);
  // The IDCANCEL number ties the button to massEditProc and to the scripted click in
  // FX_MassEditProgress.
  CreateWindowExA(0, "BUTTON", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 112, 58, 90, 24, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), app().instance, nullptr);
  (void)text;
  // The range must be set before the first position, since the bar keeps positions within it.
  SendMessageA(bar, PBM_SETRANGE32, 0, steps);
  showStep(0);
  pumpUntilIdle();  // the display paints and takes the user's Cancel
  return logged(line, 1);
}

FX_EXPORT int16_t WINAPI FX_MassEditProgress(int32_t step, uint32_t version) {
  const std::string line = "FX_MassEditProgress " + std::to_string(step) + " v=" + hexWord(version);
  HWND window = app().massEditWindow;
  if (!window) return logged(line + " not open", 0);
  showStep(step);
  // The script's Cancel is pressed through the window's own button.
  if (app().massEditCancelAt != 0 && step == app().massEditCancelAt) {
    // Cleared before the click, so one request presses the button once.
    app().massEditCancelAt = 0;
    SendMessageA(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
  }
  pumpUntilIdle();  // the display paints and takes the user's Cancel
  // Read after the pumping, so a Cancel clicked during this very step already counts. A result of
  // 0 does not close the display; the plug-in still has to call FX_EndMassEdit.
  return logged(line + (g_massEdit.cancelled ? " cancelled" : ""), g_massEdit.cancelled ? 0 : 1);
}

FX_EXPORT int16_t WINAPI FX_EndMassEdit(uint32_t version) {
  const std::string line = "FX_EndMassEdit v=" + hexWord(version);
  HWND window = app().massEditWindow;
  if (!window) return logged(line + " not open", 0);
  // Cleared first, so messages handled while the window is being destroyed find no open display.
  app().massEditWindow = nullptr;
  DestroyWindow(window);
  return logged(line, 1);
}

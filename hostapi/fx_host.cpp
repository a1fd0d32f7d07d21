// Lazy binding of the host's exports and the wrappers over them.
#include "fx_host.h"

#include <cstring>

#include "host_record_calls.h"
#include "record_compat.h"

namespace hostapi {

namespace {

// Finds the host among the modules already loaded in the process, binds its exports by name and
// forwards the plug-in's calls to them. Load, save, create and next take a longer path: the public
// wrapper calls the one shared RecordCompat, which reaches the host through hostLoad and its
// siblings. The other wrappers bind and call their export themselves and add the version word.
// GetModuleHandleA takes no reference on the module, so nothing here has to release it.
HMODULE hostModule() {
  HMODULE host = GetModuleHandleA("FINALE.EXE");
  return host ? host : GetModuleHandleA("FINDEMO.EXE");
}

// The host's function of that name, or null when the host lacks it.
template <class F>
F bindFx(const char* name) {
  HMODULE host = hostModule();
  // Null stands for a missing module as well as a missing export, so callers need only one test.
  return host ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(host, name))) : nullptr;
}

// Binds on first use and keeps the result (also a missing function) for the
// life of the process.  The pointer type is the host's own prototype.
#define BOUND(name) static const auto fn = bindFx<decltype(&::name)>(#name)

// The compatibility layer's way to the host. It has to bind the export itself: the public
// FX_LoadEData would lead back into the layer that is calling.
int16_t hostLoad(void*, uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  // The macro's leading :: selects the host's own prototype. Without it the lookup would find the
  // wrapper of the same name in hostapi, which lacks the host's calling convention.
  BOUND(FX_LoadEData);
  return fn ? fn(tag, numbers, buffer, size, version) : 0;
}
int16_t hostSave(void*, uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  BOUND(FX_SaveEData);
  return fn ? fn(tag, numbers, buffer, size, version) : 0;
}
int16_t hostCreate(void*, uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  BOUND(FX_CreateEData);
  return fn ? fn(tag, numbers, buffer, size, version) : 0;
}
int16_t hostNext(void*, uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  BOUND(FX_NextEData);
  return fn ? fn(tag, numbers, buffer, size, version) : 0;
}
// Inside this namespace the name means the one-argument wrapper, which adds the zeros and the
// version word.
void hostAlert(void*, const char* text) { FX_AlertMessage(text); }

// Built at the first record call and kept for the life of the process, so all four record wrappers
// work on the same instance. The lambda fills the call table before the constructor runs.
RecordCompat& layer() {
  static RecordCompat instance([] {
    HostRecordCalls calls;
    calls.load = hostLoad;
    calls.save = hostSave;
    calls.create = hostCreate;
    calls.next = hostNext;
    calls.alert = hostAlert;
    return calls;
  }());
  return instance;
}

}  // namespace

// The version is the caller's to choose, with kCallerVersionWord as the default, and is handed on
// unchanged.
int16_t FX_LoadEData(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return layer().load(tag, numbers, buffer, size, version);
}
int16_t FX_SaveEData(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  return layer().save(tag, numbers, buffer, size, version);
}
int16_t FX_CreateEData(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  return layer().create(tag, numbers, buffer, size, version);
}
int16_t FX_NextEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return layer().next(tag, numbers, buffer, size, version);
}
// Goes straight to the host, so the compatibility layer does not see deletions.
int16_t FX_DeleteEData(uint32_t tag, const void* numbers, uint32_t version) {
  BOUND(FX_DeleteEData);
  return fn ? fn(tag, numbers, version) : 0;
}
int16_t FX_PreviousEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  BOUND(FX_PreviousEData);
  return fn ? fn(tag, numbers, buffer, size, version) : 0;
}

int32_t FX_GetCurrentEnigmaDocument() {
  BOUND(FX_GetCurrentEnigmaDocument);
  return fn ? fn(kCallerVersionWord) : 0;
}
int16_t FX_SetCurrentEnigmaDocument(int32_t document) {
  BOUND(FX_SetCurrentEnigmaDocument);
  return fn ? fn(document, kCallerVersionWord) : 0;
}
int32_t FX_GetNextEnigmaDocument(int32_t document) {
  BOUND(FX_GetNextEnigmaDocument);
  return fn ? fn(document, kCallerVersionWord) : 0;
}
// When the export is missing the buffer is left as it was, so check for 0 before reading it. The
// same holds for the font name and dialog string wrappers.
int16_t FX_GetDocumentPath(int32_t document, char* buffer) {
  BOUND(FX_GetDocumentPath);
  return fn ? fn(document, buffer, kCallerVersionWord) : 0;
}

int16_t FX_StartFinaleEdit(const char* label) {
  BOUND(FX_StartFinaleEdit);
  return fn ? fn(label, kCallerVersionWord) : 0;
}
int16_t FX_EndFinaleEdit(int32_t keep) {
  BOUND(FX_EndFinaleEdit);
  return fn ? fn(keep, kCallerVersionWord) : 0;
}
int16_t FX_CancelFinaleEdit() {
  BOUND(FX_CancelFinaleEdit);
  return fn ? fn(kCallerVersionWord) : 0;
}

int16_t FX_AlertMessage(const char* text) {
  BOUND(FX_AlertMessage);
  return fn ? fn(0, 0, 0, text, kCallerVersionWord) : 0;
}
int16_t FX_RedrawMusic() {
  BOUND(FX_RedrawMusic);
  return fn ? fn(0, kCallerVersionWord) : 0;
}
int16_t FX_ExecuteMenuItem(int32_t command) {
  BOUND(FX_ExecuteMenuItem);
  return fn ? fn(command, kCallerVersionWord) : 0;
}
// The one wrapper whose fallback is neither zero nor null: a caller looping over the layers still
// gets a usable count.
int16_t FX_GetMaxLayers() {
  BOUND(FX_GetMaxLayers);
  return fn ? fn(kCallerVersionWord) : 4;
}

int16_t FX_FontNumToName(int16_t number, char* buffer) {
  BOUND(FX_FontNumToName);
  return fn ? fn(number, buffer, kCallerVersionWord) : 0;
}
int16_t FX_FontNameToNum(const char* name) {
  BOUND(FX_FontNameToNum);
  return fn ? fn(name, kCallerVersionWord) : 0;
}

int16_t FX_UpdateLayout(int16_t page) {
  BOUND(FX_UpdateLayout);
  return fn ? fn(page, 0, kCallerVersionWord) : 0;
}
int16_t FX_GetCurrentWindowInfo(void* record) {
  BOUND(FX_GetCurrentWindowInfo);
  return fn ? fn(record, kCallerVersionWord) : 0;
}

int16_t FX_GetCurERegions(void* region) {
  BOUND(FX_GetCurERegions);
  // The null pointers are the two arguments the host does not write.
  if (fn) return fn(nullptr, region, nullptr, kCallerVersionWord);
  // Callers read the end measure at byte 14 to learn whether anything is selected, so the whole
  // record is cleared rather than left with stale bytes.
  if (region) std::memset(region, 0, 20);  // no host selection: nothing selected
  return 0;
}
// The leading 0 selects the score's own staff list.
int16_t FX_SlotToInst(int16_t slot) {
  BOUND(FX_SlotToInst);
  return fn ? fn(0, slot, kCallerVersionWord) : 0;
}
int16_t FX_ScrollTo(int16_t measure, int16_t staff) {
  BOUND(FX_ScrollTo);
  return fn ? fn(measure, staff, kCallerVersionWord) : 0;
}
// The 0 asks for the user's unit. Without the export *evpu keeps its old value, so a caller should
// set it first or test the result.
int16_t FX_GetDlgItemUser(HWND window, int16_t item, double* evpu) {
  BOUND(FX_GetDlgItemUser);
  return fn ? fn(window, item, 0, evpu, kCallerVersionWord) : 0;
}
// The length comes in by value and the host gets the address of this parameter, which is valid
// only until the call returns.
int16_t FX_SetDlgItemUser(HWND window, int16_t item, double evpu) {
  BOUND(FX_SetDlgItemUser);
  return fn ? fn(window, item, 0, &evpu, kCallerVersionWord) : 0;
}

int32_t FX_Dialog(int32_t resource, DLGPROC procedure) {
  BOUND(FX_Dialog);
  return fn ? fn(resource, procedure, kCallerVersionWord) : 0;
}
int16_t FX_EndDialog(HWND dialog, int32_t result) {
  BOUND(FX_EndDialog);
  return fn ? fn(dialog, result, kCallerVersionWord) : 0;
}
int16_t FX_EnableDlgItem(HWND dialog, int16_t item, int16_t enable) {
  BOUND(FX_EnableDlgItem);
  return fn ? fn(dialog, item, enable, kCallerVersionWord) : 0;
}
int16_t FX_SetDlgFocus(HWND dialog, int16_t item) {
  BOUND(FX_SetDlgFocus);
  return fn ? fn(dialog, item, kCallerVersionWord) : 0;
}
int16_t FX_GetDlgString(HWND dialog, int16_t item, char* buffer, int32_t bufferSize) {
  BOUND(FX_GetDlgString);
  return fn ? fn(dialog, item, buffer, bufferSize, kCallerVersionWord) : 0;
}
int16_t FX_SetDlgString(HWND dialog, int16_t item, const char* text) {
  BOUND(FX_SetDlgString);
  return fn ? fn(dialog, item, text, kCallerVersionWord) : 0;
}
int32_t FX_GetDlgItemVal(HWND dialog, int16_t item, DialogItemKind kind) {
  BOUND(FX_GetDlgItemVal);
  return fn ? fn(dialog, item, kind, kCallerVersionWord) : 0;
}
int16_t FX_SetDlgItemVal(HWND dialog, int16_t item, DialogItemKind kind, int32_t value) {
  BOUND(FX_SetDlgItemVal);
  return fn ? fn(dialog, item, kind, value, kCallerVersionWord) : 0;
}

// The host takes `first` as its first argument; here it comes last so that it can have a default.
// Pair each frame that is not null with FX_FreeTGF.
const void* FX_LoadTGF(int16_t staff, int16_t measure, int16_t layer, int16_t first) {
  BOUND(FX_LoadTGF);
  return fn ? fn(first, staff, measure, layer, 0, kCallerVersionWord) : nullptr;
}
// Frames are handed out as const to keep callers from writing to them, but the host's prototype
// wants a plain pointer, hence the cast.
int16_t FX_FreeTGF(const void* frame) {
  BOUND(FX_FreeTGF);
  return fn ? fn(const_cast<void*>(frame), kCallerVersionWord) : 0;
}
int32_t FX_GetMeasureDuration(int16_t staff, int16_t measure) {
  BOUND(FX_GetMeasureDuration);
  return fn ? fn(staff, measure, kCallerVersionWord) : 0;
}
// Layers run from 1 to 4 here, but from 0 to 3 in FX_LoadTGF.
int16_t FX_GetShowLayer(int16_t layer) {
  BOUND(FX_GetShowLayer);
  return fn ? fn(layer, kCallerVersionWord) : 0;
}
int16_t FX_StartMassEdit(int32_t steps) {
  BOUND(FX_StartMassEdit);
  return fn ? fn(steps, kCallerVersionWord) : 0;
}
int16_t FX_MassEditProgress(int32_t step) {
  BOUND(FX_MassEditProgress);
  return fn ? fn(step, kCallerVersionWord) : 0;
}
int16_t FX_EndMassEdit() {
  BOUND(FX_EndMassEdit);
  return fn ? fn(kCallerVersionWord) : 0;
}

// Looks the name up afresh at each call, outside the wrappers' kept pointers. FARPROC will do as
// the type because the result is only compared with null, not called.
bool hostHasFunction(const char* name) { return bindFx<FARPROC>(name) != nullptr; }

}  // namespace hostapi

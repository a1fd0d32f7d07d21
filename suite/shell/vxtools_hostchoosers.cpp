// The host's choosers, bound by name on the host module at their first use.  Win32.
#include "vxtools_hostchoosers.h"

#include "fx_host.h"

namespace suite {

namespace {

using SelectionDialogFn = int16_t(WINAPI*)(HWND, int32_t, int32_t*, int32_t*, uint32_t);
using ExpressionDialogFn = int16_t(WINAPI*)(HWND, int32_t*, int32_t*, void*, uint32_t);
using FontDialogFn = int16_t(WINAPI*)(HWND, void*, void*, int32_t, int32_t, uint32_t);

// Looks the name up in FINALE.EXE, or else in FINDEMO.EXE, as already loaded in the process;
// GetModuleHandleA adds no reference, so nothing has to be released. The answer is null when
// neither module is there or the name is not exported. Nothing checks F against the real function,
// so each alias must match its parameters and calling convention.
template <class F>
F hostFunction(const char* name) {
  HMODULE host = GetModuleHandleA("FINALE.EXE");
  if (!host) host = GetModuleHandleA("FINDEMO.EXE");
  return host ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(host, name))) : nullptr;
}

}  // namespace

int16_t HostSelectionDialog(HWND owner, int16_t kind, int32_t* value, int32_t* changed) {
  // Looked up on the first call only, and a null result is kept too: a failed lookup is not tried
  // again.
  static const auto fn = hostFunction<SelectionDialogFn>("FX_SelectionDialog");
  return fn ? fn(owner, kind, value, changed, hostapi::kCallerVersionWord) : 0;
}

int16_t HostExpressionDialog(HWND owner, int32_t* value, int32_t* changed, void* callerRecord) {
  static const auto fn = hostFunction<ExpressionDialogFn>("FX_SelectExpressionDialog");
  return fn ? fn(owner, value, changed, callerRecord, hostapi::kCallerVersionWord) : 0;
}

int16_t HostFontDialog(const FontDialogRequest& r) {
  static const auto fn = hostFunction<FontDialogFn>("FX_FontDialog");
  return fn ? fn(static_cast<HWND>(r.window), r.first, r.second, r.third, r.fourth, hostapi::kCallerVersionWord) : 0;
}

}  // namespace suite

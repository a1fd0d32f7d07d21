// Window and dialog helpers: controls, dialog positions, modifier keys, the
// error beep, focus back to the host, collapsing tool windows to their
// caption, and keyboard accelerators for dialog controls.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "core/shortcut_letters.h"
#include "core/window_helper_rules.h"
#include "fx_host.h"
#include "library_state.h"

namespace {

// With SWP_NOMOVE and SWP_NOZORDER the zero position and null window passed to SetWindowPos are
// ignored and only the size changes. SWP_NOACTIVATE is absent, so restoring may activate the
// window.
constexpr UINT kRestoreFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOCOPYBITS;
// Collapsing must not activate the window, or it would take the focus it is making way for.
constexpr UINT kCollapseFlags = kRestoreFlags | SWP_NOACTIVATE;

// WindowState keeps handles as 32-bit numbers. That suffices on 64-bit Windows too, where window
// handles have only 32 significant bits.
HWND windowOf(uint32_t handle) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle)); }
uint32_t handleOf(HWND window) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)); }

void setLayered(HWND window, bool layered) {
  const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
  const LONG wanted = layered ? (style | WS_EX_LAYERED) : (style & ~WS_EX_LAYERED);
  if (wanted != style) SetWindowLongA(window, GWL_EXSTYLE, wanted);
}

// Layered windows exist on NT-family systems from version 5 on.
bool layeredWindowsSupported() {
  OSVERSIONINFOA version{};
  // GetVersionExA fails unless the structure's size is filled in first.
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version)) return false;
  return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion > 4;
}

// Makes a collapsed window translucent.  The function is looked up at each
// use; without it the window stays as it is (a layered window whose
// attributes are never set would not be drawn at all).
void makeTranslucent(HWND window, int16_t percent) {
  using SetLayeredAttributes = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  // This does not add a reference to the module, so there is nothing to free.
  const HMODULE user32 = GetModuleHandleA("user32.dll");
  if (!user32) return;
  const auto setAttributes =
      reinterpret_cast<SetLayeredAttributes>(reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
  if (!setAttributes) return;
  // The style has to come first, because the attributes can only be set on a window that is
  // already layered.
  setLayered(window, true);
  // The colour key 0 has no effect, as LWA_ALPHA selects the alpha value alone.
  setAttributes(window, 0, corda::collapsedAlpha(percent), LWA_ALPHA);
}

std::string windowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  // The reported length may exceed the real one, so the text is cut to the count actually copied.
  // For "OK" the buffer has 3 bytes with the terminator and the result 2.
  text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], length + 1)));
  return text;
}

// A dialog's direct children from the top of the z-order.
class Win32ShortcutDialog : public corda::ShortcutDialog {
 public:
  // The children are listed once, so an index names the same control for as long as this object
  // lives.
  explicit Win32ShortcutDialog(HWND dialog) : dialog_(dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      children_.push_back(child);
  }
  size_t childCount() const override { return children_.size(); }
  int32_t childId(size_t child) const override { return GetDlgCtrlID(children_[child]); }
  std::string childText(size_t child) const override { return windowText(children_[child]); }
  void setChildText(size_t child, const std::string& text) override { SetWindowTextA(children_[child], text.c_str()); }
  // Turns a control id into an index for the other methods; npos means there is no such control or
  // it is not a direct child.
  size_t findChild(int32_t id) const override {
    const HWND control = GetDlgItem(dialog_, id);
    for (size_t i = 0; control && i < children_.size(); ++i)
      if (children_[i] == control) return i;
    return std::string::npos;
  }

 private:
  HWND dialog_;
  std::vector<HWND> children_;
};

bool isAlphaNumeric(unsigned char c) { return IsCharAlphaNumericA(static_cast<CHAR>(c)) != FALSE; }
bool isUpper(unsigned char c) { return IsCharUpperA(static_cast<CHAR>(c)) != FALSE; }
unsigned char toUpper(unsigned char c) {
  // CharUpperA treats its argument as a single character when all bits above the low word are
  // zero. Starting from an unsigned char guarantees that; a sign-extended value would be taken for
  // a string pointer.
  return static_cast<unsigned char>(reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c)))));
}

}  // namespace

CORDA_EXPORT HWND WINAPI pFTX_GetControl(HWND window, int32_t control) { return GetDlgItem(window, control); }

CORDA_EXPORT int32_t WINAPI pFTX_ShowControl(HWND window, int32_t control, int16_t show) {
  // ShowWindow tells whether the control was visible before, so 0 does not mean failure.
  return ShowWindow(GetDlgItem(window, control), show ? SW_SHOW : SW_HIDE);
}

CORDA_EXPORT int16_t WINAPI pFTX_ToggleCheckbox(HWND hostDialog, int32_t item) {
  if (!hostDialog) return corda::kNullPointer;
  const int16_t id = static_cast<int16_t>(item);
  const int32_t value = hostapi::FX_GetDlgItemVal(hostDialog, id, hostapi::kCheckBox);
  // Any value other than 0 counts as checked: 0 becomes 1, while 1 and 2 both become 0.
  hostapi::FX_SetDlgItemVal(hostDialog, id, hostapi::kCheckBox, value == 0 ? 1 : 0);
  return corda::kOk;
}

CORDA_EXPORT int16_t WINAPI pFTX_GetDlgPos(HWND window, int16_t* x, int16_t* y) {
  if (!x || !y) return corda::kNullPointer;
  RECT rect;
  if (!GetWindowRect(window, &rect)) return corda::kFailure;
  *x = static_cast<int16_t>(rect.left);
  *y = static_cast<int16_t>(rect.top);
  return corda::kOk;
}

CORDA_EXPORT int16_t WINAPI pFTX_SetDlgPos(HWND window, int16_t* x, int16_t* y) {
  if (!x || !y) return corda::kNullPointer;
  // An unusable position is not an error: the window stays where it is and the caller gets kOk.
  if (!corda::dialogPositionUsable(*x, *y, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)))
    return corda::kOk;
  RECT rect;
  if (!GetWindowRect(window, &rect)) return corda::kFailure;
  // MoveWindow also sets the size, so the current one is passed again: edges 100 and 500 give a
  // width of 400.
  MoveWindow(window, *x, *y, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  return corda::kOk;
}

CORDA_EXPORT int32_t WINAPI pFTX_KeyPressed() {
  BYTE keys[256] = {};
  // On failure the answer is 0, the same as for no bits set.
  if (!GetKeyboardState(keys)) return 0;
  return corda::keyStateBits(keys);
}

CORDA_EXPORT int32_t WINAPI pFTX_ErrorBeep() {
  BOOL result = MessageBeep(MB_ICONEXCLAMATION);
  // 0xFFFFFFFF asks for the simple beep, tried only when the system sound could not be played.
  if (!result) result = MessageBeep(0xFFFFFFFF);
  return result;
}

CORDA_EXPORT HWND WINAPI pFTX_SetFinaleInFocus(int16_t force) {
  // Null can mean that the preference forbids the change or that SetActiveWindow failed; otherwise
  // the result is the window that was active before.
  if (!force && !corda::state().preferences.ReturnFocusToFinale) return nullptr;
  return SetActiveWindow(corda::state().hostWindow);
}

// The caller owns the state and must keep it between the two calls: collapsing stores the window
// and its full size there, and restoring reads them back.
CORDA_EXPORT int16_t WINAPI pFTX_ToggleWindowSize(HWND window, int16_t restore, WindowState* state, int16_t force) {
  if (!state) return corda::kNullPointer;
  const corda::CordaGlobals& preferences = corda::state().preferences;
  // Applies to restoring as well, so a window collapsed with force while the preference is off
  // must also be restored with force.
  if (!force && !preferences.NonFocusCollapse) return corda::kOk;

  if (restore) {
    // A state that never collapsed a window has nothing to restore.
    if (state->window != 0 && windowOf(state->window) != window) return corda::kInvalidValue;
    // Restoring twice is harmless, because the second call finds the flag cleared and changes
    // nothing.
    if (state->collapsed) {
      setLayered(window, false);
      SetWindowPos(window, nullptr, 0, 0, state->width, state->height, kRestoreFlags);
      state->collapsed = 0;
    }
    return corda::kOk;
  }

  if (!IsWindow(window)) {
    state->window = 0;
    return corda::kInvalidValue;
  }
  // Without this, a second collapse would measure the window at caption height and overwrite the
  // saved full height, and restoring could not bring it back.
  if (state->collapsed && windowOf(state->window) == window) return corda::kOk;
  RECT rect;
  GetWindowRect(window, &rect);
  // The size must be saved before SetWindowPos shrinks the window.
  state->window = handleOf(window);
  state->width = rect.right - rect.left;
  state->height = rect.bottom - rect.top;
  state->collapsed = 1;
  SetWindowPos(window, nullptr, 0, 0, state->width,
               corda::collapsedHeight(GetSystemMetrics(SM_CYDLGFRAME), GetSystemMetrics(SM_CYSIZE)), kCollapseFlags);
  // Draws the caption as inactive, matching a window that has given up the focus.
  SendMessageA(window, WM_NCACTIVATE, FALSE, 0);
  // Translucency is an extra: when it is unavailable the window is still collapsed and the result
  // is kOk.
  if (preferences.Transparent && layeredWindowsSupported()) makeTranslucent(window, preferences.TransparencyPercent);
  return corda::kOk;
}

CORDA_EXPORT int16_t WINAPI pFTXW_ResolveShortcuts(HWND window, const int32_t* controls, int16_t count,
                                                    int16_t releaseListed, int16_t upperCaseFirst) {
  if (!window || !controls) return corda::kNullPointer;
  if (count < 1 || count > 100) return corda::kBadSize;
  // Listing the children and copying their texts allocates memory, and the guard keeps such an
  // exception from leaving the export.
  return corda::guarded(corda::kOutOfMemory, [&] {
    Win32ShortcutDialog dialog(window);
    static const corda::CharClass chars{isAlphaNumeric, isUpper, toUpper};
    corda::resolveShortcuts(dialog, controls, static_cast<size_t>(count), releaseListed != 0, upperCaseFirst != 0,
                            chars);
    return corda::kOk;
  });
}

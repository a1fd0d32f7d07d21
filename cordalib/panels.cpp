// Control panel (resource 20128) and debug panel (20129).  The host runs them
// (FX_Dialog) and reads and sets their controls (FX_Get/SetDlgItemVal).
#include "panels.h"

#include <windows.h>

#include <string>

#include "core/handshake.h"
#include "fx_host.h"
#include "host_events.h"
#include "library_state.h"
#include "window_helpers.h"

// The word table's row 0 holds every language's own name.
extern "C" const char* WINAPI pFTX_TranslateID(int16_t number, int16_t count, int16_t language, int16_t* code,
                                               int16_t occurrence, HWND window, int16_t numberIsRow);

namespace corda {

namespace {

const char* languageName(int language) {
  const char* name = pFTX_TranslateID(0, 1, static_cast<int16_t>(language), nullptr, 0, nullptr, 1);
  return name ? name : "";
}

constexpr const char* kHomePage = "https://www.corda-plugins.example/";

// Check box, preference field and the event raised when OK changes it.
struct Preference {
  int control;  // 0: the language list
  int16_t CordaGlobals::*field;
  int event;
};
constexpr Preference kPreferences[] = {
    {0, &CordaGlobals::UserLanguage, 1},        {103, &CordaGlobals::ULWhenNeeded, 2},
    {102, &CordaGlobals::Allow2ndMonitor, 3},   {104, &CordaGlobals::ReturnFocusToFinale, 4},
    {105, &CordaGlobals::NonFocusCollapse, 5},  {106, &CordaGlobals::Transparent, 6},
};
int16_t g_opened[6];  // the values when the panel opened

int16_t flag(int16_t value) { return value != 0 ? 1 : 0; }

bool layeredWindowsAvailable() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  return GetVersionExA(&v) && v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion > 4;
}

INT_PTR CALLBACK controlPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CordaGlobals& prefs = state().preferences;
  switch (message) {
    case WM_INITDIALOG: {
      for (int i = 0; i < 6; ++i) {
        const Preference& p = kPreferences[i];
        g_opened[i] = p.control == 0 ? prefs.*p.field : flag(prefs.*p.field);
        if (p.control) hostapi::FX_SetDlgItemVal(dialog, static_cast<int16_t>(p.control), 1, g_opened[i]);
      }
      for (int language = 0; language <= 12; ++language)
        SendDlgItemMessageA(dialog, 108, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(languageName(language)));
      hostapi::FX_SetDlgItemVal(dialog, 108, 0, userLanguage() + 1);  // the host numbers entries from 1
      hostapi::FX_SetDlgString(dialog, 109, libraryVersionText().c_str());
      hostapi::FX_EnableDlgItem(dialog, 106, layeredWindowsAvailable() ? 1 : 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          int16_t now[6];
          for (int i = 0; i < 6; ++i) {
            const Preference& p = kPreferences[i];
            if (p.control) {
              now[i] = flag(static_cast<int16_t>(hostapi::FX_GetDlgItemVal(dialog, static_cast<int16_t>(p.control), 1)));
            } else {
              const int32_t entry = hostapi::FX_GetDlgItemVal(dialog, 108, 0) - 1;
              now[i] = static_cast<int16_t>(entry < 0 ? 0 : entry > 12 ? 12 : entry);
            }
            prefs.*p.field = now[i];
          }
          for (int i = 0; i < 6; ++i)
            if (now[i] != g_opened[i]) raiseWordEvent(kPreferences[i].event, now[i]);
          hostapi::FX_EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          hostapi::FX_EndDialog(dialog, 2);
          return TRUE;
        case 110:
          pFTX_LoadURL(kHomePage);
          return TRUE;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

int g_lastRadio = 0;        // 0..4: the debug panel's last selection
std::string g_lastText;     // its last text (up to 200 characters)

INT_PTR CALLBACK debugPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, 107, g_lastText.c_str());
      CheckRadioButton(dialog, 102, 106, 102 + g_lastRadio);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 106:
          if (HIWORD(wParam) == BN_CLICKED) hostapi::FX_SetDlgFocus(dialog, 107);
          return TRUE;
        case 107:
          if (HIWORD(wParam) == EN_CHANGE) CheckRadioButton(dialog, 102, 106, 106);
          return TRUE;
        case 108: {
          for (int i = 0; i < 4; ++i) {
            if (IsDlgButtonChecked(dialog, 102 + i) == BST_CHECKED) {
              g_lastRadio = i;
              raiseEvent(101 + i, 0, nullptr);
              return TRUE;
            }
          }
          char text[201] = {};
          hostapi::FX_GetDlgString(dialog, 107, text, sizeof text);
          if (text[0]) {
            g_lastText = text;
            g_lastRadio = 4;
            raiseEvent(151, static_cast<int>(g_lastText.size()) + 1, g_lastText.c_str());
          } else {
            pFTX_ErrorBeep();
            hostapi::FX_SetDlgFocus(dialog, 107);
          }
          return TRUE;
        }
        case IDOK:
        case IDCANCEL:
          hostapi::FX_EndDialog(dialog, 2);
          return TRUE;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

int16_t runPanel() {
  if (pFTX_KeyPressed() & 0x08) {
    hostapi::FX_Dialog(kDebugPanelResource, debugPanelProc);
    return 2;
  }
  return hostapi::FX_Dialog(kControlPanelResource, controlPanelProc) == 1 ? 1 : 2;
}

}  // namespace corda

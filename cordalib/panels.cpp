// Control panel and debug panel (panel_resources.h).  The host runs them
// (FX_Dialog) and reads and sets their controls (FX_Get/SetDlgItemVal).
#include "panels.h"

#include <windows.h>

#include <string>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "core/handshake.h"
#include "fx_host.h"
#include "host_events.h"
#include "library_state.h"
#include "panel_resources.h"

namespace corda {

namespace {

// The word table's row 0 holds every language's own name.
const char* languageName(int language) {
  // A missing translation becomes an empty string, so the caller can pass the result on without a
  // null test.
  const char* name = pFTX_TranslateID(0, 1, static_cast<int16_t>(language), nullptr, 0, nullptr, 1);
  return name ? name : "";
}

constexpr const char* kHomePage = "https://www.corda-plugins.example/";

// Check box, preference field and the event raised when OK changes it, in
// the order the events are raised.
struct Preference {
  int control;  // 0: the language list
  int16_t CordaGlobals::*field;
  int event;
};
// g_opened and the array read at OK use the same indexes as this table, and the loops run to 6. A
// new row needs all of them enlarged.
constexpr Preference kPreferences[] = {
    {0, &CordaGlobals::UserLanguage, kEventLanguageChanged},
    {IDC_UPDATE_LAYOUT, &CordaGlobals::ULWhenNeeded, kEventUpdateLayoutChanged},
    {IDC_ALLOW_SECOND_MONITOR, &CordaGlobals::Allow2ndMonitor, kEventSecondMonitorChanged},
    {IDC_RETURN_FOCUS, &CordaGlobals::ReturnFocusToFinale, kEventReturnFocusChanged},
    {IDC_COLLAPSE, &CordaGlobals::NonFocusCollapse, kEventCollapseChanged},
    {IDC_TRANSPARENT, &CordaGlobals::Transparent, kEventTransparentChanged},
};
int16_t g_opened[6];  // the values when the panel opened

// Reduces a stored preference to the two states a check box can show. A stored 5 opens as 1, so
// pressing OK on the untouched box compares 1 with 1 and raises no event.
int16_t flag(int16_t value) { return value != 0 ? 1 : 0; }

// True from Windows 2000 on, the first NT version above 4. The structure's size must be filled in
// before the call, or GetVersionExA fails.
bool layeredWindowsAvailable() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  return GetVersionExA(&v) && v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion > 4;
}

// TRUE means the message was dealt with, FALSE leaves it to the dialog's default handling.
INT_PTR controlPanelMessage(HWND dialog, UINT message, WPARAM wParam) {
  CordaGlobals& prefs = state().preferences;
  switch (message) {
    case WM_INITDIALOG: {
      for (int i = 0; i < 6; ++i) {
        const Preference& p = kPreferences[i];
        g_opened[i] = p.control == 0 ? prefs.*p.field : flag(prefs.*p.field);
        if (p.control)
          hostapi::FX_SetDlgItemVal(dialog, static_cast<int16_t>(p.control), hostapi::kCheckBox, g_opened[i]);
      }
      // The names must be in the list before an entry can be selected, and in language order,
      // because the entry's position is all that OK reads back. Language 3 is selected as entry 4.
      for (int language = 0; language <= 12; ++language)
        SendDlgItemMessageA(dialog, IDC_LANGUAGE_LIST, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(languageName(language)));
      // The host numbers the entries from 1.
      hostapi::FX_SetDlgItemVal(dialog, IDC_LANGUAGE_LIST, hostapi::kComboBoxEntry, userLanguage() + 1);
      hostapi::FX_SetDlgString(dialog, IDC_VERSION_TEXT, libraryVersionText().c_str());
      hostapi::FX_EnableDlgItem(dialog, IDC_TRANSPARENT, layeredWindowsAvailable() ? 1 : 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          int16_t now[6];
          for (int i = 0; i < 6; ++i) {
            const Preference& p = kPreferences[i];
            if (p.control) {
              now[i] = flag(static_cast<int16_t>(
                  hostapi::FX_GetDlgItemVal(dialog, static_cast<int16_t>(p.control), hostapi::kCheckBox)));
            } else {
              // Undoes the numbering from 1. An entry of 0 would give -1 and is taken as language
              // 0.
              const int32_t entry = hostapi::FX_GetDlgItemVal(dialog, IDC_LANGUAGE_LIST, hostapi::kComboBoxEntry) - 1;
              now[i] = static_cast<int16_t>(entry < 0 ? 0 : entry > 12 ? 12 : entry);
            }
            prefs.*p.field = now[i];
          }
          // A second loop on purpose: by now all six preferences are stored, so a callback that
          // reads them during the first event sees the complete new set.
          for (int i = 0; i < 6; ++i)
            if (now[i] != g_opened[i]) raiseWordEvent(kPreferences[i].event, now[i]);
          hostapi::FX_EndDialog(dialog, 1);
          return TRUE;
        }
        // The preferences are written under OK alone, so there is nothing to restore here.
        case IDCANCEL:
          hostapi::FX_EndDialog(dialog, 2);
          return TRUE;
        case IDC_HOME_PAGE:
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

// Both values outlive the dialog, so the panel opens again with the choice and text last sent.
int g_lastRadio = 0;        // 0..4: the debug panel's last selection
std::string g_lastText;     // its last text (up to 200 characters)

INT_PTR debugPanelMessage(HWND dialog, UINT message, WPARAM wParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Setting the text can itself send EN_CHANGE, which selects the text event's button below.
      // The remembered button is therefore checked afterwards.
      SetDlgItemTextA(dialog, IDC_EVENT_TEXT, g_lastText.c_str());
      // Relies on the five button numbers being consecutive: g_lastRadio 4 gives 102 + 4 = 106,
      // the text event.
      CheckRadioButton(dialog, IDC_DEBUG_EVENT_1, IDC_TEXT_EVENT, IDC_DEBUG_EVENT_1 + g_lastRadio);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_TEXT_EVENT:
          if (HIWORD(wParam) == BN_CLICKED) hostapi::FX_SetDlgFocus(dialog, IDC_EVENT_TEXT);
          return TRUE;
        case IDC_EVENT_TEXT:
          // Typing a text selects the text event, so the user need not click its button as well.
          if (HIWORD(wParam) == EN_CHANGE) CheckRadioButton(dialog, IDC_DEBUG_EVENT_1, IDC_TEXT_EVENT, IDC_TEXT_EVENT);
          return TRUE;
        case IDC_SEND_EVENT: {
          // Looks for a checked button among the four plain events and sends that one. If there is
          // none, the text event is meant.
          for (int i = 0; i < 4; ++i) {
            if (IsDlgButtonChecked(dialog, IDC_DEBUG_EVENT_1 + i) == BST_CHECKED) {
              g_lastRadio = i;
              raiseEvent(kEventDebugFirst + i, 0, nullptr);
              return TRUE;
            }
          }
          // Room for 200 characters and the terminator.
          char text[201] = {};
          hostapi::FX_GetDlgString(dialog, IDC_EVENT_TEXT, text, sizeof text);
          if (text[0]) {
            // Copied before the event is raised, so the callbacks get a pointer to the kept string
            // and not to this stack buffer.
            g_lastText = text;
            g_lastRadio = 4;
            // The size includes the terminator: "abc" is sent with size 4.
            raiseEvent(kEventDebugText, static_cast<int>(g_lastText.size()) + 1, g_lastText.c_str());
          } else {
            // An empty text raises no event. The panel stays open with the focus back in the text
            // field.
            pFTX_ErrorBeep();
            hostapi::FX_SetDlgFocus(dialog, IDC_EVENT_TEXT);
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

// Dialog procedures: a message whose handling fails for want of memory is
// left unhandled.
INT_PTR CALLBACK controlPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return guarded(INT_PTR{FALSE}, [&] { return controlPanelMessage(dialog, message, wParam); });
}

INT_PTR CALLBACK debugPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return guarded(INT_PTR{FALSE}, [&] { return debugPanelMessage(dialog, message, wParam); });
}

}  // namespace

int16_t runPanel() {
  if (pFTX_KeyPressed() & kKeyCtrlShift) {
    hostapi::FX_Dialog(IDD_DEBUG_PANEL, debugPanelProc);
    return 2;
  }
  // Any result other than 1 is reported as 2, so the caller sees just two values.
  return hostapi::FX_Dialog(IDD_CONTROL_PANEL, controlPanelProc) == 1 ? 1 : 2;
}

}  // namespace corda

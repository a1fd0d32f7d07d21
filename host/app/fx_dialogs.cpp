// The host's dialog service for plug-ins: FX_Dialog runs a dialog template of
// the calling plug-in modally (the template is found in the module that holds
// the dialog procedure), and the item functions read and set its controls the
// way the host's own dialogs are read and set; the user-unit functions write
// and read lengths in any window's controls in the user's measurement unit.
#include <windows.h>

#include <cstring>

#include "fx_functions.h"
#include "host_app.h"
#include "measurement_units.h"
#include "record_calls.h"

using namespace zhost;

namespace {

// Runs a plug-in's own dialog and reads or sets the controls in it, logging each call with its
// result. FX_Dialog does not return until the dialog has ended, so item calls made by the dialog
// procedure are nested inside it; its log entry is therefore opened first and completed
// afterwards. The other functions log once, when the outcome is known, mostly through logged. The
// two length functions convert between a control's text and a double in EVPU, with unitOf settling
// which unit the text uses.
int16_t logged(const std::string& line, int16_t result) {
  app().calls.add(line + " -> " + std::to_string(result));
  return result;
}

std::string itemCall(const char* name, int32_t item, uint32_t version) {
  return std::string(name) + " " + std::to_string(item) + " v=" + hexWord(version);
}

}  // namespace

FX_EXPORT int32_t WINAPI FX_Dialog(int32_t resource, DLGPROC procedure, uint32_t version) {
  const size_t entry = app().calls.add("FX_Dialog " + std::to_string(resource) + " v=" + hexWord(version));
  HMODULE owner = nullptr;
  // The flag makes the second argument an address inside the module rather than a name. The
  // module's reference count is left alone, so no FreeLibrary is due.
  if (!procedure || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                        reinterpret_cast<LPCSTR>(procedure), &owner)) {
    app().calls.append(entry, " -> 0");
    return 0;
  }
  const INT_PTR result = DialogBoxParamA(owner, MAKEINTRESOURCEA(resource), app().frame, procedure, 0);
  app().calls.append(entry, " -> " + std::to_string(result));
  // DialogBoxParamA returns -1 when the dialog cannot be created, for instance when the template
  // is missing. The log keeps that number, while the caller gets 0 for any negative result.
  return result < 0 ? 0 : static_cast<int32_t>(result);
}

// EndDialog only marks the dialog as finished; it closes after the dialog procedure has returned.
FX_EXPORT int16_t WINAPI FX_EndDialog(HWND dialog, int32_t result, uint32_t version) {
  return logged("FX_EndDialog " + std::to_string(result) + " v=" + hexWord(version), EndDialog(dialog, result) ? 1 : 0);
}

FX_EXPORT int16_t WINAPI FX_EnableDlgItem(HWND dialog, int32_t item, int32_t enable, uint32_t version) {
  HWND control = GetDlgItem(dialog, item);
  if (control) EnableWindow(control, enable != 0);
  // The result tells whether the control exists. EnableWindow's own return value is the former
  // state, not success, so it is not used.
  return logged(itemCall("FX_EnableDlgItem", item, version) + " " + std::to_string(enable), control != nullptr);
}

FX_EXPORT int16_t WINAPI FX_SetDlgFocus(HWND dialog, int32_t item, uint32_t version) {
  HWND control = GetDlgItem(dialog, item);
  if (control) SetFocus(control);
  // As with FX_EnableDlgItem, 1 means that the control was found.
  return logged(itemCall("FX_SetDlgFocus", item, version), control != nullptr);
}

FX_EXPORT int16_t WINAPI FX_GetDlgString(HWND dialog, int32_t item, char* buffer, int32_t bufferSize, uint32_t version) {
  const std::string line = itemCall("FX_GetDlgString", item, version);
  // On this path the caller's buffer is not touched.
  if (!buffer || bufferSize <= 0 || !GetDlgItem(dialog, item)) return logged(line, 0);
  // Ends the string beforehand, so that the log line below can read the buffer even if no text is
  // copied. bufferSize includes the terminator: with 4, "Finale" comes back as "Fin".
  buffer[0] = 0;
  GetDlgItemTextA(dialog, item, buffer, bufferSize);
  return logged(line + " \"" + buffer + "\"", 1);
}

FX_EXPORT int16_t WINAPI FX_SetDlgString(HWND dialog, int32_t item, const char* text, uint32_t version) {
  // A std::string cannot be built from a null pointer, so null is replaced first.
  const std::string value = text ? text : "";
  return logged(itemCall("FX_SetDlgString", item, version) + " \"" + value + "\"",
                SetDlgItemTextA(dialog, item, value.c_str()) ? 1 : 0);
}

FX_EXPORT int32_t WINAPI FX_GetDlgItemVal(HWND dialog, int32_t item, int32_t kind, uint32_t version) {
  int32_t value = 0;
  switch (kind) {
    case hostapi::kComboBoxEntry:
      // Entries count from 1 for plug-ins: index 2 becomes 3, and the -1 for no selection becomes
      // 0.
      value = static_cast<int32_t>(SendDlgItemMessageA(dialog, item, CB_GETCURSEL, 0, 0)) + 1;
      break;
    case hostapi::kCheckBox:  // also 2, the third state; "KOBmpBtn" answers too
      value = static_cast<int32_t>(SendDlgItemMessageA(dialog, item, BM_GETCHECK, 0, 0));
      break;
    case hostapi::kRadioButton: value = IsDlgButtonChecked(dialog, item) == BST_CHECKED ? 1 : 0; break;
    // Text that is no number reads as 0, which looks the same as a typed 0.
    case hostapi::kEditNumber: value = static_cast<int32_t>(GetDlgItemInt(dialog, item, nullptr, TRUE)); break;
    default: break;
  }
  app().calls.add(itemCall("FX_GetDlgItemVal", item, version) + " kind=" + std::to_string(kind) + " -> " +
                  std::to_string(value));
  return value;
}

FX_EXPORT int16_t WINAPI FX_SetDlgItemVal(HWND dialog, int32_t item, int32_t kind, int32_t value, uint32_t version) {
  bool ok = GetDlgItem(dialog, item) != nullptr;
  if (ok) {
    switch (kind) {
      case hostapi::kComboBoxEntry:
        // The reverse of the reading above: 3 selects index 2, and 0 becomes -1, which clears the
        // selection.
        SendDlgItemMessageA(dialog, item, CB_SETCURSEL, static_cast<WPARAM>(value - 1), 0);
        break;
      case hostapi::kCheckBox:
        // 2 sets the third state and any other nonzero value checks the box, so 5 counts as
        // checked.
        CheckDlgButton(dialog, item, value == BST_INDETERMINATE ? BST_INDETERMINATE : value ? BST_CHECKED : BST_UNCHECKED);
        break;
      // Only this button changes; the others of its group keep their state until the plug-in sets
      // them too.
      case hostapi::kRadioButton: CheckDlgButton(dialog, item, value ? BST_CHECKED : BST_UNCHECKED); break;
      case hostapi::kEditNumber: SetDlgItemInt(dialog, item, static_cast<UINT>(value), TRUE); break;
      // An unknown kind reports 0 even though the control exists.
      default: ok = false; break;
    }
  }
  return logged(itemCall("FX_SetDlgItemVal", item, version) + " kind=" + std::to_string(kind) + " " +
                    std::to_string(value),
                ok);
}

namespace {

// Unit 0 is the user's unit (View > Measurement Units); false for no unit.
bool unitOf(int32_t code, MeasurementUnit* unit) {
  // The stored unit goes through the same range test as a given one. On false *unit is not set, so
  // callers must not read it.
  if (code == 0) code = measurementUnitOf(app().programRecords);
  if (!isMeasurementUnit(code)) return false;
  *unit = static_cast<MeasurementUnit>(code);
  return true;
}

std::string userCall(const char* name, int32_t item, int32_t unit, uint32_t version) {
  return itemCall(name, item, version) + " unit=" + std::to_string(unit);
}

}  // namespace

FX_EXPORT int16_t WINAPI FX_GetDlgItemUser(HWND window, int32_t item, int32_t unit, double* evpu, uint32_t version) {
  const std::string line = userCall("FX_GetDlgItemUser", item, unit, version);
  MeasurementUnit u;
  HWND control = GetDlgItem(window, item);
  // unitOf comes last and fills u, which is used only past this line. On each failing path *evpu
  // keeps its old value.
  if (!evpu || !control || !unitOf(unit, &u)) return logged(line, 0);
  const int length = GetWindowTextLengthA(control);
  // One more character for the terminator, then cut to the count really copied: "1.5" needs 4 and
  // ends up as 3.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(control, &text[0], length + 1)));
  double value = 0;
  if (!parseLength(text, u, &value)) return logged(line + " \"" + text + "\"", 0);
  *evpu = value;
  // The log gives the text as typed and the value in EVPU, so entries can be compared whatever
  // unit was used.
  return logged(line + " \"" + text + "\" " + formatLength(value, MeasurementUnit::Evpu), 1);
}

FX_EXPORT int16_t WINAPI FX_SetDlgItemUser(HWND window, int32_t item, int32_t unit, const double* evpu, uint32_t version) {
  const std::string line = userCall("FX_SetDlgItemUser", item, unit, version);
  MeasurementUnit u;
  HWND control = GetDlgItem(window, item);
  if (!evpu || !control || !unitOf(unit, &u)) return logged(line, 0);
  // *evpu is in EVPU whatever the unit; only the text written to the control is in the unit
  // chosen.
  const std::string text = formatLength(*evpu, u);
  return logged(line + " " + formatLength(*evpu, MeasurementUnit::Evpu) + " \"" + text + "\"",
                SetWindowTextA(control, text.c_str()) ? 1 : 0);
}

// Taking and applying the control-state snapshot of a dialog: its direct
// children in z-order, and the stored lines put back control by control,
// each only on a control of the class its letter names.  Win32.
#include <string>
#include <vector>

#include "control_snapshot.h"
#include "enhancer_state.h"
#include "fx_host.h"

namespace suite {

using namespace dialogenhancer;

namespace enhancer {

DialogItemValues HostDialogItemValues() {
  DialogItemValues values;
  values.get = [](HWND dialog, int item, int kind) {
    return hostapi::FX_GetDlgItemVal(dialog, static_cast<int16_t>(item), static_cast<hostapi::DialogItemKind>(kind));
  };
  values.set = [](HWND dialog, int item, int kind, int32_t value) {
    return hostapi::FX_SetDlgItemVal(dialog, static_cast<int16_t>(item), static_cast<hostapi::DialogItemKind>(kind),
                                     value);
  };
  return values;
}

}  // namespace enhancer

namespace {

// The dialog's direct children from the top of the z-order, read in one
// listing: under Wine each GetWindow(GW_HWNDNEXT) and GetDlgItem asks the
// window server again.
struct ChildList {
  HWND dialog;
  std::vector<HWND> children;
};

BOOL CALLBACK addDirectChild(HWND child, LPARAM list) {
  auto* found = reinterpret_cast<ChildList*>(list);
  if (GetAncestor(child, GA_PARENT) == found->dialog) found->children.push_back(child);
  return TRUE;
}

std::vector<HWND> directChildren(HWND dialog) {
  ChildList list{dialog, {}};
  EnumChildWindows(dialog, addDirectChild, reinterpret_cast<LPARAM>(&list));
  return list.children;
}

// The first direct child with the identifier, as GetDlgItem finds it.
HWND childById(const std::vector<HWND>& children, int id) {
  for (HWND child : children)
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

struct Child {
  HWND window;
  char cls[64];
  uint32_t style;
};

Child describe(HWND window) {
  Child child{window, "", static_cast<uint32_t>(GetWindowLongPtrA(window, GWL_STYLE))};
  GetClassNameA(window, child.cls, sizeof child.cls);
  return child;
}

// A click notification as the control itself sends it.
void click(HWND dialog, int id, HWND control) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void applyValue(HWND dialog, const SnapshotEntry& e, const Child& child, const DialogItemValues& values) {
  switch (e.letter) {
    case kEditLetter: SetWindowTextA(child.window, std::string(e.text).c_str()); break;
    case kCheckLetter: {
      const uint32_t style = child.style & 0x0F;
      if (style == 3 || style == 6) {  // automatic: the host sets the state
        values.set(dialog, e.id, hostapi::kCheckBox, e.number);
      } else {  // the dialog toggles the box itself at each click
        for (int i = 0; i < 2 && values.get(dialog, e.id, hostapi::kCheckBox) != e.number; ++i)
          click(dialog, e.id, child.window);
      }
      break;
    }
    case kRadioLetter:
      values.set(dialog, e.id, hostapi::kRadioButton, e.number);
      if (e.number != 0) click(dialog, e.id, child.window);
      break;
    case kBitmapLetter:
      values.set(dialog, e.id, hostapi::kCheckBox, e.number);
      if (e.number != 0) click(dialog, e.id, child.window);
      break;
    case kComboLetter:
      values.set(dialog, e.id, hostapi::kComboBoxEntry, e.number);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(e.id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(child.window));
      break;
    default: break;
  }
}

}  // namespace

std::string TakeControlSnapshot(HWND dialog) {
  const DialogItemValues& values = enhancer::state().values;
  std::string snapshot;
  if (!dialog) return snapshot;
  for (HWND window : directChildren(dialog)) {
    const int id = GetDlgCtrlID(window);
    if (id == 0) continue;
    const Child child = describe(window);
    const char letter = SnapshotLetterFor(child.cls, child.style);
    std::string value;
    switch (letter) {
      case kEditLetter: {
        char text[kMaxEditText + 1] = "";
        GetWindowTextA(window, text, sizeof text);
        value = text;
        // A line break cannot be kept in a line: the text ends there.
        value = value.substr(0, value.find_first_of("\r\n"));
        break;
      }
      case kCheckLetter:
      case kRadioLetter: value = std::to_string(SendMessageA(window, BM_GETCHECK, 0, 0)); break;
      case kBitmapLetter: value = std::to_string(values.get(dialog, id, hostapi::kCheckBox)); break;
      case kComboLetter: value = std::to_string(values.get(dialog, id, hostapi::kComboBoxEntry)); break;
      default: continue;
    }
    snapshot += SnapshotLine(letter, IsWindowEnabled(window) != FALSE, id, value);
  }
  return snapshot;
}

void ApplyControlSnapshot(HWND dialog, const std::string& snapshot) {
  const DialogItemValues values = enhancer::state().values;
  if (!dialog) return;
  const std::vector<SnapshotEntry> entries = ParseControlSnapshot(snapshot);
  const std::vector<HWND> children = directChildren(dialog);
  for (const SnapshotEntry& e : entries) {
    HWND window = childById(children, e.id);
    if (!window) continue;
    const Child child = describe(window);
    if (SnapshotLetterFits(e.letter, child.cls, child.style)) applyValue(dialog, e, child, values);
  }
  // The enabled states last: the clicks above may have changed them.
  for (const SnapshotEntry& e : entries) {
    HWND window = childById(children, e.id);
    if (!window) continue;
    const Child child = describe(window);
    if (!SnapshotLetterFits(e.letter, child.cls, child.style)) continue;
    if ((IsWindowEnabled(window) != FALSE) != e.enabled) EnableWindow(window, e.enabled ? TRUE : FALSE);
  }
}

std::string TakeControlSnapshot() { return TakeControlSnapshot(enhancer::state().current.window); }
void ApplyControlSnapshot(const std::string& snapshot) {
  ApplyControlSnapshot(enhancer::state().current.window, snapshot);
}

void SetDialogItemValues(const DialogItemValues& values) { enhancer::state().values = values; }

}  // namespace suite

// The window procedure of a dialog opened for the Settings Search: after the
// dialog's own initialisation its texts are read into the harvest target and
// the dialog is cancelled before it shows.  Win32.
#include <cstring>
#include <string>

#include "enhancer_state.h"

namespace suite {

using namespace dialogenhancer;

namespace {

// Reads the title first, then visits the dialog's direct children in sibling order. A combo box
// gives its list entries instead of its window text; other classes go to HarvestChildText, which
// decides by class and text what is kept.
void harvest(HWND dialog, HarvestTarget& target) {
  char title[kMaxHarvestTitle + 1] = "";
  GetWindowTextA(dialog, title, sizeof title);
  HarvestTitle(target, title);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[64] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (std::strcmp(cls, "ComboBox") == 0) {
      const LRESULT count = SendMessageA(child, CB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < count; ++i) {
        // The length excludes the terminator that CB_GETLBTEXT writes, hence the extra byte below.
        // CB_ERR is -1 and is skipped together with empty entries.
        const LRESULT length = SendMessageA(child, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length <= 0) continue;
        std::string entry(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(child, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&entry[0]));
        HarvestEntry(target, entry.c_str());
      }
      continue;
    }
    const int length = GetWindowTextLengthA(child);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    // GetWindowTextA returns the count without the terminator, so the resize cuts it off; a child
    // without text ends as an empty string.
    text.resize(static_cast<size_t>(GetWindowTextA(child, &text[0], static_cast<int>(text.size()))));
    HarvestChildText(target, cls, text);
  }
}

}  // namespace

LRESULT CALLBACK HarvestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  enhancer::State& s = enhancer::state();
  const WNDPROC replaced = s.harvestDialog == dialog ? s.harvestReplaced : nullptr;
  if (!replaced) return DefWindowProcA(dialog, message, wParam, lParam);
  // The dialog's own procedure runs first, so the lists and captions it fills during WM_INITDIALOG
  // are there to be read.
  const LRESULT result = CallWindowProcA(replaced, dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    try {
      if (s.harvestTarget) harvest(dialog, *s.harvestTarget);
    } catch (...) {
    }
    // Sent even when the reading threw, so a harvested dialog is still cancelled.
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  }
  return result;
}

}  // namespace suite

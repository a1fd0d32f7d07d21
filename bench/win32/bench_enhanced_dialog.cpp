// The time a modal dialog takes to open and confirm itself, with and without
// the Dialog Enhancer at work on it, alternately in the same run: the same
// send-message hook feeds the enhancer in both, and only the enhanced
// openings have their command pending, so the difference is the enhancement
// (recognition, the stored snapshot applied, the stored position, the opening
// snapshot at WM_INITDIALOG and a new snapshot at OK, the caption icon).
// The dialog has the controls of the host's "Apply Articulation".  Win32.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialog_item_values.h"
#include "dialog_template.h"
#include "enhancer_feed_hook.h"
#include "fx_host.h"
#include "vxtools_dialogenhancerform.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

constexpr int kApplyArticulation = 16016;  // on the 2005 host


// Confirms itself once it has initialised, as the host's dialogs do for timing.
INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

DialogTemplate makeTemplate() {
  DialogTemplate t("Apply Articulation", 15);
  t.item(kStaticClass, "Articulation:", 100, SS_LEFT, 8, 8, 60, 10);
  const char* palette[] = {"Accent", "Staccato", "Tenuto", "Marcato", "Fermata", "Trill"};
  for (int i = 0; i < 6; ++i)
    t.item(kButtonClass, palette[i], 101 + i, BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), static_cast<short>(8 + 36 * i), 20, 34, 14);
  t.item(kButtonClass, "Apply to &all notes in the region", 110, BS_AUTOCHECKBOX | WS_GROUP, 8, 40, 200, 10);
  t.item(kButtonClass, "Only to &first note of tied notes", 111, BS_AUTOCHECKBOX, 8, 52, 200, 10);
  t.item(kButtonClass, "&Above the staff", 112, BS_AUTORADIOBUTTON | WS_GROUP, 8, 66, 100, 10);
  t.item(kButtonClass, "&Below the staff", 113, BS_AUTORADIOBUTTON, 8, 78, 100, 10);
  t.item(kButtonClass, "&Select...", 114, BS_PUSHBUTTON | WS_GROUP, 150, 66, 60, 14);
  t.item(kButtonClass, "&Keep this dialog open", 20110, BS_AUTOCHECKBOX, 8, 94, 150, 10);
  t.item(kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON, 120, 128, 50, 14);
  t.item(kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON, 180, 128, 50, 14);
  return t;
}

double now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1e6 / frequency;
}

// Microseconds per opening over `count` openings.
double block(const DialogTemplate& t, HWND owner, bool enhanced, int count) {
  const double start = now();
  for (int i = 0; i < count; ++i) {
    if (enhanced) suite::NotePendingCommand(kApplyArticulation);
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.get(), owner, dialogProc, 0);
  }
  return (now() - start) / count;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int blocks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  HWND owner = CreateWindowExA(0, "STATIC", "Bench host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  suite::LoadEnhancerSettings(0x0A000000, owner);
  // Parts left out, to see what each costs: no-icon, no-position, no-settings, no-revert.
  auto& record = suite::EnhancerRecords()[0];
  record.positionMode = record.settingsMode = 1;
  for (int i = 3; i < argc; ++i) {
    const std::string part = argv[i];
    if (part == "no-icon") suite::EnhancerGeneral()[dialogenhancer::kShowIcon] = 0;
    if (part == "no-position") record.positionMode = 0;
    if (part == "no-settings") record.settingsMode = 0;
    if (part == "no-revert") record.altRevert = 0;
  }
  suite::SetDialogItemValues(suite::DialogItemValues{MessageItemValue, SetMessageItemValue});
  const EnhancerFeedHook feedHook;
  const DialogTemplate t = makeTemplate();
  // Warm-up of both; the first enhanced opening stores the snapshot the others apply.
  block(t, owner, false, 3);
  block(t, owner, true, 3);
  // Blocks of single openings, the two kinds taking turns opening by opening,
  // so that a busy moment of the machine hits both; the median of all.
  std::vector<double> plain, enhanced;
  for (int b = 0; b < blocks; ++b) {
    for (int i = 0; i < count; ++i) {
      const bool first = (b + i) % 2 == 0;
      (first ? plain : enhanced).push_back(block(t, owner, !first, 1));
      (first ? enhanced : plain).push_back(block(t, owner, first, 1));
    }
  }
  // The parts on one open dialog: a snapshot taken, the stored one applied.
  {
    HWND open = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), owner, nullptr, 0);
    const double a = now();
    for (int i = 0; i < 50; ++i) suite::TakeControlSnapshot(open);
    const double b = now();
    for (int i = 0; i < 50; ++i) suite::ApplyControlSnapshot(open, *record.lastSettings);
    const double c = now();
    std::printf("snapshot taken %8.0f us, applied %8.0f us\n", (b - a) / 50, (c - b) / 50);
    DestroyWindow(open);
  }
  if (!record.lastSettings || record.lastSettings->empty()) {
    std::printf("the enhanced openings stored no snapshot\n");
    return 1;
  }
  std::printf("%d openings of each kind, taking turns (median, microseconds per opening)\n", blocks * count);
  std::printf("plain      %10.0f\n", median(plain));
  std::printf("enhanced   %10.0f\n", median(enhanced));
  std::printf("ratio      %10.3f (target: at most 1.20)\n", median(enhanced) / median(plain));
  suite::FreeEnhancerData();
  DestroyWindow(owner);
  return 0;
}

// The Dialog Enhancer on real dialogs of the test's own, fed by a real
// send-message hook of this thread as the suite's hooks feed it: a dialog
// recognised through its pending command (and not after the command was
// dropped), sticky settings and positions, Alt-revert and the "Revert"
// label, the icon menu's commands, snapshot lines of a foreign dialog
// ignored, the pending control of OpenHostDialogAt, colour coding, the
// harvest and the registry values.  The host's item values are played by
// the test (the same messages the test host sends) and logged in order.
// Win32.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "control_snapshot.h"
#include "dialog_item_values.h"
#include "dialog_template.h"
#include "enhancer_feed_hook.h"
#include "fx_host.h"
#include "vxtools_dialogenhancerform.h"
#include "vxtools_settings.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

constexpr uint32_t kVersion = 0x0A000000;  // 2005: "Apply Articulation" is 16016 there
constexpr int kApplyArticulation = 16016;
constexpr int kTranspose = 16026;
constexpr int kFileInfo = 10023;

enum : int { kEdit = 10, kAutoCheck = 11, kManualCheck = 12, kRadioA = 13, kRadioB = 14, kCombo = 6, kStatic = 16,
             kPush = 17, kStaticOther = 18, kHighCheck = 20001 };

std::vector<std::string> g_log;  // item values and the dialog's notifications, in order

int32_t logGet(HWND dialog, int item, int kind) {
  const int32_t value = MessageItemValue(dialog, item, kind);
  g_log.push_back("get " + std::to_string(item) + " " + std::to_string(kind) + " -> " + std::to_string(value));
  return value;
}
int16_t logSet(HWND dialog, int item, int kind, int32_t value) {
  g_log.push_back("set " + std::to_string(item) + " " + std::to_string(kind) + " " + std::to_string(value));
  return SetMessageItemValue(dialog, item, kind, value);
}

// The dialog's own procedure: fills the combo box, toggles the manual check
// box at its clicks, logs notifications, closes at OK and Cancel.
INT_PTR CALLBACK testDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      for (const char* entry : {"Quarter", "Eighth", "Cue size", "Half"})
        SendDlgItemMessageA(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      SendDlgItemMessageA(dialog, kCombo, CB_SETCURSEL, 0, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        g_log.push_back(id == IDOK ? "dialog ok" : "dialog cancel");
        DestroyWindow(dialog);
      } else if (id == kManualCheck && code == BN_CLICKED) {
        CheckDlgButton(dialog, id, IsDlgButtonChecked(dialog, id) ? BST_UNCHECKED : BST_CHECKED);
        g_log.push_back("clicked 12");
      } else if (code == BN_CLICKED && (id == kRadioA || id == kRadioB)) {
        g_log.push_back("clicked " + std::to_string(id));
      } else if (id == kCombo && code == CBN_SELCHANGE) {
        g_log.push_back("selchange 6");
      }
      return TRUE;
    }
    default: return FALSE;
  }
}


HWND g_lastDialog = nullptr;

HWND openDialog(const char* caption = "Apply Articulation") {
  DialogTemplate t(caption, 13);
  t.item(kEditClass, "", kEdit, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 10, 10, 80, 12);
  t.item(kButtonClass, "Auto", kAutoCheck, BS_AUTOCHECKBOX, 10, 26, 60, 10);
  t.item(kButtonClass, "Manual", kManualCheck, BS_CHECKBOX, 80, 26, 60, 10);
  t.item(kButtonClass, "A", kRadioA, BS_AUTORADIOBUTTON, 10, 40, 40, 10);
  t.item(kButtonClass, "B", kRadioB, BS_AUTORADIOBUTTON, 60, 40, 40, 10);
  t.item(kComboClass, "", kCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 10, 54, 80, 60);
  t.item(kStaticClass, "&Cue notes", kStatic, SS_LEFT, 100, 10, 60, 10);
  t.item(kButtonClass, "Note &shapes...", kPush, BS_PUSHBUTTON, 100, 54, 70, 14);
  t.item(kStaticClass, "Stems", kStaticOther, SS_LEFT, 100, 26, 60, 10);
  t.item(kButtonClass, "High", kHighCheck, BS_AUTOCHECKBOX, 100, 40, 40, 10);
  t.item(kStaticClass, "-", 0, SS_LEFT, 150, 40, 20, 10);  // identifier 0: never recorded
  t.item(kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON, 120, 120, 50, 14);
  t.item(kButtonClass, "Cancel", IDCANCEL, BS_PUSHBUTTON, 180, 120, 50, 14);
  g_lastDialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), nullptr, testDialogProc, 0);
  return g_lastDialog;
}

bool enhanced(HWND dialog) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog, GWLP_WNDPROC)) == &suite::EnhancedDialogProc;
}

void setKeys(std::initializer_list<int> down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  for (int k : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LSHIFT, VK_LCONTROL, VK_LMENU}) keys[k] = 0;
  for (int k : down) keys[k] = 0x80;
  SetKeyboardState(keys);
}

POINT position(HWND dialog) {
  RECT r{};
  GetWindowRect(dialog, &r);
  return POINT{r.left, r.top};
}

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Where the test's registry values live: the product key's Dlgs tree, the
// version's tree and the general block.
void clearStoredSettings() {
  RegDeleteValueA(HKEY_CURRENT_USER, "Software\\RAZorezaz\\Zelto\\DlgEnhanceGeneral");
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, suite::kSettingsKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, "DlgEnhanceGeneral");
    RegCloseKey(key);
  }
  for (const char* tree : {"Software\\RAZorezaz\\Zelto\\Dlgs", "Software\\RAZorezaz\\Zelto\\167772160"}) {
    // Two levels below each: <tree>\[Dlgs\]<command>.
    std::vector<std::string> keys;
    HKEY root = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, tree, 0, KEY_ALL_ACCESS, &root) != ERROR_SUCCESS) continue;
    char name[256];
    for (DWORD i = 0, n = sizeof name; RegEnumKeyExA(root, i, name, &n, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i, n = sizeof name)
      keys.push_back(name);
    for (const std::string& k : keys) {
      HKEY sub = nullptr;
      if (RegOpenKeyExA(root, k.c_str(), 0, KEY_ALL_ACCESS, &sub) == ERROR_SUCCESS) {
        std::vector<std::string> inner;
        for (DWORD i = 0, n = sizeof name; RegEnumKeyExA(sub, i, name, &n, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
             ++i, n = sizeof name)
          inner.push_back(name);
        for (const std::string& s : inner) RegDeleteKeyA(sub, s.c_str());
        RegCloseKey(sub);
      }
      RegDeleteKeyA(root, k.c_str());
    }
    RegCloseKey(root);
    RegDeleteKeyA(HKEY_CURRENT_USER, tree);
  }
}

class DialogEnhancer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clearStoredSettings();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "EnhancerTestHost";
    RegisterClassA(&wc);
    host_ = CreateWindowExA(0, "EnhancerTestHost", "Host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            wc.hInstance, nullptr);
    suite::LoadEnhancerSettings(kVersion, host_);
    suite::SetDialogItemValues(suite::DialogItemValues{logGet, logSet});
    hook_ = new EnhancerFeedHook;
  }
  static void TearDownTestSuite() {
    delete hook_;
    suite::FreeEnhancerData();
    DestroyWindow(host_);
    clearStoredSettings();
  }
  void SetUp() override {
    setKeys({});
    g_log.clear();
  }
  void TearDown() override {
    setKeys({});
    if (IsWindow(g_lastDialog)) DestroyWindow(g_lastDialog);
    pump();
  }
  static HWND host_;
  static EnhancerFeedHook* hook_;
};
HWND DialogEnhancer::host_ = nullptr;
EnhancerFeedHook* DialogEnhancer::hook_ = nullptr;

TEST_F(DialogEnhancer, OnlyThePendingCommandsDialogIsEnhanced) {
  HWND plain = openDialog();  // nothing pending
  EXPECT_FALSE(enhanced(plain));
  DestroyWindow(plain);

  suite::NotePendingCommand(kApplyArticulation);
  suite::NotePendingCommand(10501);  // another command taken after it
  HWND other = openDialog("Save changes?");
  EXPECT_FALSE(enhanced(other));
  DestroyWindow(other);

  // The command opened no dialog: when its dispatch returns it is dropped,
  // and a later prompt gets neither its settings nor a posted OK.
  suite::NotePendingCommand(kApplyArticulation);
  suite::DropPendingCommand(kApplyArticulation);
  setKeys({VK_SHIFT});
  HWND prompt = openDialog("Save changes?");
  EXPECT_FALSE(enhanced(prompt));
  pump();
  EXPECT_TRUE(IsWindow(prompt));
  DestroyWindow(prompt);

  suite::NotePendingCommand(kApplyArticulation);
  suite::DropPendingCommand(12345);  // another dispatch returning leaves it
  HWND dialog = openDialog();
  EXPECT_TRUE(enhanced(dialog));
  EXPECT_EQ(suite::CurrentEnhancedDialog(), dialog);
  HWND second = openDialog();  // one at a time
  EXPECT_FALSE(enhanced(second));
  DestroyWindow(second);
  DestroyWindow(dialog);
  EXPECT_EQ(suite::CurrentEnhancedDialog(), nullptr);
  EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog, GWLP_WNDPROC)), &suite::EnhancedDialogProc);
}

TEST_F(DialogEnhancer, SettingsAndPositionRememberedAcrossTwoOpenings) {
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  SetDlgItemTextA(dialog, kEdit, "Staccato");
  CheckDlgButton(dialog, kAutoCheck, BST_CHECKED);
  CheckDlgButton(dialog, kManualCheck, BST_CHECKED);
  CheckRadioButton(dialog, kRadioA, kRadioB, kRadioB);
  SendDlgItemMessageA(dialog, kCombo, CB_SETCURSEL, 2, 0);
  CheckDlgButton(dialog, kHighCheck, BST_CHECKED);
  EnableWindow(GetDlgItem(dialog, kAutoCheck), FALSE);
  SetWindowPos(dialog, nullptr, 123, 87, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  g_log.clear();
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindow(dialog));
  const auto& record = suite::EnhancerRecords()[0];
  ASSERT_TRUE(record.lastSettings);
  EXPECT_EQ(*record.lastSettings,
            "E10,Staccato\r\nc11,1\r\nC12,1\r\nR13,0\r\nR14,1\r\nD6,3\r\nC20001,1\r\n");
  EXPECT_EQ(record.savedLeft, 123);
  EXPECT_EQ(record.savedTop, 87);
  ASSERT_TRUE(record.originalSettings);  // the first opening's state
  EXPECT_EQ(*record.originalSettings, "E10,\r\nC11,0\r\nC12,0\r\nR13,0\r\nR14,0\r\nD6,1\r\nC20001,0\r\n");

  g_log.clear();
  suite::NotePendingCommand(kApplyArticulation);
  dialog = openDialog();
  const std::vector<std::string> expected = {
      "set 11 1 1",                    // automatic check box: set by the host
      "get 12 1 -> 0", "clicked 12",   // manual one: clicked until it agrees
      "get 12 1 -> 1",
      "set 13 2 0", "set 14 2 1", "clicked 14",  // a radio button set on is clicked too
      "set 6 0 3", "selchange 6",
      "get 6 0 -> 3",                  // the opening snapshot
  };
  ASSERT_GE(g_log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + expected.size()), expected);
  char text[64] = "";
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "Staccato");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kAutoCheck)));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kHighCheck), BST_UNCHECKED);  // identifiers above 20000 are never applied
  EXPECT_EQ(position(dialog).x, 123);
  EXPECT_EQ(position(dialog).y, 87);
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, WhileTheHostRunsActsAsOnAndOriginalNeedsNoAltRevert) {
  auto& staves = suite::EnhancerRecords()[3];  // "Staff/New Staves"
  staves.positionMode = staves.settingsMode = 2;
  staves.altRevert = 0;
  suite::NotePendingCommand(28027);
  HWND dialog = openDialog("New Staves");
  ASSERT_TRUE(enhanced(dialog));
  ASSERT_TRUE(staves.originalSettings);  // stored at the first opening, Alt-revert off
  EXPECT_EQ(staves.originalSettings->substr(0, 6), "E10,\r\n");
  SetDlgItemTextA(dialog, kEdit, "3");
  SetWindowPos(dialog, nullptr, 77, 66, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  suite::NotePendingCommand(28027);
  dialog = openDialog("New Staves");
  char text[16] = "";
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "3");
  EXPECT_EQ(position(dialog).x, 77);
  EXPECT_EQ(position(dialog).y, 66);
  SendMessageA(dialog, WM_COMMAND, 34466, 0);  // Original/Default settings
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "");
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, AltRevertAndTheRevertLabel) {
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  char opened[64] = "";
  GetDlgItemTextA(dialog, kEdit, opened, sizeof opened);
  SetDlgItemTextA(dialog, kEdit, "changed");

  suite::OnHostKey(VK_MENU, 0x20380001);  // Alt down
  char caption[32] = "";
  GetDlgItemTextA(dialog, IDCANCEL, caption, sizeof caption);
  EXPECT_STREQ(caption, "Revert");
  suite::OnHostKey(VK_MENU, 0x20380001);  // relabelled once
  setKeys({VK_MENU});
  SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(IsWindow(dialog));  // Alt alone: the dialog stays, with its opening state
  char now[64] = "";
  GetDlgItemTextA(dialog, kEdit, now, sizeof now);
  EXPECT_STREQ(now, opened);
  suite::OnHostKey(VK_MENU, 0xC0380001);  // Alt up, no context bit
  GetDlgItemTextA(dialog, IDCANCEL, caption, sizeof caption);
  EXPECT_STREQ(caption, "Cancel");

  setKeys({VK_MENU, VK_SHIFT});  // Alt and Shift: Cancel closes normally
  SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(DialogEnhancer, ShiftBypassConfirmsWithTheRestoredSettings) {
  suite::EnhancerRecords()[0].lastSettings = std::string("E10,bypassed\r\n");
  setKeys({VK_SHIFT});
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  pump();  // the posted OK
  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_TRUE(suite::EnhancerRecords()[0].lastSettings);
  EXPECT_EQ(suite::EnhancerRecords()[0].lastSettings->substr(0, 16), "E10,bypassed\r\nC1");

  setKeys({VK_SHIFT, VK_CONTROL});  // Shift with Ctrl: no bypass
  suite::NotePendingCommand(kApplyArticulation);
  dialog = openDialog();
  pump();
  EXPECT_TRUE(IsWindow(dialog));
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, TransposeKeepsNoStickySettingsYetRevertCopyAndPasteWork) {
  auto& transpose = suite::EnhancerRecords()[1];
  suite::NotePendingCommand(kTranspose);
  HWND dialog = openDialog("Transpose");
  ASSERT_TRUE(enhanced(dialog));
  EXPECT_FALSE(transpose.originalSettings);
  SetDlgItemTextA(dialog, kEdit, "minor third");
  SendMessageA(dialog, WM_COMMAND, 34469, 0);  // Copy all settings
  ASSERT_TRUE(transpose.clipboardSettings);
  SendMessageA(dialog, WM_COMMAND, 34465, 0);  // Revert settings
  char text[64] = "";
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "");
  SendMessageA(dialog, WM_COMMAND, 100006, 0);  // Paste all settings: only the low word counts
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "minor third");
  SendMessageA(dialog, WM_COMMAND, 34466, 0);  // Original/Default: none for this dialog
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "minor third");
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(transpose.lastSettings);
  EXPECT_FALSE(transpose.originalSettings);
  EXPECT_NE(transpose.savedLeft, dialogenhancer::kNoPosition);
}

TEST_F(DialogEnhancer, CentreAndRestoreOpenedPosition) {
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  const POINT opened = position(dialog);
  SendMessageA(dialog, WM_COMMAND, 34467, 0);  // Center dialog
  RECT r{};
  GetWindowRect(dialog, &r);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
  SendMessageA(dialog, WM_COMMAND, 34468, 0);  // Restore opened position
  EXPECT_EQ(position(dialog).x, opened.x);
  EXPECT_EQ(position(dialog).y, opened.y);
  SetWindowPos(dialog, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(dialog, WM_CLOSE, 0, 0);  // the close path stores the position (field 6 on)
  EXPECT_EQ(suite::EnhancerRecords()[0].savedLeft, 5);
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, ForeignSnapshotLinesAreIgnoredLineByLine) {
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  g_log.clear();
  // Identifiers of another host version: a check line on the edit, a combo
  // line on a radio button, a line for a control the dialog lacks, one past
  // 20000, one without a number; only the last line fits.
  suite::ApplyControlSnapshot("C10,1\r\nD13,2\r\nE99,x\r\nC20001,1\r\nR14,yes\r\nR14\r\nc16,0\r\nE10,kept\r\n");
  EXPECT_TRUE(g_log.empty()) << g_log.front();
  char text[64] = "";
  GetDlgItemTextA(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "kept");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kStatic)));  // the lower-case line on a static does nothing
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, PendingControlOfOpenHostDialogAt) {
  suite::OpenHostDialogAt(kFileInfo, kEdit);
  suite::NotePendingCommand(kFileInfo);
  HWND dialog = openDialog("File Info");
  ASSERT_TRUE(enhanced(dialog));
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEdit));
  DestroyWindow(dialog);

  // (Text Inserts, whose combo box 6 this selects, is gone from this host: any
  // dialog of the table takes the same path.)
  suite::OpenHostDialogAt(kApplyArticulation, 4);
  suite::NotePendingCommand(kApplyArticulation);
  g_log.clear();
  dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  const std::vector<std::string> tail = {"set 6 0 4", "selchange 6"};
  ASSERT_GE(g_log.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(g_log.end() - 2, g_log.end()), tail);
  EXPECT_EQ(SendDlgItemMessageA(dialog, kCombo, CB_GETCURSEL, 0, 0), 3);
  DestroyWindow(dialog);

  // A control chosen for a command whose dispatch opened nothing waits for no other dialog.
  suite::OpenHostDialogAt(kTranspose, 2);
  suite::NotePendingCommand(kTranspose);
  suite::DropPendingCommand(kTranspose);
  suite::NotePendingCommand(kApplyArticulation);
  g_log.clear();
  dialog = openDialog();
  for (const std::string& line : g_log) EXPECT_NE(line, "set 6 0 2");
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, ColourCodingOfADialogFromTheHitList) {
  dialogenhancer::SearchWords search;
  search.words = {"CUE", "SHAPES"};
  suite::SetColourCodingSearch(search);
  suite::OpenFromHitList(16514);  // posts the translated command to the host window
  suite::NotePendingCommand(kApplyArticulation);
  HWND dialog = openDialog();
  ASSERT_TRUE(enhanced(dialog));
  HDC dc = GetDC(dialog);
  auto colourOf = [&](int id) {
    return reinterpret_cast<HBRUSH>(SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id))));
  };
  HBRUSH brush = colourOf(kStatic);  // "&Cue notes" matches
  LOGBRUSH lb{};
  ASSERT_TRUE(GetObjectA(brush, sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));  // field 2 off: the text is coloured
  EXPECT_EQ(GetTextColor(dc), RGB(0x80, 0, 0));       // ColorIndex 4, dark red
  EXPECT_EQ(colourOf(kStatic), brush);                // the brush is kept
  SetTextColor(dc, 0);
  colourOf(kStaticOther);  // "Stems" does not match: the dialog's own colours
  EXPECT_EQ(GetTextColor(dc), 0u);
  suite::EnhancerGeneral()[dialogenhancer::kColourBackground] = 1;
  brush = colourOf(kStatic);
  ASSERT_TRUE(GetObjectA(brush, sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, RGB(0x80, 0, 0));
  suite::EnhancerGeneral()[dialogenhancer::kColourBackground] = 0;
  ReleaseDC(dialog, dc);

  // The frames around the matching push button ("Note &shapes...") and combo box ("Cue size").
  ShowWindow(dialog, SW_SHOW);
  SetForegroundWindow(dialog);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  SendMessageA(dialog, WM_PAINT, 0, 0);
  for (int id : {kPush, kCombo}) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT corner{r.left - 1, r.top + 3};
    ScreenToClient(dialog, &corner);
    HDC dialogDc = GetDC(dialog);
    EXPECT_EQ(GetPixel(dialogDc, corner.x, corner.y), RGB(0x80, 0, 0)) << id;
    ReleaseDC(dialog, dialogDc);
  }
  DestroyWindow(dialog);
  // The colour coding ends with its dialog.
  suite::NotePendingCommand(kApplyArticulation);
  dialog = openDialog();
  dc = GetDC(dialog);
  SetTextColor(dc, 0);
  colourOf(kStatic);
  EXPECT_EQ(GetTextColor(dc), 0u);
  ReleaseDC(dialog, dc);
  DestroyWindow(dialog);
}

TEST_F(DialogEnhancer, HarvestReadsTheDialogAndCancelsIt) {
  dialogenhancer::HarvestTarget target;
  suite::BeginHarvest(&target);
  HWND dialog = openDialog("Notation Options");
  suite::EndHarvest();
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(g_log.back(), "dialog cancel");
  EXPECT_EQ(target.title, "Notation Options");
  const std::vector<std::string> texts = {"Auto", "Manual", "A", "B", "Cue notes", "Note shapes...", "Stems",
                                          "High", "OK", "Cancel"};
  EXPECT_EQ(target.texts, texts);
  EXPECT_EQ(target.textsUpper[4], "CUE NOTES");
  const std::vector<std::string> entries = {"Quarter", "Eighth", "Cue size", "Half"};
  EXPECT_EQ(target.entries, entries);
}

TEST_F(DialogEnhancer, SettingsGoToTheRegistryAndComeBack) {
  auto& records = suite::EnhancerRecords();
  records[0].lastSettings = std::string("E10,stored\r\n");
  records[0].clipboardSettings.reset();
  records[0].savedLeft = 40;
  records[0].savedTop = 50;
  records[0].positionMode = 2;
  records[2].originalSettings = std::string("C11,1\r\n");  // Fit Music
  suite::EnhancerGeneral()[dialogenhancer::kColorIndex] = 7;
  suite::SaveEnhancerSettings();

  std::string text;
  EXPECT_TRUE(suite::ReadSettingsText("167772160\\Dlgs\\16016", "Last", text));
  EXPECT_EQ(text, "E10,stored\r\n");
  EXPECT_FALSE(suite::ReadSettingsText("167772160\\Dlgs\\16016", "Paste", text));  // none deletes the value
  unsigned char prefs[10] = {};
  ASSERT_TRUE(suite::ReadSettings(prefs, sizeof prefs, "Dlgs\\16016", "Prefs", true));
  const unsigned char expected[10] = {2, 0, 1, 0, 1, 1, 40, 0, 50, 0};
  EXPECT_EQ(std::memcmp(prefs, expected, 10), 0);
  unsigned char general[38] = {};
  ASSERT_TRUE(suite::ReadSettings(general, sizeof general, nullptr, "DlgEnhanceGeneral", true));
  EXPECT_EQ(general[6], 7);
  // A dialog this host lacks gets no key ("Barlines" is gone from 2003 on).
  EXPECT_FALSE(suite::ReadSettings(prefs, sizeof prefs, "Dlgs\\0", "Prefs", true));

  records[0].lastSettings.reset();
  records[0].savedLeft = dialogenhancer::kNoPosition;
  records[0].positionMode = 1;
  records[2].originalSettings.reset();
  suite::EnhancerGeneral()[dialogenhancer::kColorIndex] = 4;
  suite::LoadEnhancerSettings(kVersion, host_);
  EXPECT_EQ(records[0].positionMode, 2);
  EXPECT_EQ(records[0].savedLeft, 40);
  ASSERT_TRUE(records[0].lastSettings);
  EXPECT_EQ(*records[0].lastSettings, "E10,stored\r\n");
  ASSERT_TRUE(records[2].originalSettings);  // read whatever the settings mode
  EXPECT_EQ(suite::EnhancerGeneral()[dialogenhancer::kColorIndex], 7);
  suite::EnhancerGeneral()[dialogenhancer::kColorIndex] = 4;
}

}  // namespace

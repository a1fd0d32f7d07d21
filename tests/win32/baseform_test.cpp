// The tool window base on a form of the test's own, owned by a window of the
// test that plays the host's main window: minimum size, caption, the host's
// enabled state, Alt+letter, the undo keys reaching the host, MessageBoxQuiet,
// subtree moves, hint placement, the registry settings store (a test subkey)
// and the guard before calling functions published by other plug-ins (the
// shared-memory fixtures of tests/probe).  Message boxes are answered through
// their real windows.  Win32.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vxtools_baseform.h"
#include "vxtools_helpers.h"
#include "corda_binding.h"
#include "fx_host.h"
#include "read_log_export.h"
#include "vxtools_settings.h"

// Sends a real form, owned by a real host window, the messages the system would send, then checks
// the windows, the commands the host received and the message boxes shown. The fixture creates
// host, form and hook in that order and takes them down in reverse. The host's window procedure
// and the hook are called without a context pointer, so they report through globals that are
// cleared for each form test. The registry and published-function tests need no form and stand
// outside the fixture.
const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace {

std::vector<WPARAM> g_hostCommands;

// Keeps the whole wParam, so a command with a notification code in its high word would not equal
// the bare command numbers the tests expect.
LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) g_hostCommands.push_back(wParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

// Every caller registers the same class name. From the second call on, registration fails because
// the class exists, and CreateWindowExA uses the first one. The caller destroys the window.
HWND makeHost() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = hostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "BaseFormTestHost";
  RegisterClassA(&wc);
  return CreateWindowExA(0, "BaseFormTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

class TTestForm : public suite::TBaseForm {
 public:
  explicit TTestForm(HWND host) : TBaseForm(host, "TTestForm", "Razo VERI", ui::Rect{50, 50, 500, 400}) {
    SaveBtn = Add<ui::Button>("SaveBtn", ui::Rect{10, 10, 80, 24}, "&Save");
    SaveBtn->OnClick = [this] { ++saves; };
    NameEdit = Add<ui::Edit>("NameEdit", ui::Rect{10, 40, 120, 22});
    Tree = Add<ui::TreeView>("Tree", ui::Rect{10, 70, 150, 150});
    Footer = Add<ui::StaticText>("Footer", ui::Rect{10, 330, 200, 20}, "footer");
    Footer->Hint = "A hint";
    // Lets the form's key handlers see keys sent to a focused control; the undo test sends its
    // keys to NameEdit and depends on this.
    KeyPreview = true;
    OnKeyDown = [this](WORD& key, ui::ShiftState shift) {
      // The key is passed by reference, and zero marks it as used up, so the focused control does
      // not act on it as well.
      if (HostUndoKeyDown(key, shift)) key = 0;
    };
    OnKeyPress = [this](char& key) { HostUndoKeyPress(key); };
  }
  // Appends true for activation and false for deactivation. Showing the form can already add
  // entries, so a test that compares the list clears it first.
  void OnActivation(bool activated) override { activations.push_back(activated); }
  ui::Button* SaveBtn;
  ui::Edit* NameEdit;
  ui::TreeView* Tree;
  ui::StaticText* Footer;
  int saves = 0;
  std::vector<bool> activations;
};

// One answered message box. collapseOn is the form's CollapseOnDeactivate at the moment the box
// was activated, which can no longer be read once the call showing the box has returned.
struct ShownBox {
  std::string caption, text;
  bool collapseOn;
};
std::vector<ShownBox> g_boxes;
HHOOK g_cbtHook = nullptr;
TTestForm* g_form = nullptr;

// Runs for every window this thread activates, the host and the form included, so the class name
// picks out the system's dialog boxes (#32770). With g_form null, as outside the fixture,
// collapseOn is recorded as false.
LRESULT CALLBACK answerBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    char className[32] = {}, caption[200] = {}, text[500] = {};
    GetClassNameA(box, className, sizeof className);
    if (std::string(className) == "#32770") {
      GetWindowTextA(box, caption, sizeof caption);
      // 0xFFFF is the identifier a message box gives its text control.
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      g_boxes.push_back({caption, text, g_form && g_form->CollapseOnDeactivate});
      // Posted, not sent: the box is still being activated here, and its own message loop takes
      // the command afterwards and closes it with IDOK.
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

class BaseFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Application::Initialize();
    host = makeHost();
    form = new TTestForm(host);
    g_form = form;
    g_boxes.clear();
    g_hostCommands.clear();
    // Installed before Show, so a box raised while the form first appears is answered too and
    // cannot block the run. The hook covers this thread alone, which needs no module handle.
    g_cbtHook = SetWindowsHookExA(WH_CBT, answerBoxes, nullptr, GetCurrentThreadId());
    form->Show();
  }
  // The form goes before the host, because destroying an owner window also destroys the windows it
  // owns, and the form object would be left with a dead handle.
  void TearDown() override {
    UnhookWindowsHookEx(g_cbtHook);
    g_form = nullptr;
    delete form;
    DestroyWindow(host);
  }
  HWND host = nullptr;
  TTestForm* form = nullptr;
};

TEST_F(BaseFormTest, CaptionCarriesTheVersionAndMinimumSizeHolds) {
  char caption[100] = {};
  GetWindowTextA(form->Handle(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Razo VERI v 0.17c");

  form->MinimumWidth = 400;
  form->MinimumHeight = 300;
  MINMAXINFO info{};
  // The larger bound wins on each axis separately: the width rises from 100 to 400, while the
  // height stays at 350 because 300 is less.
  info.ptMinTrackSize = POINT{100, 350};
  SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 400);
  EXPECT_EQ(info.ptMinTrackSize.y, 350);  // a larger system bound stays

  // Here the system asks for the limits itself, without the 350 filled in above, so a request for
  // 120 by 90 ends at 400 by 300.
  SetWindowPos(form->Handle(), nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rect{};
  GetWindowRect(form->Handle(), &rect);
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 300);

  form->MinimumWidth = form->MinimumHeight = 0;  // as while collapsing
  SetWindowPos(form->Handle(), nullptr, 0, 0, 220, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(form->Handle(), &rect);
  EXPECT_EQ(rect.right - rect.left, 220);
}

// Empties the queue and returns without waiting, so that whatever the form posted in answer to a
// change is done before its state is read. Without TranslateMessage, key messages produce no
// characters.
void pumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST_F(BaseFormTest, ActivationReachesTheToolAndADialogBorderIsReported) {
  form->activations.clear();
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(form->activations, (std::vector<bool>{false, true}));
  EXPECT_TRUE(g_boxes.empty());

  // A second form on the same host, differing by its border style. Its Show raises the box, the
  // hook answers it, and the form is destroyed at the end of the test, before TearDown destroys
  // the host.
  suite::TBaseForm dialogStyled(host, "TWrongForm", "Wrong", ui::Rect{0, 0, 200, 100}, ui::BorderStyle::Dialog);
  dialogStyled.Show();
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].caption, "bsDialog Error");
  EXPECT_EQ(g_boxes[0].text, "bsDialog error in main form. Please report this error back to the developer.");
}

TEST_F(BaseFormTest, FollowsTheHostsEnabledState) {
  // A modal state of the host: both disabled; the form enabled alone stays disabled.
  EnableWindow(host, FALSE);
  EnableWindow(form->Handle(), FALSE);
  EnableWindow(form->Handle(), TRUE);
  pumpMessages();
  EXPECT_FALSE(IsWindowEnabled(form->Handle()));
  // The modal state ends: the form is enabled before the host, and still follows it.
  EnableWindow(form->Handle(), TRUE);
  // Both windows are enabled before the queue is emptied, so what counts is the host's state when
  // the queued work runs, not its state when the form was enabled.
  EnableWindow(host, TRUE);
  pumpMessages();
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  // Disabled alone while the host is enabled: it comes back.
  EnableWindow(form->Handle(), FALSE);
  pumpMessages();
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(BaseFormTest, AltLetterThroughMenuCharPressesTheButton) {
  // Without a main menu, Alt+letter arrives with the system menu's flag.
  for (char ch : {'s', 'S'}) {
    // The low word carries the character and the high word the menu kind. MNC_CLOSE in the
    // result's high word tells the system to close the menu, which is how a handled letter is
    // recognised.
    const LRESULT result = SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM(ch, MF_SYSMENU), 0);
    EXPECT_EQ(HIWORD(result), MNC_CLOSE) << ch;
  }
  EXPECT_EQ(form->saves, 2);
  // A menu-bar kind the window does not have, and a letter nothing takes: not handled.
  EXPECT_NE(HIWORD(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('s', 0), 0)), MNC_CLOSE);
  EXPECT_NE(HIWORD(SendMessageA(form->Handle(), WM_MENUCHAR, MAKEWPARAM('q', MF_SYSMENU), 0)), MNC_CLOSE);
  EXPECT_EQ(form->saves, 2);
}

TEST_F(BaseFormTest, UndoKeysReachTheHostAndTheFocusStays) {
  form->NameEdit->SetFocus();
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The key messages carry no modifiers, so Ctrl is set in the thread's keyboard state; the high
  // bit, 0x80, means down. It is cleared again below, before the plain Z.
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(form->NameEdit->Handle(), WM_KEYDOWN, 'Z', 0);
  SendMessageA(form->NameEdit->Handle(), WM_KEYDOWN, 'Y', 0);
  SendMessageA(form->NameEdit->Handle(), WM_KEYDOWN, 'X', 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  SendMessageA(form->NameEdit->Handle(), WM_KEYDOWN, 'Z', 0);  // without Ctrl: nothing
  // Ctrl+Z gave 10501 and Ctrl+Y 10502; Ctrl+X and the plain Z added nothing.
  EXPECT_EQ(g_hostCommands, (std::vector<WPARAM>{10501, 10502}));
  EXPECT_EQ(GetFocus(), form->NameEdit->Handle());
  suite::SendHostToggleTwice(host);
  EXPECT_EQ(g_hostCommands, (std::vector<WPARAM>{10501, 10502, 10703, 10703}));
  EXPECT_TRUE(form->CollapseOnDeactivate);

  // The control characters and the letters of the undo keys never reach the edit.
  for (char ch : {char(26), char(25), 'z', 'Y', 'a'}) SendMessageA(form->NameEdit->Handle(), WM_CHAR, ch, 0);
  // Characters 26 and 25 are what Ctrl+Z and Ctrl+Y translate to, after the letters' places in the
  // alphabet. The 'a' shows that other input still gets through.
  EXPECT_EQ(form->NameEdit->Text(), "a");
}

// Activating the box deactivates the form, so the flag has to be off by then and on again once the
// call returns. The hook supplies the first reading, the last line the second.
TEST_F(BaseFormTest, MessageBoxQuietKeepsTheWindowFromCollapsing) {
  EXPECT_EQ(form->MessageBoxQuiet(form->Handle(), "Saved.", MB_OK, "Razo VERI"), IDOK);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].caption, "Razo VERI");
  EXPECT_EQ(g_boxes[0].text, "Saved.");
  EXPECT_FALSE(g_boxes[0].collapseOn);
  EXPECT_TRUE(form->CollapseOnDeactivate);
}

TEST_F(BaseFormTest, UndoLabelTooLongIsReportedAndCut) {
  const std::string label = suite::UndoLabel(std::string(75, 'x'), form->Handle());
  EXPECT_EQ(label.size(), suite::kUndoLabelMax);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].caption, "Zelto! Undo String Error");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(g_boxes[0].text.rfind("Zelto! bug: String 'xxx", 0), 0u);
  // The longest label the suite builds passes without a message.
  EXPECT_EQ(suite::UndoLabel("Settings Transfer from '" + std::string(30, 'p') + "'", form->Handle()).size(), 64u);
  EXPECT_EQ(g_boxes.size(), 1u);
}

TEST_F(BaseFormTest, UsedControlsAndDetachedUpDowns) {
  suite::SetControlUsed(form->NameEdit, true);
  EXPECT_TRUE(suite::IsControlUsed(form->NameEdit));
  EXPECT_EQ(form->NameEdit->GetFont().style, unsigned(ui::fsBold));
  EXPECT_EQ(form->NameEdit->Color(), GetSysColor(COLOR_WINDOW));
  suite::SetControlUsed(form->NameEdit, false);
  EXPECT_FALSE(suite::IsControlUsed(form->NameEdit));
  EXPECT_EQ(form->NameEdit->GetFont().style, unsigned(ui::fsItalic));
  EXPECT_EQ(form->NameEdit->Color(), GetSysColor(COLOR_BTNFACE));
  suite::SetControlUsed(form->Footer, false);
  EXPECT_EQ(form->Footer->GetFont().color, GetSysColor(COLOR_GRAYTEXT));

  auto* size = form->Add<ui::Edit>("SizeEdit", ui::Rect{200, 40, 60, 22});
  // Placed on purpose at top 30 and height 40, unlike the edit's 40 and 22, so the last two checks
  // show that detaching lines it up with its edit. Tag then keeps the edit that Associate no
  // longer names.
  auto* spin = form->Add<ui::UpDown>("SizeUpDown", ui::Rect{262, 30, 16, 40}, 0, 100);
  spin->SetAssociate(size);
  suite::DetachUpDown(spin);
  EXPECT_EQ(spin->Associate(), nullptr);
  EXPECT_EQ(spin->Tag, reinterpret_cast<INT_PTR>(size));
  EXPECT_EQ(spin->Bounds().top, size->Bounds().top);
  EXPECT_EQ(spin->Bounds().height, size->Bounds().height);
}

TEST_F(BaseFormTest, MoveTreeNodeKeepsTheSelection) {
  ui::TreeView* tree = form->Tree;
  for (const char* text : {"A", "B", "C", "D"}) tree->AddChild(nullptr, text);
  const auto order = [tree] {
    std::string texts;
    for (ui::TreeNode node = tree->Root(); node; node = tree->NextSibling(node)) texts += tree->Text(node);
    return texts;
  };
  ui::TreeNode b = tree->FindNode("B");
  tree->SetSelected(b);
  // Each move's result replaces the handle passed in, and the selection is compared with that
  // result. The first flag means up, the second all the way: down one step turns ABCD into ACBD,
  // and up all the way turns that into BACD, where a single step would have given ABCD.
  b = form->MoveTreeNode(tree, b, false, false);
  EXPECT_EQ(order(), "ACBD");
  EXPECT_EQ(tree->Selected(), b);
  b = form->MoveTreeNode(tree, b, true, true);
  EXPECT_EQ(order(), "BACD");
  EXPECT_EQ(form->MoveTreeNode(tree, b, true, false), b);  // first already: nothing
  EXPECT_EQ(order(), "BACD");
  b = form->MoveTreeNode(tree, b, false, true);
  EXPECT_EQ(order(), "ACDB");
  EXPECT_EQ(tree->Text(tree->Selected()), "B");
}

TEST_F(BaseFormTest, HintSitsBesideTheControlOnTheMousesSide) {
  const RECT control = form->Footer->ScreenRect();
  // The nearer corner decides: a mouse at the lower right puts the hint below with right edges
  // flush, one at the upper left puts it above with left edges flush.
  struct Case {
    POINT mouse;
    bool below, rightAligned;
  } cases[] = {
      {{control.right - 2, control.bottom - 2}, true, true},
      {{control.left + 2, control.top + 2}, false, false},
  };
  for (const Case& c : cases) {
    ui::Application::ActivateHint(form->Footer, c.mouse);
    RECT hint{};
    GetWindowRect(ui::Application::Hints().Handle(), &hint);
    if (c.below)
      EXPECT_EQ(hint.top, control.bottom);
    else
      EXPECT_EQ(hint.bottom, control.top);
    if (c.rightAligned)
      EXPECT_EQ(hint.right, control.right);
    else
      EXPECT_EQ(hint.left, control.left);
    ui::Application::CancelHint();
  }
  // A control without a hint of its own shows its parent's, beside the parent.
  auto* group = form->Add<ui::GroupBox>("Group", ui::Rect{250, 200, 200, 120}, "Group");
  group->Hint = "Group hint";
  auto* inner = group->Add<ui::Button>("Inner", ui::Rect{10, 20, 60, 24}, "Inner");
  const RECT groupRect = group->ScreenRect();
  const RECT innerRect = inner->ScreenRect();
  // The mouse is near the upper left corner of both the button and the group, so the hint goes
  // above and to the left, but measured from the group's rectangle.
  ui::Application::ActivateHint(inner, POINT{innerRect.left + 1, innerRect.top + 1});
  RECT hint{};
  GetWindowRect(ui::Application::Hints().Handle(), &hint);
  EXPECT_EQ(hint.bottom, groupRect.top);
  EXPECT_EQ(hint.left, groupRect.left);
  ui::Application::CancelHint();
}

TEST(SettingsStore, RoundTripShortValuesAndRealWriteResults) {
  const char* subkey = "BaseFormTest";
  const unsigned char stored[6] = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(suite::WriteSettings(stored, sizeof stored, subkey, "Record"));

  unsigned char record[10];
  // The 0xEE filler makes untouched bytes visible. Six bytes are stored and ten asked for: with
  // the last argument false the other four keep 0xEE, with true they become zero.
  std::memset(record, 0xEE, sizeof record);
  ASSERT_TRUE(suite::ReadSettings(record, sizeof record, subkey, "Record", false));
  EXPECT_EQ(std::memcmp(record, "\x01\x02\x03\x04\x05\x06\xEE\xEE\xEE\xEE", 10), 0);
  ASSERT_TRUE(suite::ReadSettings(record, sizeof record, subkey, "Record", true));
  EXPECT_EQ(std::memcmp(record, "\x01\x02\x03\x04\x05\x06\0\0\0\0", 10), 0);
  unsigned char small[4] = {};
  // A buffer shorter than the stored value is no failure; it receives the first four of the six
  // bytes.
  ASSERT_TRUE(suite::ReadSettings(small, sizeof small, subkey, "Record", true));
  EXPECT_EQ(std::memcmp(small, "\x01\x02\x03\x04", 4), 0);

  std::memset(record, 0xEE, sizeof record);
  EXPECT_FALSE(suite::ReadSettings(record, sizeof record, subkey, "Missing", true));
  EXPECT_FALSE(suite::ReadSettings(record, sizeof record, "NoSuchSubkey", "Record", true));
  // The failed reads left the buffer alone, although they asked for the rest to be zeroed.
  EXPECT_EQ(record[0], 0xEE);

  std::string text;
  ASSERT_TRUE(suite::WriteSettingsText("C:\\Styles", subkey, "Folder"));
  ASSERT_TRUE(suite::ReadSettingsText(subkey, "Folder", text));
  EXPECT_EQ(text, "C:\\Styles");
  EXPECT_FALSE(suite::ReadSettingsText(subkey, "Record", text));  // binary, not a text
  // A null text removes the value, so the next read finds nothing.
  ASSERT_TRUE(suite::WriteSettingsText(nullptr, subkey, "Folder"));
  EXPECT_FALSE(suite::ReadSettingsText(subkey, "Folder", text));

  // A key the registry refuses (names are at most 255 characters): the write says so.
  EXPECT_FALSE(suite::WriteSettings(stored, sizeof stored, std::string(300, 'k').c_str(), "Record"));
  EXPECT_FALSE(suite::WriteSettingsText("x", std::string(300, 'k').c_str(), "Folder"));

  RegDeleteKeyA(HKEY_CURRENT_USER, (std::string(suite::kSettingsKey) + "\\" + subkey).c_str());
}

// The fixtures of tests/probe, loaded into this process as the host would load them.
HMODULE loadFixture(const char* folder, const char* file, int32_t version, HWND host) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string full(path);
  // Keeps the program's folder with its backslash and looks for the fixture below it, so the
  // result does not depend on the current directory.
  full = full.substr(0, full.find_last_of('\\') + 1) + "ProbePlugins\\" + folder + "\\" + file;
  HMODULE module = LoadLibraryA(full.c_str());
  if (!module) return nullptr;
  using Version = int32_t(WINAPI*)(int32_t);
  using Init = int16_t(WINAPI*)(HWND, int32_t);
  reinterpret_cast<Version>(reinterpret_cast<void*>(GetProcAddress(module, "FinaleExtensionVersion")))(version);
  reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(module, "FinaleExtensionInit")))(host, 0);
  return module;
}

TEST(PublishedFunctions, OnlyCodeOfALoadedModuleIsCalled) {
  HWND host = makeHost();
  HMODULE harpkit = loadFixture("SharedBlocks", "harpkitfixture.fxt", 1111, host);
  HMODULE stray = loadFixture("StrayBlock", "strayfixture.fxt", 2222, host);
  ASSERT_TRUE(harpkit && stray);

  // The version given to a fixture at loading tells its published names apart: 1111 finds the
  // first fixture, 2222 the second, and 3333 below finds none.
  const uintptr_t query = suite::ProbeHarpkit(1111);
  EXPECT_EQ(query, reinterpret_cast<uintptr_t>(GetProcAddress(harpkit, "HarpkitQuery")));
  int32_t result = -1;
  EXPECT_TRUE(suite::CallPublishedQuery(query, 1, 0, nullptr, result));
  EXPECT_EQ(result, 3);

  // An address inside no module, and one of the fixture's data: never called.
  const uintptr_t strayAddress = suite::ProbeHarpkit(2222);
  EXPECT_NE(strayAddress, 0u);
  EXPECT_FALSE(suite::CallPublishedQuery(strayAddress, 1, 0, nullptr, result));
  // A refused call sets the result to 0; it still held 3 from the call before.
  EXPECT_EQ(result, 0);
  using Publish = int32_t(WINAPI*)(const char*);
  auto publishData = reinterpret_cast<Publish>(reinterpret_cast<void*>(GetProcAddress(harpkit, "PublishData")));
  ASSERT_EQ(publishData("fixturedata"), 1);
  const uintptr_t data = suite::ProbeSharedBlock("fixturedata1111");
  EXPECT_NE(data, 0u);
  // This address does lie inside a loaded module, but in its data, so belonging to a module is not
  // enough to be called.
  EXPECT_FALSE(suite::AddressInLoadedCode(data));
  EXPECT_FALSE(suite::CallPublishedQuery(data, 1, 0, nullptr, result));
  EXPECT_FALSE(suite::CallPublishedQuery(0, 1, 0, nullptr, result));

  // Partners publish host command numbers under their prefixes.
  using PublishCommand = int32_t(WINAPI*)(const char*, int32_t);
  auto publishCommand =
      reinterpret_cast<PublishCommand>(reinterpret_cast<void*>(GetProcAddress(harpkit, "PublishCommand")));
  ASSERT_EQ(publishCommand(suite::kPartnerPlugins[4].prefix, 34567), 1);
  EXPECT_EQ(suite::ProbePartnerPlugin(4, 1111), 34567u);
  // An index with nothing published, or a negative one, yields 0 just as a missing block does.
  EXPECT_EQ(suite::ProbePartnerPlugin(3, 1111), 0u);
  EXPECT_EQ(suite::ProbePartnerPlugin(6, 1111), 0u);
  EXPECT_EQ(suite::ProbePartnerPlugin(-1, 1111), 0u);
  EXPECT_EQ(suite::ProbeHarpkit(3333), 0u);

  using Terminate = void(WINAPI*)(int32_t);
  for (HMODULE module : {harpkit, stray}) {
    // Terminate has to run while the module is still loaded, and the host window handed to Init
    // outlives both fixtures.
    reinterpret_cast<Terminate>(reinterpret_cast<void*>(GetProcAddress(module, "FinaleExtensionTerminate")))(0);
    FreeLibrary(module);
  }
  DestroyWindow(host);
}

// Last in this program: the binding stays for the process.  The recording
// stand-in of cordalib, loaded as the host loads it, logs the collapse calls.
std::string fixtureLog(HMODULE fixture) { return zelto_test::readLogExport(fixture); }

TEST_F(BaseFormTest, ZZ_CollapsesThroughTheLibraryUnlessSwitchedOff) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file(path);
  file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\Recording\\cordalib.fxt";
  HMODULE fixture = LoadLibraryA(file.c_str());
  ASSERT_NE(fixture, nullptr) << file;
  ASSERT_TRUE(suite::CordaHandshake(2, 14));
  // Reading the log also empties it, so this drops what the handshake wrote and the comparisons
  // below start clean.
  fixtureLog(fixture);

  SendMessageA(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(fixtureLog(fixture),
            "pFTX_ToggleWindowSize window restore 0 state set force 0\n"
            "pFTX_ToggleWindowSize window restore 1 state set force 0");
  form->CollapseOnDeactivate = false;
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(fixtureLog(fixture), "");
  form->CollapseOnDeactivate = true;

  EXPECT_TRUE(suite::OpenHelpLink(suite::kSupportPage));
  EXPECT_EQ(fixtureLog(fixture), std::string("pFTX_LoadURL ") + suite::kSupportPage);
}

}  // namespace

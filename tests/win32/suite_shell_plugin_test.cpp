// The plug-in's shell on a thread of the test's own, through the real entry
// points: a window of the test plays the host's main window, a recording
// Dialog Enhancer (the interface of vxtools_dialogenhancerform.h, defined
// here) logs what the hooks hand it, recording tools fill the registry, and
// keys go through the input queue.  Every case compares the ordered log with
// its table and names the first difference: commands from the queue and their
// dispatch, the replacement of "Select Default Fonts", the dialog keys of the
// suite's active form, opening and reusing tool windows, the notifications,
// and the orders of start-up and termination.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plugin_entry.h"
#include "read_log_export.h"
#include "shell_sequence.h"
#include "ui.h"
#include "vxtools_baseform.h"
#include "vxtools_dialogenhancerform.h"
#include "vxtools_shell.h"
#include "vxtools_shellnotify.h"
#include "vxtools_toolregistry.h"

namespace {

suite::CallSequence g_log;
void logLine(const std::string& line) { g_log.push_back(line); }

std::string hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

}  // namespace

// The recording Dialog Enhancer.
namespace suite {
void LoadEnhancerSettings(uint32_t, HWND) { logLine("load enhancer settings"); }
void SaveEnhancerSettings() { logLine("save enhancer settings"); }
void FreeEnhancerData() { logLine("free enhancer data"); }
void OnHostMessage(UINT message, WPARAM, LPARAM, HWND) {
  if (message == WM_INITDIALOG) logLine("dialog opens");
}
void OnHostKey(WPARAM key, LPARAM data) {
  if ((static_cast<uint32_t>(data) & 0x80000000u) == 0) logLine("host key " + hex(static_cast<unsigned>(key)));
}
void NotePendingCommand(int command) { logLine("note " + std::to_string(command)); }
void DropPendingCommand(int command) { logLine("drop " + std::to_string(command)); }
bool IsReplacedCommand(int command) { return command == 11708; }
void OpenHostDialogAt(int, int) {}
void HoldSyntheticCtrl(bool) {}
QuickNavigatorShortcut EnhancerShortcut() { return {}; }
}  // namespace suite

namespace {

constexpr WPARAM kDialogCommand = 500;  // the host opens a dialog for it
constexpr WPARAM kPlainCommand = 501;   // the host does something without a dialog
HWND g_host = nullptr;

INT_PTR CALLBACK selfClosingDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) SetTimer(dialog, 1, 20, nullptr);
  if (message == WM_TIMER && IsWindowVisible(dialog)) {
    logLine("dialog closes");
    EndDialog(dialog, IDOK);
  }
  return message == WM_INITDIALOG;
}

void runHostDialog() {
  struct {
    DLGTEMPLATE header;
    WORD menu, windowClass, title;
  } dialog{};
  dialog.header.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  dialog.header.cx = 120;
  dialog.header.cy = 40;
  DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &dialog.header, g_host, selfClosingDialog, 0);
}

// The menu commands the host gave the suite's items 0..5 (as the grouping finds them).
constexpr int kFirstSuiteCommand = 600;

LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const int command = LOWORD(wParam);
    logLine("host command " + std::to_string(command));
    if (command == static_cast<int>(kDialogCommand)) runHostDialog();
    if (command >= kFirstSuiteCommand && command < kFirstSuiteCommand + 6)
      FinaleExtensionInvoke(window, static_cast<int16_t>(command - kFirstSuiteCommand), 0, 0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The host's loop: every message taken is offered to the message-filter hooks first.
void pumpFor(DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (CallMsgFilterA(&msg, MSGF_USER)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

INPUT keyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, 0));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  if (key >= VK_LEFT && key <= VK_DOWN) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  return input;
}

// Presses and releases the key (with Alt held when asked) through the input queue.
void press(WORD key, bool alt = false) {
  std::vector<INPUT> inputs;
  if (alt) inputs.push_back(keyInput(VK_MENU, false));
  inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(key, true));
  if (alt) inputs.push_back(keyInput(VK_MENU, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  pumpFor(150);
}

void CALLBACK pressEscapeThenReturn(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  INPUT inputs[] = {keyInput(VK_ESCAPE, false), keyInput(VK_ESCAPE, true), keyInput(VK_RETURN, false),
                    keyInput(VK_RETURN, true)};
  SendInput(4, inputs, sizeof(INPUT));
}

// A modeless tool window of the suite's kind.
class TKeyForm : public ui::Form {
 public:
  explicit TKeyForm(HWND owner) : ui::Form(owner, "TKeyForm", "Keys", ui::Rect{300, 200, 320, 220}) {
    NameEdit = Add<ui::Edit>("NameEdit", ui::Rect{10, 10, 120, 22});
    ChoiceCombo = Add<ui::ComboBox>("ChoiceCombo", ui::Rect{10, 40, 120, 120});
    for (const char* item : {"One", "Two", "Three"}) ChoiceCombo->AddItem(item);
    ChoiceCombo->SetItemIndex(0);
    KeepReturnEdit = Add<ui::Edit>("KeepReturnEdit", ui::Rect{10, 70, 120, 22});
    KeepReturnEdit->Tag = 9998;
    OKBtn = Add<ui::Button>("OKBtn", ui::Rect{10, 110, 80, 26}, "OK");
    OKBtn->SetDefault(true);
    OKBtn->OnClick = [] { logLine("OKBtn click"); };
    OtherBtn = Add<ui::Button>("OtherBtn", ui::Rect{100, 110, 80, 26}, "Other");
    OtherBtn->OnClick = [] { logLine("OtherBtn click"); };
    OnHide = [] { logLine("form hidden"); };
  }
  ui::Edit* NameEdit;
  ui::ComboBox* ChoiceCombo;
  ui::Edit* KeepReturnEdit;
  ui::Button* OKBtn;
  ui::Button* OtherBtn;
};

// The recording tools: one window class for all, named after the tool.
const char* const kToolNames[suite::kToolCount] = {"DialogEnhancer", "RazoVeri",         "TextBlockManager",
                                                   "RehearsalFigures", "TempoViewer",    "SettingsTransfer",
                                                   "DefaultFonts"};

class TRecordingTool : public suite::TBaseForm {
 public:
  explicit TRecordingTool(const char* name) : TBaseForm(nullptr, name, name, ui::Rect{40, 40, 240, 160}) {
    OnCloseQuery = [this](bool&) { logLine(std::string("close ") + Name() + (CloseSafetyCheck ? " checked" : "")); };
  }
  ~TRecordingTool() override { logLine(std::string("destroy ") + Name()); }
};

template <int I>
suite::TBaseForm* createTool() {
  logLine(std::string("create ") + kToolNames[I]);
  return new TRecordingTool(kToolNames[I]);
}
template <int I>
void loadToolSettings() {
  logLine(std::string("load ") + kToolNames[I]);
}
template <int I>
void saveToolSettings() {
  logLine(std::string("save ") + kToolNames[I]);
}

int32_t runTransfer(suite::TBaseForm& window) {
  logLine("transfer " + window.Name());
  return 1;
}

template <int I>
suite::ToolEntry recordingTool() {
  suite::ToolEntry entry{static_cast<suite::ToolId>(I), kToolNames[I]};
  entry.create = createTool<I>;
  entry.firstOpened = [](suite::TBaseForm& w) { logLine("first opened " + w.Name()); };
  entry.goToSubItem = [](suite::TBaseForm& w, int16_t sub) { logLine("go to " + w.Name() + " " + std::to_string(sub)); };
  entry.reload = [](suite::TBaseForm& w, int32_t from, int32_t now) {
    logLine("reload " + w.Name() + " from " + std::to_string(from) + " for " + std::to_string(now));
  };
  entry.languageChanged = [](suite::TBaseForm& w) { logLine("language " + w.Name()); };
  entry.shutdown = [](suite::TBaseForm& w) { logLine("shutdown " + w.Name()); };
  entry.loadSettings = loadToolSettings<I>;
  entry.saveSettings = saveToolSettings<I>;
  if (I == static_cast<int>(suite::ToolId::SettingsTransfer)) entry.runPendingTransfer = runTransfer;
  return entry;
}

void installRecordingTools() {
  suite::ToolRegistry& tools = suite::ToolRegistry::Instance();
  tools.Install(recordingTool<0>());
  tools.Install(recordingTool<1>());
  tools.Install(recordingTool<2>());
  tools.Install(recordingTool<3>());
  tools.Install(recordingTool<4>());
  tools.Install(recordingTool<5>());
  tools.Install(recordingTool<6>());
}

class SuiteHooksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (g_host) return;  // once for every fixture of this file
    ui::Application::Initialize();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = hostProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "SuiteHooksTestHost";
    RegisterClassA(&windowClass);
    g_host = CreateWindowExA(0, "SuiteHooksTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(FinaleExtensionVersion(0x07000000), -1);
    installRecordingTools();
    g_log.clear();
    ASSERT_EQ(FinaleExtensionInit(g_host, 0), 1);
    EXPECT_TRUE(suite::SequenceIs(g_log, {"load enhancer settings", "load TextBlockManager", "load RehearsalFigures"}));
    pumpFor(50);
  }
  void SetUp() override { g_log.clear(); }
};

TEST_F(SuiteHooksTest, ACommandFromTheQueueIsNotedThenDroppedWhenItsDispatchReturned) {
  PostMessageA(g_host, WM_COMMAND, kPlainCommand, 0);
  pumpFor(100);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"note 501", "host command 501", "drop 501"}));
  // A command sent to the window never passes the queue: the hooks do not see it.
  g_log.clear();
  SendMessageA(g_host, WM_COMMAND, kPlainCommand, 0);
  pumpFor(50);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 501"}));
}

TEST_F(SuiteHooksTest, ACommandThatOpensADialogIsDroppedOnlyAfterTheDialog) {
  PostMessageA(g_host, WM_COMMAND, kDialogCommand, 0);
  pumpFor(300);
  // The dialog's own loop takes messages deeper inside the dispatch: no drop
  // there.  The host's loop takes the next message after the dispatch.
  PostMessageA(g_host, WM_NULL, 0, 0);
  pumpFor(50);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"note 500", "host command 500", "dialog opens", "dialog closes", "drop 500"}));
}

TEST_F(SuiteHooksTest, SelectDefaultFontsBecomesARequestTheReentryClears) {
  // A 2002 host: the message-filter hook takes the command out of the host's
  // loop; the request re-enters through the suite's first menu command, which
  // is 0 here (no menu grouped), so the host gets command 0 and nothing is
  // served; the request is gone afterwards.
  PostMessageA(g_host, WM_COMMAND, 11708, 0);
  pumpFor(100);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 0"}));
  EXPECT_EQ(suite::Shell().requests.pendingCommand, 0);
}

class SuiteHooksKeysTest : public SuiteHooksTest {
 protected:
  void SetUp() override {
    form = new TKeyForm(g_host);
    form->Show();
    SetForegroundWindow(form->Handle());
    pumpFor(100);
    g_log.clear();
  }
  void TearDown() override { delete form; }
  // Shows the form again with the focus on the control.
  void focusOn(ui::Control* control) {
    if (!IsWindowVisible(form->Handle())) form->Show();
    SetForegroundWindow(form->Handle());
    control->SetFocus();
    pumpFor(50);
    g_log.clear();
  }
  std::string focusedName() {
    ui::Control* control = form->ActiveControl();
    return control ? control->Name() : "none";
  }
  TKeyForm* form = nullptr;
};

TEST_F(SuiteHooksKeysTest, EscapeClosesTheFormUnlessTheControlKeepsIt) {
  struct Case {
    const char* what;
    ui::Control* (*control)(TKeyForm&);
    bool dropDown;
    WORD key;
    suite::CallSequence log;
    bool visibleAfter;
  } cases[] = {
      {"Escape in an edit", [](TKeyForm& f) -> ui::Control* { return f.NameEdit; }, false, VK_ESCAPE, {"form hidden"}, false},
      {"Escape in a dropped-down combo box closes its list",
       [](TKeyForm& f) -> ui::Control* { return f.ChoiceCombo; }, true, VK_ESCAPE, {"host key 0x1B"}, true},
      {"Escape in a closed combo box", [](TKeyForm& f) -> ui::Control* { return f.ChoiceCombo; }, false, VK_ESCAPE,
       {"form hidden"}, false},
      {"Return in Tag 9998 stays with the control", [](TKeyForm& f) -> ui::Control* { return f.KeepReturnEdit; },
       false, VK_RETURN, {"host key 0x0D"}, true},
      {"Escape in Tag 9998", [](TKeyForm& f) -> ui::Control* { return f.KeepReturnEdit; }, false, VK_ESCAPE,
       {"form hidden"}, false},
      {"Return presses the default button", [](TKeyForm& f) -> ui::Control* { return f.NameEdit; }, false, VK_RETURN,
       {"OKBtn click"}, true},
      {"an arrow in an edit is the edit's", [](TKeyForm& f) -> ui::Control* { return f.NameEdit; }, false, VK_RIGHT,
       {"host key 0x27"}, true},
  };
  for (const Case& c : cases) {
    focusOn(c.control(*form));
    if (c.dropDown) {
      form->ChoiceCombo->SetDroppedDown(true);
      pumpFor(50);
      g_log.clear();
    }
    press(c.key);
    EXPECT_TRUE(suite::SequenceIs(g_log, c.log)) << c.what;
    EXPECT_EQ(IsWindowVisible(form->Handle()) != 0, c.visibleAfter) << c.what;
    if (c.dropDown) {
      EXPECT_FALSE(form->ChoiceCombo->DroppedDown()) << c.what;
    }
  }
}

TEST_F(SuiteHooksKeysTest, TabAndArrowsMoveTheFocus) {
  focusOn(form->NameEdit);
  press(VK_TAB);
  EXPECT_TRUE(suite::SequenceIs(g_log, {}));
  EXPECT_EQ(focusedName(), "ChoiceCombo");
  focusOn(form->OKBtn);
  press(VK_RIGHT);
  EXPECT_TRUE(suite::SequenceIs(g_log, {}));
  EXPECT_EQ(focusedName(), "OtherBtn");
}

TEST_F(SuiteHooksKeysTest, NoKeyIsRoutedWithAltHeld) {
  focusOn(form->NameEdit);
  press(VK_RETURN, true);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host key 0x12", "host key 0x0D"}));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST_F(SuiteHooksKeysTest, NoKeyIsRoutedInsideTheFormsMenuOrSizeMoveLoop) {
  // The system tells the form its loops with sent messages; the send-message
  // hook keeps a flag for each while the form is the active window.
  const struct {
    UINT enter, exit;
  } loops[] = {{WM_ENTERMENULOOP, WM_EXITMENULOOP}, {WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}};
  for (const auto& loop : loops) {
    focusOn(form->NameEdit);
    SendMessageA(form->Handle(), loop.enter, 0, 0);
    press(VK_ESCAPE);
    EXPECT_TRUE(suite::SequenceIs(g_log, {"host key 0x1B"})) << loop.enter;
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    SendMessageA(form->Handle(), loop.exit, 0, 0);
    g_log.clear();
    press(VK_ESCAPE);
    EXPECT_TRUE(suite::SequenceIs(g_log, {"form hidden"})) << loop.exit;
  }
}

TEST_F(SuiteHooksKeysTest, NoKeyIsRoutedWhileTheFormIsModal) {
  // The modal loop routes its own keys: Escape presses no Cancel button (there
  // is none), and the hook closes nothing; Return presses the default button,
  // once.  The form leaves its loop by the button's modal result.
  form->Hide();
  form->OKBtn->ModalResult = ui::mrOk;
  SetTimer(nullptr, 0, 100, pressEscapeThenReturn);
  g_log.clear();
  EXPECT_EQ(form->ShowModal(), ui::mrOk);
  pumpFor(50);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host key 0x1B", "host key 0x0D", "OKBtn click", "form hidden"}));
}

class SuiteToolRegistryTest : public SuiteHooksTest {
 protected:
  suite::ToolRegistry& tools = suite::ToolRegistry::Instance();
};

TEST_F(SuiteToolRegistryTest, AToolWindowIsCreatedOnceOwnedByTheInvokingWindowAndReused) {
  tools.Open(suite::ToolId::DialogEnhancer, g_host, 2);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"create DialogEnhancer", "first opened DialogEnhancer", "go to DialogEnhancer 2"}));
  suite::TBaseForm* window = tools.Window(suite::ToolId::DialogEnhancer);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindow(window->Handle(), GW_OWNER), g_host);
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
  window->Hide();
  g_log.clear();
  tools.Open(suite::ToolId::DialogEnhancer, g_host, 0);
  EXPECT_TRUE(suite::SequenceIs(g_log, {}));
  EXPECT_EQ(tools.Window(suite::ToolId::DialogEnhancer), window);
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
}

TEST_F(SuiteToolRegistryTest, NotificationsVisitTheOpenWindowsInTheirOrders) {
  for (int i = 0; i < suite::kToolCount; ++i) tools.Open(static_cast<suite::ToolId>(i), g_host, 0);
  for (int i = 0; i < suite::kToolCount; ++i) tools.Window(static_cast<suite::ToolId>(i))->CloseSafetyCheck = true;
  pumpFor(50);
  g_log.clear();
  suite::ShellNotify(53, 0, nullptr);  // another document in front (no document here: 0)
  EXPECT_TRUE(suite::SequenceIs(g_log, {"reload RazoVeri from 0 for 0", "reload TextBlockManager from 0 for 0",
                                        "reload RehearsalFigures from 0 for 0", "reload TempoViewer from 0 for 0",
                                        "reload DefaultFonts from 0 for 0", "reload SettingsTransfer from 0 for 0"}));
  g_log.clear();
  suite::ShellNotify(1, 2, "\x01\x00");
  const int16_t collapsing = 1;
  suite::ShellNotify(5, 2, &collapsing);  // collapsing switched on: nothing to restore
  suite::ShellNotify(54, 2, &collapsing);  // not the shell's
  EXPECT_TRUE(suite::SequenceIs(g_log, {"language RehearsalFigures"}));
  g_log.clear();
  suite::ShellNotify(52, 0, nullptr);  // the last document closed: all but the Dialog Enhancer
  EXPECT_TRUE(suite::SequenceIs(g_log, {"close TextBlockManager", "close RehearsalFigures", "close TempoViewer",
                                        "close RazoVeri", "close DefaultFonts", "close SettingsTransfer"}));
  EXPECT_TRUE(IsWindowVisible(tools.Window(suite::ToolId::DialogEnhancer)->Handle()));
  EXPECT_FALSE(IsWindowVisible(tools.Window(suite::ToolId::TempoViewer)->Handle()));
  g_log.clear();
  suite::ShellNotify(53, 0, nullptr);  // hidden windows do not reload
  EXPECT_TRUE(suite::SequenceIs(g_log, {}));
}

// With the recording stand-in of cordalib loaded as the host loads it (by
// its full path; the suite then finds it by name): invocations, requests that
// re-enter through the host's window, and restoring collapsed windows.
std::string fixtureLog(HMODULE fixture) { return zelto_test::readLogExport(fixture); }

HMODULE g_library = nullptr;

class SuiteShellWithLibraryTest : public SuiteHooksTest {
 protected:
  static void SetUpTestSuite() {
    SuiteHooksTest::SetUpTestSuite();
    if (g_library) return;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\Recording\\cordalib.fxt";
    g_library = LoadLibraryA(file.c_str());
    ASSERT_NE(g_library, nullptr) << file;
    auto setYear = reinterpret_cast<void(WINAPI*)(int32_t)>(
        reinterpret_cast<void*>(GetProcAddress(g_library, "FixtureSetYear")));
    setYear(2003);
    for (int i = 0; i < 6; ++i) suite::Shell().menuCommands[i] = kFirstSuiteCommand + i;
  }
  void SetUp() override {
    SuiteHooksTest::SetUp();
    fixtureLog(g_library);
  }
  suite::ToolRegistry& tools = suite::ToolRegistry::Instance();
};

TEST_F(SuiteShellWithLibraryTest, AnInvocationBindsRegistersLearnsTheYearThenOpensTheTool) {
  for (int i = 0; i < suite::kToolCount; ++i) tools.Window(static_cast<suite::ToolId>(i))->Hide();
  g_log.clear();
  EXPECT_EQ(FinaleExtensionInvoke(g_host, 3, 0, 0), 0);
  EXPECT_EQ(fixtureLog(g_library),
            "pCORDA_InitByFinale -> 1\npCORDA_Version -> 2\npCORDA_HandShake 2 14 -> 1\n"
            "pCORDA_SetNotifyHook callback 1\npFTX_FinaleVersion -> 2003\n"
            // the window shown and activated: restored, as every activation does
            "pFTX_ToggleWindowSize window restore 1 state set force 0");
  EXPECT_EQ(suite::HostYear(), 2003);
  EXPECT_TRUE(IsWindowVisible(tools.Window(suite::ToolId::RehearsalFigures)->Handle()));
}

TEST_F(SuiteShellWithLibraryTest, RequestsReenterThroughTheHostsWindowAndLeaveNothingBehind) {
  // Up to 2003 the suite's first menu command is sent to the host's window,
  // which invokes the suite; the invocation serves the request.
  EXPECT_EQ(suite::RequestTransfer(1), 1);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 600", "transfer SettingsTransfer"}));
  // A nudge: the invocation it causes does nothing; the next one opens its tool.
  g_log.clear();
  suite::NudgeHost();
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 600"}));
  g_log.clear();
  suite::OpenToolAt(0, 3);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 600", "go to DialogEnhancer 3"}));
  // Without the host's choosers the request answers 0 and is gone afterwards.
  g_log.clear();
  EXPECT_EQ(suite::RequestSelectionDialog(4), 0);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 600"}));
  EXPECT_FALSE(suite::Shell().requests.selection);
  EXPECT_EQ(suite::Shell().requests.openAtSubItem, 0);
  EXPECT_FALSE(suite::Shell().requests.skipNextInvocation);
}

TEST_F(SuiteShellWithLibraryTest, CollapsingSwitchedOffRestoresEveryShownWindow) {
  for (int i = 0; i < suite::kToolCount; ++i) tools.Window(static_cast<suite::ToolId>(i))->Hide();
  tools.Window(suite::ToolId::TempoViewer)->Show();
  tools.Window(suite::ToolId::RazoVeri)->Show();
  pumpFor(50);
  fixtureLog(g_library);
  const int16_t on = 1, off = 0;
  suite::ShellNotify(5, 2, &on);
  EXPECT_EQ(fixtureLog(g_library), "");
  suite::ShellNotify(5, 2, &off);
  EXPECT_EQ(fixtureLog(g_library),
            "pFTX_ToggleWindowSize window restore 1 state set force 1\n"
            "pFTX_ToggleWindowSize window restore 1 state set force 1");
}

// Last: termination in its order (every existing window closes, hidden or
// not, then goes), after which the hooks see nothing.
class SuiteHooksTerminationTest : public SuiteHooksTest {};

TEST_F(SuiteHooksTerminationTest, TerminateSavesRemovesTheHooksThenFrees) {
  // The library is still there (its single-copy mutex exists): the callback is unregistered.
  HANDLE libraryMutex = CreateMutexA(nullptr, FALSE, "FinCorda2003");
  fixtureLog(g_library);
  FinaleExtensionTerminate(0);
  CloseHandle(libraryMutex);
  EXPECT_EQ(fixtureLog(g_library), "pCORDA_SetNotifyHook callback 0");
  EXPECT_TRUE(suite::SequenceIs(g_log, {
                                           "save enhancer settings",
                                           "save RazoVeri",
                                           "shutdown RazoVeri",
                                           "save TextBlockManager",
                                           "shutdown TextBlockManager",
                                           "save RehearsalFigures",
                                           "shutdown RehearsalFigures",
                                           "free enhancer data",
                                           "close TextBlockManager",
                                           "close RehearsalFigures",
                                           "close TempoViewer",
                                           "close DialogEnhancer",
                                           "close RazoVeri",
                                           "close DefaultFonts",
                                           "close SettingsTransfer",
                                           "destroy RehearsalFigures",
                                           "destroy SettingsTransfer",
                                           "destroy TextBlockManager",
                                           "destroy TempoViewer",
                                           "destroy RazoVeri",
                                           "destroy DialogEnhancer",
                                           "destroy DefaultFonts",
                                       }));
  g_log.clear();
  PostMessageA(g_host, WM_COMMAND, kPlainCommand, 0);
  pumpFor(50);
  EXPECT_TRUE(suite::SequenceIs(g_log, {"host command 501"}));
}

}  // namespace

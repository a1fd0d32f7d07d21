// cordalib's window helpers on real windows.  The test loads the real
// cordalib.fxt from the plug-in folder beside it and starts it as the host
// would, with a window of its own as the host's main window and with stored
// preferences that switch collapse-on-deactivate off and translucency on
// (50 %).  The stored preferences are put back afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "corda_binding.h"
#include "plugin_entry.h"

namespace {

// Calls the library's exported helpers and checks their effect on real windows, the keyboard
// state, the standard output and local files. One global environment stores the test's
// preferences, creates the host window, starts the library and binds its functions into a shared
// struct, through which every test calls. The preferences have to be in the registry before the
// library starts. Tests of window helpers get a fresh tool window, owned by the host window, from
// their fixture. At the end the library is stopped first, then the host window is destroyed and
// the registry value restored.
const char kPreferencesKey[] = "Software\\Corda";
const char kPreferencesValue[] = "Preferences";

// The step through void* lets the generic function pointer be cast to another signature without a
// compiler warning. The result is null when the module has no such export.
template <typename Function>
Function bind(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Bound as the suite binds the library (suite/shell/corda_binding.h).
struct Library {
  // Stays null until the library is loaded; the tests and TearDown look at it before they use the
  // library.
  HMODULE module = nullptr;
  CORDA_BOUND(pFTX_GetControl);
  CORDA_BOUND(pFTX_ShowControl);
  CORDA_BOUND(pFTX_GetDlgPos);
  CORDA_BOUND(pFTX_SetDlgPos);
  CORDA_BOUND(pFTX_KeyPressed);
  CORDA_BOUND(pFTX_SetFinaleInFocus);
  CORDA_BOUND(pFTX_ToggleWindowSize);
  CORDA_BOUND(pFTX_printfOutput);
  CORDA_BOUND(pFTX_LoadURL);
  CORDA_BOUND(pFTXW_ResolveShortcuts);
};

Library library;
HWND hostWindow = nullptr;

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// WM_NCACTIVATE messages a tool window received, by their wParam.
std::vector<WPARAM> ncActivations;

// A wParam of FALSE asks for the caption to be drawn inactive; the collapse test expects exactly
// one such message.
LRESULT CALLBACK toolProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCACTIVATE) ncActivations.push_back(wParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

void registerClass(const char* name, WNDPROC procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A class brush may be a system colour index plus one; the one keeps index 0 apart from a null
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

// A tool window with a dialog frame, owned by the host window.
HWND createToolWindow(int x = 100, int y = 120, int width = 300, int height = 200) {
  // The default place (100, 120) and size (300 by 200) are the numbers the tests compare with. For
  // a popup the parent argument names the owner, so the coordinates are those of the screen.
  return CreateWindowExA(0, "ZeltoTestTool", "Tool", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, x, y, width,
                         height, hostWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The identifier also picks the row, 30 pixels apart for buttons 24 high: 10 % 8 is 2, so button
// 10 sits at y 70. Identifiers that differ by 8 would overlap. For a child window the menu
// argument carries the identifier.
HWND createButton(HWND parent, int id, const char* text) {
  return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10 + 30 * (id % 8), 120, 24,
                         parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandleA(nullptr),
                         nullptr);
}

RECT windowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::string textOf(HWND window) {
  char text[256] = "";
  // Ampersands come back as stored, which is how the tests see where an accelerator was put.
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Asks for the size first, then for the bytes. A missing key or value gives false, which later
// tells TearDown to delete the value instead of writing one back.
bool readValue(std::vector<BYTE>& bytes) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPreferencesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  bool found = RegQueryValueExA(key, kPreferencesValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
  if (found) {
    bytes.resize(size);
    found = RegQueryValueExA(key, kPreferencesValue, nullptr, nullptr, bytes.data(), &size) == ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return found;
}

// The ASSERT needs a function returning void and, when it fails, leaves only this function; the
// caller carries on.
void writeValue(const void* bytes, DWORD size) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kPreferencesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, kPreferencesValue, 0, REG_BINARY, static_cast<const BYTE*>(bytes), size);
  RegCloseKey(key);
}

// Loads and starts the library with the test's preferences; stops it and puts
// the user's stored preferences back at the end.
class LibraryEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    hadPreferences_ = readValue(savedPreferences_);
    // size, Allow2ndMonitor, ULWhenNeeded, UserLanguage, ReturnFocusToFinale,
    // NonFocusCollapse, Transparent, TransparencyPercent
    const int16_t preferences[8] = {16, 0, 1, 0, 0, 0, 1, 50};
    // The first number is the record's own size, eight values of two bytes. The tests rely on the
    // others: collapsing off makes unforced calls do nothing, focus return off does the same for
    // pFTX_SetFinaleInFocus(0), and 50 percent gives the alpha of 127.
    writeValue(preferences, sizeof preferences);

    registerClass("ZeltoTestHost", plainProcedure);
    registerClass("ZeltoTestTool", toolProcedure);
    hostWindow = CreateWindowExA(0, "ZeltoTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hostWindow, nullptr);

    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    // Overwrites the program's file name in place, just after the last backslash, and so keeps its
    // folder.
    std::strcpy(std::strrchr(path, '\\') + 1, "Plugins\\cordalib.fxt");
    library.module = LoadLibraryA(path);
    ASSERT_NE(library.module, nullptr) << path;
    const HMODULE m = library.module;
    bind<decltype(&FinaleExtensionVersion)>(m, "FinaleExtensionVersion")(0x0A000000);
    ASSERT_EQ(bind<decltype(&FinaleExtensionInit)>(m, "FinaleExtensionInit")(hostWindow, 0), 1);

    // Each binding is asserted, so setup stops at the first missing export and no test calls
    // through a null pointer.
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_GetControl));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_ShowControl));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_GetDlgPos));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_SetDlgPos));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_KeyPressed));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_SetFinaleInFocus));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_ToggleWindowSize));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_printfOutput));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTX_LoadURL));
    ASSERT_TRUE(CORDA_BIND(m, library, pFTXW_ResolveShortcuts));
  }

  // Also runs when SetUp stopped halfway, hence the checks of module and window. Terminate comes
  // before FreeLibrary because its code lies in the module.
  void TearDown() override {
    if (library.module) {
      bind<decltype(&FinaleExtensionTerminate)>(library.module, "FinaleExtensionTerminate")(0);
      FreeLibrary(library.module);
    }
    if (hostWindow) DestroyWindow(hostWindow);
    if (hadPreferences_) {
      writeValue(savedPreferences_.data(), static_cast<DWORD>(savedPreferences_.size()));
    } else {
      // There was no value before the run, so the test's own is deleted; the key itself stays.
      HKEY key;
      if (RegOpenKeyExA(HKEY_CURRENT_USER, kPreferencesKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, kPreferencesValue);
        RegCloseKey(key);
      }
    }
  }

 private:
  bool hadPreferences_ = false;
  std::vector<BYTE> savedPreferences_;
};

// The variable exists to make the registration run before main. The test framework owns the
// environment object and deletes it.
testing::Environment* const environment = testing::AddGlobalTestEnvironment(new LibraryEnvironment);

HWND handle(const WindowState& state) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(state.window)); }

class ToolWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library.module, nullptr);
    tool = createToolWindow();
    ASSERT_NE(tool, nullptr);
    // Creating and showing the window can already send WM_NCACTIVATE, so the record starts empty
    // only after that.
    ncActivations.clear();
  }
  void TearDown() override { DestroyWindow(tool); }
  HWND tool = nullptr;
};

TEST_F(ToolWindowTest, CollapsesToItsCaptionTranslucentAndRestores) {
  WindowState state{};
  // What remains of a collapsed window is its upper and lower frame and the caption: with a frame
  // of 3 and a caption button height of 22 that would be 28 pixels.
  const int captionHeight = GetSystemMetrics(SM_CYDLGFRAME) * 2 + GetSystemMetrics(SM_CYSIZE);

  // The arguments are the window, restore (0 collapses), the state to fill and force. Force 1 is
  // needed here because the stored preferences switch collapsing off.
  ASSERT_EQ(library.pFTX_ToggleWindowSize(tool, 0, &state, 1), 0);
  EXPECT_EQ(handle(state), tool);
  EXPECT_EQ(state.collapsed, 1);
  EXPECT_EQ(state.width, 300);
  EXPECT_EQ(state.height, 200);
  RECT rect = windowRect(tool);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, captionHeight);
  EXPECT_EQ(ncActivations, std::vector<WPARAM>{FALSE});
  // Translucent at 50 %: alpha 127.
  EXPECT_TRUE(GetWindowLongA(tool, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  // Half of 255 is 127.5, and the fraction is dropped.
  ASSERT_TRUE(GetLayeredWindowAttributes(tool, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 127);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));

  // Collapsing again keeps the size remembered first.
  EXPECT_EQ(library.pFTX_ToggleWindowSize(tool, 0, &state, 1), 0);
  // Had the second call stored the current height, the later restore would have brought back only
  // the caption.
  EXPECT_EQ(state.height, 200);

  // Restoring with another window is refused and changes nothing.
  const HWND other = createToolWindow(400, 120, 200, 150);
  const WindowState before = state;
  EXPECT_EQ(library.pFTX_ToggleWindowSize(other, 1, &state, 1), 20);
  EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
  EXPECT_EQ(windowRect(other).bottom - windowRect(other).top, 150);
  DestroyWindow(other);

  ASSERT_EQ(library.pFTX_ToggleWindowSize(tool, 1, &state, 1), 0);
  EXPECT_EQ(state.collapsed, 0);
  rect = windowRect(tool);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 200);
  EXPECT_FALSE(GetWindowLongA(tool, GWL_EXSTYLE) & WS_EX_LAYERED);

  // Restoring a window that is not collapsed changes nothing.
  SetWindowPos(tool, nullptr, 0, 0, 320, 210, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(library.pFTX_ToggleWindowSize(tool, 1, &state, 1), 0);
  // The state still remembers a height of 200, but collapsed is 0, so the window keeps its new
  // 210.
  EXPECT_EQ(windowRect(tool).bottom - windowRect(tool).top, 210);
}

TEST_F(ToolWindowTest, CollapseOnDeactivateOffLeavesUnforcedCallsAlone) {
  WindowState state{};
  EXPECT_EQ(library.pFTX_ToggleWindowSize(tool, 0, &state, 0), 0);
  // The skipped call still reports 0, so only the untouched state and window show that nothing
  // happened.
  EXPECT_EQ(state.window, 0u);
  EXPECT_EQ(state.collapsed, 0);
  EXPECT_EQ(windowRect(tool).bottom - windowRect(tool).top, 200);
  EXPECT_TRUE(ncActivations.empty());
}

TEST_F(ToolWindowTest, DialogPositionsOnScreenOnly) {
  int16_t x = 250, y = 180;
  ASSERT_EQ(library.pFTX_SetDlgPos(tool, &x, &y), 0);
  RECT rect = windowRect(tool);
  EXPECT_EQ(rect.left, 250);
  EXPECT_EQ(rect.top, 180);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 200);
  // Cleared first, so the values checked next must come from the library.
  x = y = 0;
  ASSERT_EQ(library.pFTX_GetDlgPos(tool, &x, &y), 0);
  EXPECT_EQ(x, 250);
  EXPECT_EQ(y, 180);

  const int16_t width = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
  const int16_t height = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
  // Only one coordinate is out of range in each case. The whole move is then dropped, with 0 as
  // the result: the valid 10 is not applied either, and the window stays at 250, 180.
  struct Case {
    int16_t x, y;
  } ignored[] = {{-32768, 10}, {10, -32768}, {-1, 10}, {10, -1}, {int16_t(width + 1), 10}, {10, int16_t(height + 1)}};
  for (Case c : ignored) {
    EXPECT_EQ(library.pFTX_SetDlgPos(tool, &c.x, &c.y), 0);
    EXPECT_EQ(windowRect(tool).left, 250) << c.x << "," << c.y;
    EXPECT_EQ(windowRect(tool).top, 180) << c.x << "," << c.y;
  }
}

TEST_F(ToolWindowTest, ControlsByIdentifier) {
  const HWND button = createButton(tool, 10, "Button");
  EXPECT_EQ(library.pFTX_GetControl(tool, 10), button);
  EXPECT_EQ(library.pFTX_GetControl(tool, 11), nullptr);
  EXPECT_NE(library.pFTX_ShowControl(tool, 10, 0), 0);  // was visible
  EXPECT_FALSE(IsWindowVisible(button));
  EXPECT_EQ(library.pFTX_ShowControl(tool, 10, 1), 0);  // was hidden
  EXPECT_TRUE(IsWindowVisible(button));
}

TEST_F(ToolWindowTest, AcceleratorsForListedControls) {
  const HWND ok = createButton(tool, 1, "&OK");
  const HWND apply = createButton(tool, 10, "Apply");
  const HWND add = createButton(tool, 11, "Add");
  // The literal is split because a hex escape takes in every hex digit after it, and the c of
  // "crire" is one.
  const HWND write = createButton(tool, 12, "&\xC9" "crire");
  const HWND summer = createButton(tool, 13, "\xE9t\xE9");
  const HWND preview = createButton(tool, 14, "Pre&view");
  const int32_t ids[] = {10, 11, 13, 14};
  // Unlisted buttons keep their letters reserved, here O and \xC9. Apply takes A, so Add moves on
  // to its first d; the next button finds its first letter taken and uses t; Preview already has a
  // mark and keeps it.
  ASSERT_EQ(library.pFTXW_ResolveShortcuts(tool, ids, 4, 0, 1), 0);
  EXPECT_EQ(textOf(ok), "&OK");
  EXPECT_EQ(textOf(apply), "&Apply");
  EXPECT_EQ(textOf(add), "A&dd");
  EXPECT_EQ(textOf(write), "&\xC9" "crire");
  EXPECT_EQ(textOf(summer), "\xE9&t\xE9");  // \xE9 upper-cases to the \xC9 of "&\xC9crire"
  EXPECT_EQ(textOf(preview), "Pre&view");

  // Released, the listed controls choose again from their texts.
  const int32_t again[] = {14};
  ASSERT_EQ(library.pFTXW_ResolveShortcuts(tool, again, 1, 1, 1), 0);
  // With the old mark released the choice starts from the first letter, and no other button uses
  // P.
  EXPECT_EQ(textOf(preview), "&Preview");
}

TEST_F(ToolWindowTest, FocusBackToTheHostWhenForced) {
  SetActiveWindow(tool);
  ASSERT_EQ(GetActiveWindow(), tool);
  EXPECT_EQ(library.pFTX_SetFinaleInFocus(0), nullptr);  // not preferred
  EXPECT_EQ(GetActiveWindow(), tool);
  // The result is the window that was active before; the unforced call above returned null and
  // moved nothing.
  EXPECT_EQ(library.pFTX_SetFinaleInFocus(1), tool);
  EXPECT_EQ(GetActiveWindow(), hostWindow);
}

TEST(KeyPressed, ReadsTheThreadsKeyState) {
  ASSERT_NE(library.module, nullptr);
  BYTE saved[256];
  ASSERT_TRUE(GetKeyboardState(saved));
  // The bits are not a plain union of the keys: Shift is 0x12 and Ctrl 0x01, yet both together
  // give 0x08, and with Alt added 0x00. Escape alone is additive, adding 0x20 to whatever the
  // others give.
  struct Case {
    std::vector<int> down;
    int32_t bits;
  } cases[] = {
      {{}, 0x00},
      {{VK_SHIFT}, 0x12},
      {{VK_SHIFT, VK_ESCAPE}, 0x32},
      {{VK_CONTROL}, 0x01},
      {{VK_MENU}, 0x04},
      {{VK_CONTROL, VK_SHIFT}, 0x08},
      {{VK_CONTROL, VK_SHIFT, VK_MENU}, 0x00},
      {{VK_CONTROL, VK_SHIFT, VK_MENU, VK_ESCAPE}, 0x20},
  };
  for (const Case& c : cases) {
    // Starts from all keys up, so neither the previous case nor a key really held down can change
    // the bits.
    BYTE keys[256] = {};
    for (int vk : c.down) keys[vk] = 0x80;
    ASSERT_TRUE(SetKeyboardState(keys));
    EXPECT_EQ(library.pFTX_KeyPressed(), c.bits) << "keys down: " << c.down.size();
  }
  SetKeyboardState(saved);
}

// The debug console writes the text in the OEM code page to the standard
// output and never changes the caller's text, which may be a constant.
TEST(DebugConsole, WritesAnOemCopy) {
  ASSERT_NE(library.module, nullptr);
  // Done before the redirection below, because creating a console can replace the standard
  // handles.
  EXPECT_EQ(library.pFTX_printfOutput(""), 1);  // creates the console when the process has none

  char path[MAX_PATH];
  GetTempPathA(MAX_PATH, path);
  std::strcat(path, "zelto-console-test.txt");
  const HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, file);
  static const char kText[] = "Caf\xE9 au lait\n";  // read-only
  const int16_t result = library.pFTX_printfOutput(kText);
  // Put back before anything is checked, so the redirection covers this one call.
  SetStdHandle(STD_OUTPUT_HANDLE, out);

  EXPECT_EQ(result, 1);
  EXPECT_STREQ(kText, "Caf\xE9 au lait\n");
  char written[64] = "";
  DWORD size = 0;
  // Writing left the shared file pointer at the end, so it is moved back before reading. Closing
  // the handle also deletes the file.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  ReadFile(file, written, sizeof written - 1, &size, nullptr);
  CloseHandle(file);
  // The accented letter is \xE9 in the ANSI code page and \x82 in the OEM one. The line feed stays
  // a single byte.
  EXPECT_EQ(std::string(written, size), "Caf\x82 au lait\n");
}

// Opening local files: one with an associated program (a batch file that
// only ends), one whose type has no program, one that does not exist.
TEST(LoadUrl, LocalFiles) {
  ASSERT_NE(library.module, nullptr);
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string batch = std::string(folder) + "zelto-open-test.bat";
  const std::string unknown = std::string(folder) + "zelto-open-test.zqx9";
  for (const std::string& name : {batch, unknown}) {
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written;
    WriteFile(file, "@exit 0\r\n", 9, &written, nullptr);
    // The file was opened without sharing, so no program could read it until this handle is
    // closed.
    CloseHandle(file);
  }
  EXPECT_EQ(library.pFTX_LoadURL(batch.c_str()), 0);
  EXPECT_EQ(library.pFTX_LoadURL(unknown.c_str()), 10);
  EXPECT_EQ(library.pFTX_LoadURL((std::string(folder) + "zelto-missing.txt").c_str()), 6);
  DeleteFileA(unknown.c_str());
  // The batch file is in use until its program has read it.
  for (int i = 0; i < 50 && !DeleteFileA(batch.c_str()); ++i) Sleep(100);
}

}  // namespace

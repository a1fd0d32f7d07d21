// The suite's binding of cordalib (suite/shell/corda_binding.cpp) in a
// process of its own: first without any library, then with the recording
// stand-in (tests/corda_fixtures) loaded as the host would have loaded it.
// The binding is process-wide and done once, so the tests run in the order
// written.  Message boxes are caught and answered through their real windows.
// Win32.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corda_binding.h"
#include "message_box_catcher.h"

namespace {

// Records every message box as it becomes active and presses its OK button.
testsupport::MessageBoxCatcher* g_catcher = nullptr;

// Taking also empties the catcher's list, so a second call with no new box in between comes back
// empty; the tests use that to prove silence.
std::vector<testsupport::ShownBox> takeBoxes() { return g_catcher->take(); }

HMODULE g_fixture = nullptr;

// The stand-in's calls since it was last asked, one a line.
std::string fixtureLog() {
  auto log = reinterpret_cast<int32_t(WINAPI*)(char*, int32_t)>(
      reinterpret_cast<void*>(GetProcAddress(g_fixture, "FixtureLog")));
  if (!log) return "no FixtureLog";
  // The first call, with no buffer, only asks for the length and leaves the log in place; the
  // extra byte holds the terminator. The second call fills the buffer and its result trims the
  // string: "pFTX_CountItems 3" needs 18 bytes and ends up 17 characters long.
  std::string text(static_cast<size_t>(log(nullptr, 0)) + 1, '\0');
  text.resize(static_cast<size_t>(log(&text[0], static_cast<int32_t>(text.size()))));
  return text;
}

class SuiteBinding : public ::testing::Test {
 protected:
  // One catcher serves the whole suite, so it is already listening when the first test runs.
  static void SetUpTestSuite() { g_catcher = new testsupport::MessageBoxCatcher; }
  static void TearDownTestSuite() {
    delete g_catcher;
    g_catcher = nullptr;
  }
  // Discards boxes left by the previous test, so each test counts from zero.
  void SetUp() override { takeBoxes(); }
};

// Must run before any handshake, while the wrappers are still unbound.
TEST_F(SuiteBinding, A_WrapperOfTheSecondGroupUsedBeforeTheHandshakeWarnsAndCallsNothing) {
  EXPECT_EQ(suite::cordalink::pFTX_ErrorBeep(), 0);
  const auto boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Corda HandShake Error");
  EXPECT_EQ(boxes[0].text,
            "You've made an incorrect HandShake. The function needs a later requested version.\n\n"
            "Increase the requested version in the CORDA_HandShake call.");
  EXPECT_EQ(suite::cordalink::pFTX_CountItems(int16_t{3}), 0);  // the first group warns never
  EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(SuiteBinding, B_WithoutTheLibraryHooksStaySilentAndTheFirstInvocationTellsOnce) {
  // A failed attempt from a hook must not use up the single message: the plain call below still
  // has to show it.
  EXPECT_FALSE(suite::CordaHandshake(2, 14, suite::BindCaller::kHook));
  EXPECT_FALSE(suite::CordaHandshake(2, 14, suite::BindCaller::kHook));
  EXPECT_TRUE(takeBoxes().empty());
  EXPECT_FALSE(suite::CordaHandshake(2, 14));
  auto boxes = takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Corda Load Error");
  // Searching backwards from position 0 makes this a prefix test; the wording after the first
  // sentence is left open.
  EXPECT_EQ(boxes[0].text.rfind("The Corda Plug-in (cordalib.fxt) could not be found.", 0), 0u) << boxes[0].text;
  EXPECT_FALSE(suite::CordaHandshake(2, 14));
  EXPECT_FALSE(suite::CordaHandshake(2, 14, suite::BindCaller::kHook));
  EXPECT_TRUE(takeBoxes().empty());
  // The failures leave the binding open, which test C needs to bind successfully in the same
  // process.
  EXPECT_FALSE(suite::cordaBindingState().bound());
}

TEST_F(SuiteBinding, C_TheLibraryTheHostLoadedIsBoundOnceEvenFromAHookAndStaysLoaded) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file(path);
  file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\Recording\\cordalib.fxt";
  g_fixture = LoadLibraryA(file.c_str());  // as the host loads its plug-ins
  ASSERT_NE(g_fixture, nullptr) << file;

  EXPECT_TRUE(suite::CordaHandshake(2, 14, suite::BindCaller::kHook));
  // Reading the log also clears it, so the next comparison sees only the second handshake.
  EXPECT_EQ(fixtureLog(), "pCORDA_InitByFinale -> 1\npCORDA_Version -> 2\npCORDA_HandShake 2 14 -> 1");
  EXPECT_TRUE(suite::CordaHandshake(2, 14));
  EXPECT_EQ(fixtureLog(), "pCORDA_HandShake 2 14 -> 1");  // bound once, asked every time
  EXPECT_TRUE(takeBoxes().empty());
  EXPECT_EQ(suite::cordaBindingState().requestedVersion(), 2);
  EXPECT_EQ(suite::cordaBindingState().libraryMajor(), 2);
  // The suite gave back its own load reference: the host's keeps the library.
  EXPECT_EQ(GetModuleHandleA("cordalib.fxt"), g_fixture);
}

TEST_F(SuiteBinding, D_WrappersPassTheirArgumentsAndResults) {
  EXPECT_EQ(suite::cordalink::pFTX_CountItems(int16_t{3}), 7);
  // The unbound wrapper in test A returned 0 too; what shows the binding here is that no box
  // appears.
  EXPECT_EQ(suite::cordalink::pFTX_ErrorBeep(), 0);  // a stand-in of the second group, bound
  EXPECT_EQ(fixtureLog(), "pFTX_CountItems 3");
  EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(SuiteBinding, E_TranslationWrappersLeaveTheLanguageToTheUsersSetting) {
  // Any real window will do: the log records only whether a handle or code pointer was set or
  // null, as their values differ from run to run.
  HWND window = GetDesktopWindow();
  int16_t code = -1;
  const corda::TranslationEntry table[1] = {};
  EXPECT_STREQ(suite::cordalink::pFTX_TranslateID(5, 2, &code, 3, window, 1), "ID");
  EXPECT_STREQ(suite::cordalink::pFTX_TranslateWord("Flute", 2, 4, &code, nullptr), "Word");
  EXPECT_STREQ(suite::cordalink::pFTX_TranslateFromTable(table, 1, "Default", nullptr, window), "Table");
  EXPECT_STREQ(suite::cordalink::pFTX_DurationString(1, 1536, 2, &code, window), "Duration");
  EXPECT_EQ(fixtureLog(),
            "pFTX_TranslateID 5 2 language 0 code set 3 window set 1\n"
            "pFTX_TranslateWord \"Flute\" 2 language 0 from 4 code set window null\n"
            "pFTX_TranslateFromTable table 1 \"Default\" language 0 code null window set\n"
            "pFTX_DurationString 1 1536 2 language 0 code set window set");
}

TEST_F(SuiteBinding, F_DebugPrintfFormatsIntoOneBoundedText) {
  suite::DebugPrintf("%s %d|%04x", "measure", 12, 255);
  EXPECT_EQ(fixtureLog(), "pFTX_printfOutput \"measure 12|00ff\" length 15");
  // Far longer than the bound: 9999 characters arrive, and the log quotes only the start of them.
  const std::string longText(20000, 'x');
  suite::DebugPrintf("%s", longText.c_str());
  EXPECT_EQ(fixtureLog(), "pFTX_printfOutput \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\" length 9999");
}

TEST_F(SuiteBinding, G_ResolveShortcutsPassesTheIdentifiersUpToTheFirstNullAndAtMostFifty) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  std::vector<HWND> controls;
  // Control i gets identifier 101 + i, so controls[4] is 105. For a child window the menu argument
  // carries the identifier.
  for (int id = 101; id <= 160; ++id)
    controls.push_back(CreateWindowExA(0, "BUTTON", "x", WS_CHILD, 0, 0, 5, 5, dialog,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr));
  // The null ends the list after two controls; controls[5], identifier 106, is never passed on.
  EXPECT_EQ(suite::ResolveShortcuts(dialog, 1, 0, {controls[0], controls[4], nullptr, controls[5]}), 0);
  EXPECT_EQ(fixtureLog(), "pFTXW_ResolveShortcuts window count 2 101 105 flags 1 0");

  std::string firstFifty;
  // Each identifier brings its own leading space, so the text fits straight after "count 50".
  for (int id = 101; id <= 150; ++id) firstFifty += " " + std::to_string(id);
  // Passes 54 controls with no null among them; the last four, 151 to 154, must be cut off.
  suite::ResolveShortcuts(
      dialog, 0, 1,
      {controls[0],  controls[1],  controls[2],  controls[3],  controls[4],  controls[5],  controls[6],  controls[7],
       controls[8],  controls[9],  controls[10], controls[11], controls[12], controls[13], controls[14], controls[15],
       controls[16], controls[17], controls[18], controls[19], controls[20], controls[21], controls[22], controls[23],
       controls[24], controls[25], controls[26], controls[27], controls[28], controls[29], controls[30], controls[31],
       controls[32], controls[33], controls[34], controls[35], controls[36], controls[37], controls[38], controls[39],
       controls[40], controls[41], controls[42], controls[43], controls[44], controls[45], controls[46], controls[47],
       controls[48], controls[49], controls[50], controls[51], controls[52], controls[53]});
  EXPECT_EQ(fixtureLog(), "pFTXW_ResolveShortcuts window count 50" + firstFifty + " flags 0 1");
  // Destroying the parent destroys its child buttons as well.
  DestroyWindow(dialog);
}

TEST_F(SuiteBinding, H_HostFontCountFollowsTheHostYear) {
  auto setYear =
      reinterpret_cast<void(WINAPI*)(int32_t)>(reinterpret_cast<void*>(GetProcAddress(g_fixture, "FixtureSetYear")));
  ASSERT_NE(setYear, nullptr);
  // 2001 and 2002 lie on either side of the change from 4 to 9. The second answer also shows that
  // the year is not kept from the first call.
  setYear(2001);
  EXPECT_EQ(suite::HostFontCount(), 4);
  setYear(2002);
  EXPECT_EQ(suite::HostFontCount(), 9);
  fixtureLog();
}

}  // namespace

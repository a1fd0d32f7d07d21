// The framework's progress in a real status bar: a window of the test's own
// plays the host main window with its status bar; the progress bar is a real
// "msctls_progress32" child over the right third of the bar's first part.
// Win32.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "core/framework_errors.h"
#include "core/status_progress.h"
#include "status_progress_win32.h"
#include "test_host_window.h"
#include "thrown_code.h"

using namespace framework;

namespace {

// Drives StatusProgress over a live status bar and reads the outcome back with window messages
// rather than from the class itself. Each test gets a new host window whose status bar says Ready,
// with the module initialised on that host. The helpers search for the progress bar again at each
// call, so they follow its creation and removal. Teardown shuts the module down while the host
// window still exists.
class FrameworkProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    host = testsupport::CreateTestHostWindow("FrameworkProgressHost", 600, 300);
    ASSERT_TRUE(host);
    status = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, host, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(status);
    SendMessageA(status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
    InitStatusProgress(host, GetModuleHandleA(nullptr));
  }
  void TearDown() override {
    DoneStatusProgress();
    DestroyWindow(host);
  }
  // Null when the status bar has no progress bar as a child, which the tests take as the sign that
  // no run shows.
  HWND Bar() const { return FindWindowExA(status, nullptr, PROGRESS_CLASSA, nullptr); }
  std::string Text() const {
    char text[256] = {};
    SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }
  int Position() const { return static_cast<int>(SendMessageA(Bar(), PBM_GETPOS, 0, 0)); }
  int RangeHigh() const { return static_cast<int>(SendMessageA(Bar(), PBM_GETRANGE, FALSE, 0)); }

  HWND host = nullptr, status = nullptr;
};

}  // namespace

TEST_F(FrameworkProgress, ABarOverTheRightThirdOfTheFirstPartWhileARunShows) {
  {
    // The inner scope ends this run through the destructor: without a call of End, the bar must go
    // and Ready must return.
    StatusProgress p;
    p.Begin(0, "Loading measures");
    HWND bar = Bar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(Text(), "Loading measures");
    RECT part{}, placed{};
    SendMessageA(status, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part));
    GetWindowRect(bar, &placed);
    // GetWindowRect answers in screen coordinates, SB_GETRECT in the status bar's own.
    MapWindowPoints(nullptr, status, reinterpret_cast<POINT*>(&placed), 2);
    const int width = (part.right - part.left) / 3;
    EXPECT_EQ(placed.right, part.right);
    EXPECT_EQ(placed.left, part.right - width);
    EXPECT_EQ(placed.top, part.top);
    EXPECT_EQ(placed.bottom, part.bottom);
    // With a total of 0 the position counts plain steps.
    EXPECT_EQ(RangeHigh(), 500);
    for (int i = 0; i < 3; ++i) p.Step();
    EXPECT_EQ(Position(), 3);
  }
  EXPECT_FALSE(Bar());
  EXPECT_EQ(Text(), "Ready");

  StatusProgress known;
  known.Begin(4, "Saving");
  EXPECT_EQ(RangeHigh(), 100);
  known.Step(3);
  // 3 of 4 steps, scaled to 100.
  EXPECT_EQ(Position(), 75);
  known.End();
  EXPECT_FALSE(Bar());
}

TEST_F(FrameworkProgress, WithoutItsModuleARunIsRefused) {
  DoneStatusProgress();
  StatusProgress p;
  EXPECT_EQ(testsupport::ThrownCode<TF_Error>([&] { p.Begin(1, "x"); }), TF_NOT_SUPPORTED);
  // A null module handle counts as no module.
  InitStatusProgress(host, nullptr);
  EXPECT_EQ(testsupport::ThrownCode<TF_Error>([&] { p.Begin(1, "x"); }), TF_NOT_SUPPORTED);
  EXPECT_FALSE(Bar());
}

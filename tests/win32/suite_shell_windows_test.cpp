// The suite shell's windows and shared resources on real windows: the shared
// image lists (counts, sizes, masks), the bevelled static text's rule, and the
// splash window's life (owner, hidden until its first tick, topmost without
// activation, gone on its 11th tick or when removed).  Win32.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_host_window.h"
#include "ui.h"
#include "vxtools_sharedframe.h"
#include "vxtools_splash.h"

namespace {

HWND hostWindow = nullptr;

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Runs the message loop for about `ms` milliseconds, or until `done` says so.
template <typename Done>
DWORD pumpFor(DWORD ms, Done done) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms && !done()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    pump();
  }
  return GetTickCount() - start;
}

// The pixels of one glyph drawn over a background colour.
std::vector<COLORREF> drawGlyph(HIMAGELIST list, int index, COLORREF background) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ImageList_Draw(list, index, dc, 0, 0, ILD_TRANSPARENT);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

TEST(SharedFrame, FiveListsOf16PixelGlyphsWithMasks) {
  suite::TZeltoSharedFrame& frame = suite::SharedFrame();
  const struct {
    const char* name;
    ui::ImageList& list;
    int count;
    bool stateImages;  // index 0 stays empty: state 0 shows nothing
  } lists[] = {
      {"SymbolImageList", frame.SymbolImageList, suite::symbol::kCount, false},
      {"MenuImageList", frame.MenuImageList, suite::menuglyph::kCount, false},
      {"TreeImageList", frame.TreeImageList, suite::tree::kCount, true},
      {"TabImageList", frame.TabImageList, suite::tab::kCount, false},
      {"TreeImageList2", frame.TreeImageList2, suite::check::kCount, true},
  };
  // The indexes the tools' descriptions name must exist.
  EXPECT_EQ(suite::symbol::kCount, 19);  // 0..15: Dialog Enhancer cells and heads, Razo VERI heads 13..15;
                                         // 16..18: Rehearsal Figures' heads and point-at mark
  EXPECT_EQ(suite::tree::kCount, 13);    // state images up to 12 (Rehearsal Figures' roots)
  for (const auto& entry : lists) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.list.Count(), entry.count);
    int width = 0, height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(entry.list.Handle(), &width, &height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    for (int i = 0; i < entry.count; ++i) {
      SCOPED_TRACE(i);
      IMAGEINFO info{};
      ASSERT_TRUE(ImageList_GetImageInfo(entry.list.Handle(), i, &info));
      EXPECT_NE(info.hbmMask, nullptr);
      // Over two backgrounds: a pixel that keeps the background both times is
      // transparent; every glyph has some of each, and no magenta shows.
      const std::vector<COLORREF> overWhite = drawGlyph(entry.list.Handle(), i, RGB(255, 255, 255));
      const std::vector<COLORREF> overBlack = drawGlyph(entry.list.Handle(), i, RGB(0, 0, 0));
      int transparent = 0, opaque = 0;
      for (size_t p = 0; p < overWhite.size(); ++p) {
        if (overWhite[p] == RGB(255, 255, 255) && overBlack[p] == RGB(0, 0, 0)) ++transparent;
        else if (overWhite[p] == overBlack[p]) ++opaque;
        EXPECT_NE(overWhite[p], RGB(255, 0, 255)) << "pixel " << p;
      }
      if (entry.stateImages && i == 0) {
        EXPECT_EQ(transparent, 256);
        continue;
      }
      EXPECT_GE(transparent, 16);
      EXPECT_GE(opaque, 2);
    }
  }
}

TEST(SharedFrame, OnePerProcessUntilDestroyed) {
  suite::TZeltoSharedFrame* first = &suite::SharedFrame();
  EXPECT_EQ(&suite::SharedFrame(), first);
  EXPECT_TRUE(suite::SharedFrameExists());
  suite::DestroySharedFrame();
  EXPECT_FALSE(suite::SharedFrameExists());
  suite::DestroySharedFrame();  // twice is harmless
  EXPECT_EQ(suite::SharedFrame().SymbolImageList.Count(), suite::symbol::kCount);
}

class SectionForm : public ui::Form {
 public:
  SectionForm() : ui::Form(hostWindow, "SectionForm", "Sections", ui::Rect{0, 0, 360, 160}) {
    Caption = Add<ui::BevelStaticText>("Caption", ui::Rect{10, 10, 300, 20}, "Custom &Shortcut Key Definition");
  }
  ui::BevelStaticText* Caption;
};

// Text height of the control's caption, as the rule uses it.
SIZE captionExtent(HWND window, const char* text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &extent);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return extent;
}

TEST(BevelStaticText, EtchedRuleAfterTheCaptionWithoutItsAmpersand) {
  SectionForm form;
  form.Show();
  pump();
  HWND window = form.Caption->Handle();
  const SIZE shown = captionExtent(window, "Custom Shortcut Key Definition");
  EXPECT_EQ(form.Caption->RuleStart(), shown.cx + 5);
  EXPECT_LT(form.Caption->RuleStart(), captionExtent(window, "Custom &Shortcut Key Definition").cx + 5);

  auto ruleShows = [&] {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    pump();
    Sleep(100);  // the X server draws
    HDC dc = GetDC(window);
    const int y = shown.cy / 2, x = shown.cx + 5;
    const bool ok = GetPixel(dc, x + 20, y) == RGB(255, 255, 255) && GetPixel(dc, x + 20, y - 1) == RGB(128, 128, 128) &&
                    GetPixel(dc, 298, y) == RGB(255, 255, 255) && GetPixel(dc, x - 2, y) != RGB(255, 255, 255) &&
                    GetPixel(dc, x + 20, y + 3) != RGB(255, 255, 255);
    ReleaseDC(window, dc);
    return ok;
  };
  EXPECT_TRUE(ruleShows());
  form.Caption->SetEnabled(false);  // the system repaints the caption grey; the rule is drawn again
  pump();
  EXPECT_TRUE(ruleShows());
}

class Splash : public testing::Test {
 protected:
  void TearDown() override { suite::RemoveSplash(); }
  static bool classRegistered() {
    WNDCLASSA cls;
    return GetClassInfoA(GetModuleHandleA(nullptr), "ZeltoSplashCls", &cls) != 0;
  }
};

TEST_F(Splash, HiddenOwnedPopupThenTopmostWithoutActivationThenGoneOnThe11thTick) {
  SetActiveWindow(hostWindow);
  suite::ShowSplash(hostWindow, GetModuleHandleA(nullptr));
  HWND splash = suite::SplashWindow();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(FindWindowA("ZeltoSplashCls", nullptr), splash);
  EXPECT_TRUE(classRegistered());
  EXPECT_EQ(GetWindow(splash, GW_OWNER), hostWindow);
  EXPECT_TRUE(GetWindowLongPtrA(splash, GWL_STYLE) & WS_POPUP);
  EXPECT_FALSE(IsWindowVisible(splash));
  suite::ShowSplash(hostWindow, GetModuleHandleA(nullptr));  // one at a time
  EXPECT_EQ(suite::SplashWindow(), splash);

  const DWORD start = GetTickCount();
  pumpFor(2000, [&] { return IsWindowVisible(splash) != 0; });
  ASSERT_TRUE(IsWindowVisible(splash));
  EXPECT_TRUE(GetWindowLongPtrA(splash, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT r;
  GetWindowRect(splash, &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN) - suite::kSplashMargin);
  EXPECT_EQ(r.top, suite::kSplashMargin);
  EXPECT_EQ(GetActiveWindow(), hostWindow);
  // A click on it leaves the activation with the host.
  EXPECT_EQ(SendMessageA(splash, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(splash), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);

  pumpFor(6000, [] { return suite::SplashWindow() == nullptr; });
  const DWORD lived = GetTickCount() - start;
  EXPECT_EQ(suite::SplashWindow(), nullptr);
  EXPECT_FALSE(IsWindow(splash));
  EXPECT_FALSE(classRegistered());
  // 11 ticks of 200 ms; the system may deliver them late, never early.
  EXPECT_GE(lived, 11u * suite::kSplashTickMs - 50);
  EXPECT_LT(lived, 5000u);
}

TEST_F(Splash, RemovedEarlyAsAtTerminateAndShownAgain) {
  suite::ShowSplash(hostWindow, GetModuleHandleA(nullptr));
  HWND splash = suite::SplashWindow();
  ASSERT_NE(splash, nullptr);
  pumpFor(300, [&] { return IsWindowVisible(splash) != 0; });
  suite::RemoveSplash();
  EXPECT_FALSE(IsWindow(splash));
  EXPECT_EQ(suite::SplashWindow(), nullptr);
  EXPECT_FALSE(classRegistered());
  suite::RemoveSplash();  // nothing left to remove
  pumpFor(300, [] { return false; });  // no timer survives to touch a dead window

  suite::ShowSplash(hostWindow, GetModuleHandleA(nullptr));  // the class registers again
  EXPECT_NE(suite::SplashWindow(), nullptr);
  EXPECT_TRUE(classRegistered());
}

class HostEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ui::Application::Initialize();
    hostWindow = testsupport::CreateTestHostWindow("ZeltoShellTestHost", 700, 500);
    ASSERT_NE(hostWindow, nullptr);
  }
  void TearDown() override {
    suite::DestroySharedFrame();
    DestroyWindow(hostWindow);
    ui::Application::Shutdown();
  }
};

const auto* environment = testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace

// The suite's shared image lists (TZeltoSharedFrame): one instance per
// process, made at the first served invocation, destroyed last at shutdown;
// tool windows assign its lists to their controls.  Win32.
#pragma once

#include <memory>

#include "image_list.h"

namespace suite {

// Indexes of the glyphs, by list; suite/shell/README.md tells who uses which.
namespace symbol {  // SymbolImageList: list headers and cells
enum : int {
  kPosition, kSettings, kShiftBypass, kAltRevert,       // 0..3 column heads
  kValueOff, kValueOn, kValueAlt,                        // 4..6 a value as stored
  kPendingOff, kPendingOn, kPendingAlt,                  // 7..9 a value changed, not applied
  kUnavailable,                                          // 10
  kSortAscending, kSortDescending,                       // 11, 12
  kVolume, kBalance, kPan,                               // 13..15
  kMeasureHead, kFigureHead,                             // 16, 17 column heads
  kPointAtMark,                                          // 18 a row pointed at
  kCount
};
}
namespace menuglyph {  // MenuImageList: menu items
enum : int { kHome, kSupport, kHelp, kReport, kOptions, kAdd, kDelete, kRename, kMoveUp, kMoveDown, kCount };
}
namespace tree {  // TreeImageList: state images of the tools' trees (0: none)
enum : int {
  kNone, kActiveMenu, kMenu, kFolder, kFlaggedCommand, kPage, kMultiPageText, kOtherFolder, kClipboardRoot,
  kStylesRoot, kActiveStyle, kRehearsalStylesRoot, kSequencesRoot, kCount
};
}
namespace tab {  // TabImageList: tab pages
enum : int { kGeneral, kList, kKeyboard, kMenu, kSearch, kReplace, kMidi, kText, kCount };
}
namespace check {  // TreeImageList2: check state images of trees (0: none)
enum : int { kNone, kUnchecked, kChecked, kPartial, kCount };
}

class TZeltoSharedFrame {
 public:
  // The designed size of the (never shown) frame.
  static constexpr int kWidth = 264, kHeight = 86;

  TZeltoSharedFrame();
  TZeltoSharedFrame(const TZeltoSharedFrame&) = delete;
  TZeltoSharedFrame& operator=(const TZeltoSharedFrame&) = delete;

  ui::ImageList SymbolImageList;
  ui::ImageList MenuImageList;
  ui::ImageList TreeImageList;
  ui::ImageList TabImageList;
  ui::ImageList TreeImageList2;
};

// The process's frame, made on the first call.
TZeltoSharedFrame& SharedFrame();
bool SharedFrameExists();
// Destroys the frame (the lists' handles go with it); the next SharedFrame() makes a new one.
void DestroySharedFrame();

}  // namespace suite

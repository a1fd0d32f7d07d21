// Finding the suite's menu commands in the host's plug-in menu and moving its
// items into a menu of their own, "Zel&to! Lite", at the end of the menu bar.
// The rules walk the menus through MenuAccess, so they run natively on a
// menu tree of the test's own.  Portable.
#pragma once

#include <string>

#include "core/shell_requests.h"

namespace suite {

using MenuHandle = void*;  // an opaque menu of the host (an HMENU)

class MenuAccess {
 public:
  virtual ~MenuAccess() = default;
  virtual int ItemCount(MenuHandle menu) = 0;
  // The item's text read up to maxLength characters; "" for an item without text.
  virtual std::string ItemText(MenuHandle menu, int position, int maxLength) = 0;
  virtual int ItemCommand(MenuHandle menu, int position) = 0;
  virtual MenuHandle Submenu(MenuHandle menu, int position) = 0;  // null when the item has none
  virtual MenuHandle CreateGroupMenu() = 0;
  virtual bool AppendItem(MenuHandle menu, int command, const std::string& caption) = 0;
  virtual bool DeleteItem(MenuHandle menu, int position) = 0;
  virtual bool AppendSubmenu(MenuHandle bar, MenuHandle submenu, const std::string& caption) = 0;
};

constexpr int kPluginMenuPosition = 5;
constexpr int kPluginMenuPositionMaximized = 6;  // a maximised document window's system menu comes first
constexpr int kFirstItemTextLimit = 48;
constexpr int kItemTextLimit = 100;

// The plug-in menu: position 5, or 6 when the bar's first item has no text.
int PluginMenuPosition(MenuAccess& menus, MenuHandle bar);
// The command of the first item whose text begins with caption, searching an
// item's submenu before going on; 0 when none.
int FindMenuCommand(MenuAccess& menus, MenuHandle menu, const std::string& caption);

struct GroupingOutcome {
  int pluginMenuPosition = kPluginMenuPosition;
  int movedItems = 0;
  bool groupAppended = false;
};

// Runs once per process: fills state.menuCommands from the plug-in menu,
// moves the suite's items into the group menu and appends it to the bar, and
// marks the grouping done whatever it found.  A second call does nothing.
GroupingOutcome GroupSuiteMenu(ShellState& state, MenuAccess& menus, MenuHandle bar);

}  // namespace suite

// The menu grouping over HMENUs.  Win32.
#include "vxtools_menugroup.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/menu_grouping.h"
#include "vxtools_shell.h"

namespace suite {

namespace {

// Lets the menu grouping work on real Win32 menus: an adapter turns opaque menu handles and
// positions into user32 calls, and the entry point hands it to GroupSuiteMenu with the shared
// shell state and the host window's bar. Items are addressed by position, so deleting one moves
// those after it down by one.
HMENU H(MenuHandle menu) { return static_cast<HMENU>(menu); }

class Win32Menus : public MenuAccess {
 public:
  int ItemCount(MenuHandle menu) override { return GetMenuItemCount(H(menu)); }
  std::string ItemText(MenuHandle menu, int position, int maxLength) override {
    // The extra byte is for the terminator, which the size given to GetMenuStringA includes: a
    // maxLength of 10 passes 11.
    std::vector<char> text(static_cast<size_t>(maxLength) + 1, '\0');
    const int n = GetMenuStringA(H(menu), static_cast<UINT>(position), text.data(), maxLength + 1, MF_BYPOSITION);
    return n > 0 ? std::string(text.data(), static_cast<size_t>(n)) : std::string();
  }
  int ItemCommand(MenuHandle menu, int position) override {
    const UINT id = GetMenuItemID(H(menu), position);
    // GetMenuItemID answers -1 for an item that opens a submenu; callers see 0 instead.
    return id == static_cast<UINT>(-1) ? 0 : static_cast<int>(id);
  }
  MenuHandle Submenu(MenuHandle menu, int position) override { return GetSubMenu(H(menu), position); }
  MenuHandle CreateGroupMenu() override { return CreatePopupMenu(); }
  bool AppendItem(MenuHandle menu, int command, const std::string& caption) override {
    return AppendMenuA(H(menu), MF_STRING, static_cast<UINT_PTR>(command), caption.c_str()) != 0;
  }
  bool DeleteItem(MenuHandle menu, int position) override {
    // DeleteMenu also destroys the submenu of an item that opens one.
    return DeleteMenu(H(menu), static_cast<UINT>(position), MF_BYPOSITION) != 0;
  }
  bool AppendSubmenu(MenuHandle bar, MenuHandle submenu, const std::string& caption) override {
    // With MF_POPUP the id parameter carries the submenu's handle; once attached, the submenu is
    // destroyed together with the bar.
    return AppendMenuA(H(bar), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str()) != 0;
  }
};

}  // namespace

void RunMenuGrouping() {
  ShellState& state = Shell();
  if (state.menuGrouped) return;
  HWND host = HostMainWindow();
  Win32Menus menus;
  const GroupingOutcome outcome = GroupSuiteMenu(state, menus, host ? GetMenu(host) : nullptr);
  // Windows does not repaint a changed menu bar by itself.
  if (outcome.groupAppended) DrawMenuBar(host);
}

}  // namespace suite

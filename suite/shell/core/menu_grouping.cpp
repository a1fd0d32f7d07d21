// The menu grouping.  Portable.
#include "core/menu_grouping.h"

#include "core/menu_table.h"

namespace suite {

namespace {

// Finds the suite's commands by caption in the plug-in menu and moves its items into a menu of
// their own. GroupSuiteMenu stores the command found for each caption in the shared ShellState,
// then walks the top level of the plug-in menu and moves an item only when both command and text
// match. The new menu is added to the bar last, once it is filled.
bool beginsWith(const std::string& text, const std::string& caption) {
  return text.compare(0, caption.size(), caption) == 0;
}

}  // namespace

int PluginMenuPosition(MenuAccess& menus, MenuHandle bar) {
  return menus.ItemText(bar, 0, kFirstItemTextLimit).empty() ? kPluginMenuPositionMaximized : kPluginMenuPosition;
}

int FindMenuCommand(MenuAccess& menus, MenuHandle menu, const std::string& caption) {
  // An empty caption would match the first item with text, so it is refused here.
  if (!menu || caption.empty()) return 0;
  const int count = menus.ItemCount(menu);
  for (int position = 0; position < count; ++position) {
    const std::string text = menus.ItemText(menu, position, kItemTextLimit);
    if (text.empty()) continue;
    if (MenuHandle sub = menus.Submenu(menu, position)) {
      // A submenu is searched first; when it holds nothing the walk goes on.
      if (int found = FindMenuCommand(menus, sub, caption)) return found;
      continue;
    }
    if (beginsWith(text, caption)) return menus.ItemCommand(menu, position);
  }
  return 0;
}

GroupingOutcome GroupSuiteMenu(ShellState& state, MenuAccess& menus, MenuHandle bar) {
  GroupingOutcome outcome;
  if (state.menuGrouped || !bar) return outcome;
  // Set before the search, so a run that finds nothing is not repeated; a null bar returns earlier
  // and leaves a later call free to try.
  state.menuGrouped = true;
  outcome.pluginMenuPosition = PluginMenuPosition(menus, bar);
  MenuHandle plugins = menus.Submenu(bar, outcome.pluginMenuPosition);

  std::string captions[kMenuCommandCount];
  for (int i = 0; i < kMenuCommandCount; ++i) {
    captions[i] = FullMenuCaption(i);
    state.menuCommands[i] = FindMenuCommand(menus, plugins, captions[i]);
  }
  if (!plugins) return outcome;

  MenuHandle group = nullptr;
  for (int position = 0; position < menus.ItemCount(plugins); ++position) {
    const int command = menus.ItemCommand(plugins, position);
    // In menuCommands 0 stands for not found, so an item with command 0 must not be compared with
    // it.
    if (command == 0) continue;
    const std::string text = menus.ItemText(plugins, position, kItemTextLimit);
    for (int i = 0; i < kMenuCommandCount; ++i) {
      if (state.menuCommands[i] != command || !beginsWith(text, captions[i])) continue;
      if (!group) group = menus.CreateGroupMenu();
      // Appending comes first, so an item that cannot be appended stays in the plug-in menu.
      if (group && menus.AppendItem(group, command, MenuCaption(i, false, true, false)) &&
          menus.DeleteItem(plugins, position)) {
        ++outcome.movedItems;
        // Deleting moves the next item into this position: once item 3 is gone, the old item 4 is
        // the new 3 and is looked at next.
        --position;
      }
      break;
    }
  }
  if (group) outcome.groupAppended = menus.AppendSubmenu(bar, group, kGroupMenuCaption);
  return outcome;
}

}  // namespace suite

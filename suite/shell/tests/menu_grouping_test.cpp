// The menu grouping on menu trees of the test's own: which commands are
// found, which items move, where the group goes, as the ordered list of menu
// edits; the maximised document window's extra first item; once per process.
#include "core/menu_grouping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/menu_table.h"
#include "shell_sequence.h"

namespace suite {
namespace {

// A menu as a node of a tree. An item with a submenu stands for a popup, any other for a command
// or a separator.
struct FakeMenu {
  struct Item {
    std::string text;
    int command = 0;
    // Not owned: the FakeMenus that made the menu keeps it alive.
    FakeMenu* submenu = nullptr;
  };
  std::string name;
  std::vector<Item> items;
};

// A menu system in memory that carries out each edit on its trees and also logs it as text.
// Reading calls leave no entry, so the log holds nothing but changes, in the order they were made.
class FakeMenus : public MenuAccess {
 public:
  CallSequence edits;
  // Affects AppendItem alone; creating the group menu and hanging it on the bar still succeed.
  bool refuseAppend = false;

  // Each menu is allocated by itself, so the returned pointer stays valid while menus_ grows and
  // reallocates.
  FakeMenu* Make(const std::string& name) {
    menus_.push_back(std::make_unique<FakeMenu>());
    menus_.back()->name = name;
    return menus_.back().get();
  }
  // The cast is unchecked: a handle passed in must point to a FakeMenu, as those from Make and
  // Submenu do.
  static FakeMenu* M(MenuHandle h) { return static_cast<FakeMenu*>(h); }

  int ItemCount(MenuHandle menu) override { return static_cast<int>(M(menu)->items.size()); }
  // The text is cut to maxLength, so a caller that asks for as many characters as its caption has
  // gets just the beginning to compare.
  std::string ItemText(MenuHandle menu, int position, int maxLength) override {
    return M(menu)->items[static_cast<size_t>(position)].text.substr(0, static_cast<size_t>(maxLength));
  }
  int ItemCommand(MenuHandle menu, int position) override {
    const auto& item = M(menu)->items[static_cast<size_t>(position)];
    // An item with a submenu answers 0 whatever its command field holds, so a search by command
    // can't mistake it for a command.
    return item.submenu ? 0 : item.command;
  }
  MenuHandle Submenu(MenuHandle menu, int position) override { return M(menu)->items[static_cast<size_t>(position)].submenu; }
  MenuHandle CreateGroupMenu() override {
    edits.push_back("create group");
    return Make("group");
  }
  bool AppendItem(MenuHandle menu, int command, const std::string& caption) override {
    // The refusal comes before the log entry, so a refused item leaves no trace in the edits or in
    // the menu.
    if (refuseAppend) return false;
    edits.push_back("append " + M(menu)->name + " " + std::to_string(command) + " \"" + caption + "\"");
    M(menu)->items.push_back({caption, command, nullptr});
    return true;
  }
  bool DeleteItem(MenuHandle menu, int position) override {
    edits.push_back("delete " + M(menu)->name + " " + std::to_string(position));
    // Erasing moves the later items up by one place. This is why the log of a full move shows
    // position 1 for every deletion.
    M(menu)->items.erase(M(menu)->items.begin() + position);
    return true;
  }
  bool AppendSubmenu(MenuHandle bar, MenuHandle submenu, const std::string& caption) override {
    edits.push_back("append bar \"" + caption + "\"");
    M(bar)->items.push_back({caption, 0, M(submenu)});
    return true;
  }

 private:
  std::vector<std::unique_ptr<FakeMenu>> menus_;
};

// The host's bar: File .. Help, with the plug-in menu at 5 (6 when maximised).
FakeMenu* hostBar(FakeMenus& menus, FakeMenu* plugins, bool maximised) {
  FakeMenu* bar = menus.Make("bar");
  if (maximised) bar->items.push_back({"", 0, menus.Make("system")});
  for (const char* caption : {"&File", "&Edit", "&Utilities", "&View", "&Document"})
    bar->items.push_back({caption, 0, menus.Make(caption)});
  bar->items.push_back({"&Plug-ins", 0, plugins});
  bar->items.push_back({"&Window", 0, menus.Make("window")});
  return bar;
}

FakeMenu* pluginMenu(FakeMenus& menus) {
  // Corda's item takes place 0 and the six suite items places 1 to 6, with commands 40001 to
  // 40006. Corda's item must outlast the grouping.
  FakeMenu* plugins = menus.Make("plugins");
  plugins->items.push_back({"Corda...", 40000});
  for (int i = 0; i < 6; ++i) plugins->items.push_back({FullMenuCaption(i), 40001 + i});
  return plugins;
}

TEST(MenuGrouping, MovesTheSixItemsIntoTheGroupMenu) {
  for (bool maximised : {false, true}) {
    FakeMenus menus;
    FakeMenu* plugins = pluginMenu(menus);
    FakeMenu* bar = hostBar(menus, plugins, maximised);
    ShellState state;
    GroupingOutcome outcome = GroupSuiteMenu(state, menus, bar);
    EXPECT_EQ(outcome.pluginMenuPosition, maximised ? 6 : 5);
    // Each item is appended to the group before it is deleted from the plug-in menu, and the group
    // reaches the bar last, when it is complete. The captions in the group are the short ones,
    // without prefix or version.
    EXPECT_TRUE(SequenceIs(menus.edits, {
                                            "create group",
                                            "append group 40001 \"&Dialog Enhancer...\"",
                                            "delete plugins 1",
                                            "append group 40002 \"&Razo VERI...\"",
                                            "delete plugins 1",
                                            "append group 40003 \"&Text Block Manager...\"",
                                            "delete plugins 1",
                                            "append group 40004 \"&Rehearsal Figures...\"",
                                            "delete plugins 1",
                                            "append group 40005 \"Te&mpo Viewer...\"",
                                            "delete plugins 1",
                                            "append group 40006 \"&Settings Transfer...\"",
                                            "delete plugins 1",
                                            "append bar \"Zel&to! Lite\"",
                                        }))
        << (maximised ? "maximised" : "normal");
    // Should the table have more entries than the six written here, the rest are zero, the value
    // for a command that was not found.
    const int expected[kMenuCommandCount] = {40001, 40002, 40003, 40004, 40005, 40006};
    for (int i = 0; i < kMenuCommandCount; ++i) EXPECT_EQ(state.menuCommands[i], expected[i]) << i;
    ASSERT_EQ(plugins->items.size(), 1u);
    EXPECT_EQ(plugins->items[0].text, "Corda...");
    EXPECT_TRUE(state.menuGrouped);
    // With the log emptied, anything the second call did would show. It gets the same state, whose
    // menuGrouped is already set.
    menus.edits.clear();
    GroupSuiteMenu(state, menus, bar);  // once per process
    EXPECT_TRUE(SequenceIs(menus.edits, {}));
  }
}

TEST(MenuGrouping, FindsCaptionsByTheirBeginningAndInSubmenus) {
  FakeMenus menus;
  FakeMenu* plugins = menus.Make("plugins");
  FakeMenu* sub = menus.Make("sub");
  FakeMenu* empty = menus.Make("empty");
  plugins->items.push_back({"", 0});  // a separator: skipped
  plugins->items.push_back({"Other tools", 0, empty});
  plugins->items.push_back({"Sub tools", 0, sub});
  // The shortcut text after the tab makes the item longer than the caption searched for, so this
  // is found by its beginning, one level down.
  sub->items.push_back({FullMenuCaption(4) + "\tF9", 40100});
  plugins->items.push_back({FullMenuCaption(7) + " (reserved)", 40107});
  plugins->items.push_back({"Zelto! Lite - &Razo VERI [v 0.16]...", 40101});  // another version: not ours
  EXPECT_EQ(FindMenuCommand(menus, plugins, FullMenuCaption(4)), 40100);
  EXPECT_EQ(FindMenuCommand(menus, plugins, FullMenuCaption(7)), 40107);
  // The item with the other version text differs inside the caption, so the comparison fails and
  // the answer is 0, for not found.
  EXPECT_EQ(FindMenuCommand(menus, plugins, FullMenuCaption(1)), 0);

  // Only the top level of the plug-in menu moves; the reserved entry 7 moves too.
  FakeMenu* bar = hostBar(menus, plugins, false);
  ShellState state;
  GroupSuiteMenu(state, menus, bar);
  EXPECT_EQ(state.menuCommands[4], 40100);
  EXPECT_EQ(state.menuCommands[7], 40107);
  // The plug-in menu holds the separator at 0, two submenus at 1 and 2, and the reserved entry at
  // 3, hence the deletion there. Command 40100 is recorded in the state, but its item stays in its
  // submenu.
  EXPECT_TRUE(SequenceIs(menus.edits, {"create group", "append group 40107 \"&ZeltoScript...\"", "delete plugins 3",
                                       "append bar \"Zel&to! Lite\""}));
}

TEST(MenuGrouping, NothingFoundStillMarksItDone) {
  FakeMenus menus;
  FakeMenu* plugins = menus.Make("plugins");
  // Without the prefix and version the item does not match the full caption, so no command is
  // recorded and not even an empty group menu is created.
  plugins->items.push_back({"Dialog Enhancer...", 40001});  // a plain caption: loaded by the Gantry loader
  FakeMenu* bar = hostBar(menus, plugins, false);
  ShellState state;
  GroupingOutcome outcome = GroupSuiteMenu(state, menus, bar);
  EXPECT_FALSE(outcome.groupAppended);
  EXPECT_TRUE(state.menuGrouped);
  for (int command : state.menuCommands) EXPECT_EQ(command, 0);
  EXPECT_TRUE(SequenceIs(menus.edits, {}));
}

TEST(MenuGrouping, AnItemThatCannotBeAddedStaysWhereItIs) {
  FakeMenus menus;
  menus.refuseAppend = true;
  FakeMenu* plugins = pluginMenu(menus);
  FakeMenu* bar = hostBar(menus, plugins, false);
  ShellState state;
  GroupSuiteMenu(state, menus, bar);
  // Corda's item and the six others are all still there: an item is deleted only after its append
  // has succeeded, so a refusal can't lose a command.
  EXPECT_EQ(plugins->items.size(), 7u);
  EXPECT_TRUE(SequenceIs(menus.edits, {"create group", "append bar \"Zel&to! Lite\""}));
}

}  // namespace
}  // namespace suite

// The style and measure-sequence tree of the Rehearsal Figures window
// (`StyleMeasureTreeView`): the two libraries as nodes, the active style,
// its popup menu and the window menus "Styles" and "Measures" (the same
// commands), double-click, keys, in-place renaming, drag and drop within a
// branch, and the library's load and save.  Win32.
#pragma once

#include <memory>
#include <string>

#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

class RehearsalLibraryTree {
 public:
  RehearsalLibraryTree(RehearsalWindow& window, ui::TreeView* tree);
  ~RehearsalLibraryTree();

  // Both trees from the registry (the "Demo Styles" when no style tree is
  // stored) and the stored active style made active.  The window is not
  // told: it reads ActiveStyle() afterwards.
  void Load(LibraryStorage& storage);
  // Both trees into the registry; false when a value cannot be written.
  bool Save(LibraryStorage& storage);

  const Style* ActiveStyle() const;
  std::string ActiveStyleName() const;
  // Fills the banner popup (StyleMeasurePopupMenu) and the window's "Styles"
  // and "Measures" menus with their commands; the popup adapts to the node
  // it opens on.
  void BuildMenus(ui::BannerPopupMenu* popup, ui::MenuItem* stylesMenu, ui::MenuItem* measuresMenu);
  // The enabled and checked states of the "Styles" and "Measures" menus
  // again (the tree does it on its own changes; the window when its figure
  // list or selection changes, or a menu opens).
  void UpdateMenus();
  // A node's name is being edited (undo keys stay with the window).
  bool IsEditingName() const;
  // Captions again in the user's language.
  void LanguageChanged();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace suite::rehearsal

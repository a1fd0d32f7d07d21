// Menus.  Win32.
#include "menu.h"

#include <map>

#include "application.h"
#include "control.h"

namespace ui {

namespace {

// Menu command numbers of the process: 0x8000 and up, so they never meet the
// control identifiers in WM_COMMAND.
std::map<WORD, MenuItem*>& Registry() {
  static std::map<WORD, MenuItem*> items;
  return items;
}

WORD NewId(MenuItem* item) {
  static WORD next = 0x8000;
  auto& items = Registry();
  // The range 0x8000 to 0xEFFF holds 0x7000 numbers, so this many tries looks at each one once.
  // Numbers still held by living items are skipped, and 0 means that none was free.
  for (int tries = 0; tries < 0x7000; ++tries) {
    WORD id = next;
    next = next >= 0xEFFF ? 0x8000 : static_cast<WORD>(next + 1);
    if (!items.count(id)) {
      items[id] = item;
      return id;
    }
  }
  return 0;
}

std::string WithoutAmpersand(const std::string& text) {
  std::string plain;
  for (char ch : text) {
    if (ch != '&') plain += ch;
  }
  return plain;
}

}  // namespace

MenuItem::MenuItem(const std::string& caption, std::function<void()> onClick)
    : OnClick(std::move(onClick)), caption_(caption) {
  id_ = NewId(this);
}

MenuItem::~MenuItem() {
  // Sub-items go first, while subMenu_ is still valid: the destructor of a sub-item with a menu of
  // its own takes that menu out of ours.
  items_.clear();
  Registry().erase(id_);
  if (!subMenu_) return;
  // Taken out of the parent's menu first: destroying that menu would destroy ours again.
  if (parent_ && parent_->subMenu_) RemoveMenu(parent_->subMenu_, id_, MF_BYCOMMAND);
  DestroyMenu(subMenu_);
}

void MenuItem::CreateSubMenu(bool bar) {
  // The first call fixes the kind: MainMenu makes its bar in its constructor, so the
  // CreateSubMenu(false) in Insert leaves that bar as it is.
  if (!subMenu_) subMenu_ = bar ? CreateMenu() : CreatePopupMenu();
}

MenuItem* MenuItem::Add(const std::string& caption, std::function<void()> onClick) {
  return Insert(Count(), caption, std::move(onClick));
}

MenuItem* MenuItem::Insert(int index, const std::string& caption, std::function<void()> onClick) {
  CreateSubMenu(false);
  auto item = std::make_unique<MenuItem>(caption, std::move(onClick));
  item->parent_ = this;
  MenuItem* raw = item.get();
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, std::move(item));
  Rebuild();
  // The parent's entry has a null hSubMenu while this item has no sub-items, so the first one must
  // be made known there; later ones go into the same menu handle.
  if (parent_ && Count() == 1) Apply();  // this item now opens a sub-menu
  return raw;
}

void MenuItem::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // By number, not by position: hidden sub-items and a banner make menu positions differ from
  // indexes in items_.
  RemoveMenu(subMenu_, items_[static_cast<size_t>(index)]->id_, MF_BYCOMMAND);
  items_.erase(items_.begin() + index);
  Rebuild();
}

void MenuItem::Clear() {
  while (Count()) Delete(Count() - 1);
}

MenuItem* MenuItem::Find(const std::string& caption) const {
  for (const auto& item : items_) {
    if (WithoutAmpersand(item->caption_) == WithoutAmpersand(caption)) return item.get();
  }
  return nullptr;
}

// RemoveMenu only detaches entries, so the sub-menus that the sub-items own survive the refill;
// DeleteMenu would destroy them.
void MenuItem::Rebuild() {
  if (!subMenu_) return;
  while (GetMenuItemCount(subMenu_) > 0) RemoveMenu(subMenu_, 0, MF_BYPOSITION);
  UINT position = 0;
  InsertLeadingItems(subMenu_, position);
  for (const auto& item : items_) {
    // Hidden sub-items get no entry: with the second of three hidden and no banner, the third
    // lands at position 1.
    if (!item->visible_) continue;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    info.fType = item->caption_ == "-" ? MFT_SEPARATOR : (item->radio_ ? MFT_RADIOCHECK : 0u);
    info.fState = (item->checked_ ? MFS_CHECKED : 0u) | (item->enabled_ ? 0u : MFS_GRAYED);
    info.wID = item->id_;
    info.hSubMenu = item->items_.empty() ? nullptr : item->subMenu_;
    info.dwTypeData = const_cast<char*>(item->caption_.c_str());
    InsertMenuItemA(subMenu_, position++, TRUE, &info);
  }
  Changed();
}

void MenuItem::Apply() {
  // A hidden item has no entry to update; its fields keep the new state until SetVisible makes the
  // parent rebuild from them.
  if (!parent_ || !parent_->subMenu_ || !visible_) return;
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  info.fType = caption_ == "-" ? MFT_SEPARATOR : (radio_ ? MFT_RADIOCHECK : 0u);
  info.fState = (checked_ ? MFS_CHECKED : 0u) | (enabled_ ? 0u : MFS_GRAYED);
  info.hSubMenu = items_.empty() ? nullptr : subMenu_;
  info.dwTypeData = const_cast<char*>(caption_.c_str());
  SetMenuItemInfoA(parent_->subMenu_, id_, FALSE, &info);
  parent_->Changed();
}

// Climbs to the root of the tree, where MainMenu's override redraws the bar; under a popup menu
// the climb ends with no effect.
void MenuItem::Changed() {
  if (parent_) parent_->Changed();
}

void MenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  Apply();
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  Apply();
}

void MenuItem::SetRadioItem(bool radio) {
  radio_ = radio;
  Apply();
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void MenuItem::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (parent_) parent_->Rebuild();
}

void MenuItem::Click() {
  if (!OnClick) return;
  // Exceptions end here in a report, so they don't pass through Dispatch into the code that
  // handles the window message.
  try {
    OnClick();
  } catch (const std::exception& error) {
    Application::ReportException("menu item", error.what());
  } catch (...) {
    Application::ReportException("menu item", "unknown exception");
  }
}

MenuItem* MenuItem::FromId(WORD id) {
  auto found = Registry().find(id);
  return found == Registry().end() ? nullptr : found->second;
}

bool MenuItem::Dispatch(WORD id) {
  MenuItem* item = FromId(id);
  if (!item) return false;
  item->Click();
  return true;
}

MainMenu::MainMenu() { CreateSubMenu(true); }

void MainMenu::Changed() {
  if (window_) DrawMenuBar(window_);
}

PopupMenu::PopupMenu() { CreateSubMenu(false); }

void PopupMenu::Popup(int x, int y) {
  PopupPoint = POINT{x, y};
  // OnPopup runs before the menu is tracked, so it can still add, hide or check items. If it
  // throws, the menu is shown all the same.
  if (OnPopup) {
    try {
      OnPopup();
    } catch (...) {
      Application::ReportException("popup menu", "exception in OnPopup");
    }
  }
  HWND owner = PopupComponent && PopupComponent->Handle() ? GetAncestor(PopupComponent->Handle(), GA_ROOT)
                                                          : GetActiveWindow();
  // TPM_RETURNCMD makes the call return the chosen number, or 0 when nothing is chosen, and
  // TPM_NONOTIFY keeps notifications from the owner, so the click is delivered by the Dispatch
  // below.
  UINT chosen = static_cast<UINT>(TrackPopupMenu(Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0,
                                                 owner, nullptr));
  if (chosen) Dispatch(static_cast<WORD>(chosen));
}

// PopupMenu's constructor has made the menu by now, and in this body the virtual call reaches this
// class's InsertLeadingItems, so the banner is there before an item is added.
BannerPopupMenu::BannerPopupMenu(const std::string& banner) : banner_(banner) { Rebuild(); }

void BannerPopupMenu::SetBanner(const std::string& banner) {
  banner_ = banner;
  Rebuild();
}

void BannerPopupMenu::InsertLeadingItems(HMENU menu, UINT& position) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
  info.fType = MFT_STRING;
  info.fState = MFS_DEFAULT | MFS_GRAYED;
  info.wID = 0;
  info.dwTypeData = const_cast<char*>(banner_.c_str());
  // The counter belongs to Rebuild, which goes on from where it is left: title at 0, separator at
  // 1, first visible sub-item at 2.
  InsertMenuItemA(menu, position++, TRUE, &info);
  MENUITEMINFOA rule{};
  rule.cbSize = sizeof rule;
  rule.fMask = MIIM_FTYPE;
  rule.fType = MFT_SEPARATOR;
  InsertMenuItemA(menu, position++, TRUE, &rule);
}

}  // namespace ui

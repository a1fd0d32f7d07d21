// Menus: items with caption, check (plain or radio), enabled and visible state,
// Tag, sub-items and OnClick; a window's main menu; popup menus with OnPopup and
// the component they were shown for; banner popup menus, headed by a title.  Real HMENUs, rebuilt when items are added,
// removed, shown or hidden.  Win32.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Control;

class MenuItem {
 public:
  explicit MenuItem(const std::string& caption = "", std::function<void()> onClick = nullptr);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem();

  // Sub-items, owned by this item.  A caption of "-" is a separator.
  MenuItem* Add(const std::string& caption, std::function<void()> onClick = nullptr);
  MenuItem* Insert(int index, const std::string& caption, std::function<void()> onClick = nullptr);
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Item(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  MenuItem* Find(const std::string& caption) const;  // a direct sub-item, "&" ignored
  MenuItem* Parent() const { return parent_; }

  WORD Id() const { return id_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);  // fires nothing
  bool RadioItem() const { return radio_; }
  void SetRadioItem(bool radio);  // checked shows as a dot
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  INT_PTR Tag = 0;

  std::function<void()> OnClick;
  void Click();  // fires OnClick

  // The menu that holds this item's sub-items (created with the first one).
  HMENU SubMenu() const { return subMenu_; }

  // A WM_COMMAND of a menu item of this library: true when it was one.
  static bool Dispatch(WORD id);
  static MenuItem* FromId(WORD id);

 protected:
  void CreateSubMenu(bool bar);
  virtual void Changed();  // the bar of a main menu is redrawn
  // Items of the menu's own above the sub-items (a banner), inserted at
  // *position onwards when the menu is refilled.
  virtual void InsertLeadingItems(HMENU /*menu*/, UINT& /*position*/) {}
  void Rebuild();  // refills SubMenu() from the visible sub-items

 private:
  void Apply();    // this item's state into its parent's menu

  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::string caption_;
  bool checked_ = false, radio_ = false, enabled_ = true, visible_ = true;
  WORD id_ = 0;
  HMENU subMenu_ = nullptr;
};

// A form's menu bar (Form::SetMenu attaches it).
class MainMenu : public MenuItem {
 public:
  MainMenu();
  HMENU Handle() const { return SubMenu(); }
  void AttachTo(HWND window) { window_ = window; }

 protected:
  void Changed() override;

 private:
  HWND window_ = nullptr;
};

class PopupMenu : public MenuItem {
 public:
  PopupMenu();
  HMENU Handle() const { return SubMenu(); }

  // OnPopup, then the menu at (x, y) on the screen; the chosen item's OnClick
  // runs before Popup returns.  The menu's modal loop belongs to the system.
  void Popup(int x, int y);
  Control* PopupComponent = nullptr;  // the control it was last shown for
  POINT PopupPoint{};                  // where it was last asked for, on the screen (set before OnPopup)
  std::function<void()> OnPopup;
};

// A popup menu headed by a banner: its title as the first line, in the menu's
// bold default style, greyed so it is never chosen, and a separator under it.
// The title item has no number; Item(0) is the first real item.
class BannerPopupMenu : public PopupMenu {
 public:
  explicit BannerPopupMenu(const std::string& banner);
  const std::string& Banner() const { return banner_; }
  void SetBanner(const std::string& banner);

 protected:
  void InsertLeadingItems(HMENU menu, UINT& position) override;

 private:
  std::string banner_;
};

}  // namespace ui

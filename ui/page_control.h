// Page controls: a comctl32 tab control with one sheet (a panel) per page,
// tab images, pages that can be taken off the tabs.  SetActivePage fires
// nothing; a tab the user chooses fires OnChanging (which can refuse) and
// OnChange.  Win32.
#pragma once

#include <vector>

#include "control.h"

namespace ui {

class ImageList;

class TabSheet : public Panel {
 public:
  TabSheet(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption);
  const std::string& Caption() const { return caption_; }
  bool TabVisible() const { return tabVisible_; }
  int ImageIndex = -1;

 private:
  std::string caption_;
  bool tabVisible_ = true;
  friend class PageControl;
};

class PageControl : public Control {
 public:
  PageControl(Control* parent, const std::string& name, const Rect& bounds);

  TabSheet* AddPage(const std::string& name, const std::string& caption, int imageIndex = -1);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TabSheet* ActivePage() const { return active_; }
  int ActivePageIndex() const;
  void SetActivePage(TabSheet* page);  // fires nothing
  void SetTabVisible(TabSheet* page, bool visible);  // the sheet stays, its tab goes
  void SetImages(ImageList* images);
  Rect PageRect() const;  // the sheets' area in the control's client coordinates

  std::function<void(bool& allowChange)> OnChanging;
  std::function<void()> OnChange;

  bool HandleAccelerator(char ch) override;  // a tab's caption

 protected:
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void RebuildTabs();
  void ShowActive();
  std::vector<TabSheet*> pages_;
  std::vector<TabSheet*> tabs_;  // the pages that have a tab, in tab order
  TabSheet* active_ = nullptr;
};

}  // namespace ui

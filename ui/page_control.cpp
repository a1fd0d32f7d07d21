// Page controls.  Win32.
#include "page_control.h"

#include <commctrl.h>

#include <algorithm>

#include "image_list.h"

namespace ui {

// Keeps two lists of sheets: pages_ has every page in the order added, tabs_ just those with a
// tab, so an index in tabs_ is the tab's number in the Win32 control. RebuildTabs remakes the tabs
// and tabs_ from pages_, and ShowActive brings the selected tab and the sheets' visibility in line
// with active_. Code that changes active_ must go on to ShowActive, directly or through
// RebuildTabs. A sheet starts hidden and appears when ShowActive finds it active.
TabSheet::TabSheet(Control* parent, const std::string& name, const Rect& bounds, const std::string& caption)
    : Panel(parent, name, bounds), caption_(caption) {
  SetVisible(false);
}

PageControl::PageControl(Control* parent, const std::string& name, const Rect& bounds) : Control(parent, name) {
  CreateHandle(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
               WS_EX_CONTROLPARENT, bounds);
}

Rect PageControl::PageRect() const {
  RECT rect{};
  GetClientRect(Handle(), &rect);
  TabCtrl_AdjustRect(Handle(), FALSE, &rect);
  return Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

TabSheet* PageControl::AddPage(const std::string& name, const std::string& caption, int imageIndex) {
  auto* page = Add<TabSheet>(name, PageRect(), caption);
  page->ImageIndex = imageIndex;
  pages_.push_back(page);
  RebuildTabs();
  if (!active_) SetActivePage(page);
  return page;
}

void PageControl::RebuildTabs() {
  tabs_.clear();
  TabCtrl_DeleteAllItems(Handle());
  for (TabSheet* page : pages_) {
    if (!page->tabVisible_) continue;
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(page->caption_.c_str());
    item.iImage = page->ImageIndex;
    // The size is read before the push_back, so it is the new tab's index: with the second of
    // three pages hidden, the third is page 2 but tab 1.
    SendMessageA(Handle(), TCM_INSERTITEMA, tabs_.size(), reinterpret_cast<LPARAM>(&item));
    tabs_.push_back(page);
  }
  // The sheets' area depends on the number of tab rows.
  Rect area = PageRect();
  for (TabSheet* page : pages_) page->SetBounds(area);
  ShowActive();
}

int PageControl::ActivePageIndex() const {
  auto found = std::find(pages_.begin(), pages_.end(), active_);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void PageControl::SetActivePage(TabSheet* page) {
  active_ = page;
  ShowActive();
}

void PageControl::ShowActive() {
  auto tab = std::find(tabs_.begin(), tabs_.end(), active_);
  // -1 selects no tab, for an active page without a tab or for no active page. Setting the
  // selection by message sends no TCN_SELCHANGE, so nothing fires.
  TabCtrl_SetCurSel(Handle(), tab == tabs_.end() ? -1 : static_cast<int>(tab - tabs_.begin()));
  for (TabSheet* page : pages_) page->SetVisible(page == active_);
}

void PageControl::SetTabVisible(TabSheet* page, bool visible) {
  page->tabVisible_ = visible;
  if (!visible && page == active_) {
    // The first page in page order that still has a tab takes over, or none; OnChange doesn't fire
    // for this.
    auto next = std::find_if(pages_.begin(), pages_.end(), [](TabSheet* p) { return p->tabVisible_; });
    active_ = next == pages_.end() ? nullptr : *next;
  }
  RebuildTabs();
}

void PageControl::SetImages(ImageList* images) {
  TabCtrl_SetImageList(Handle(), images ? images->Handle() : nullptr);
}

bool PageControl::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code == TCN_SELCHANGING) {
    bool allow = true;
    Fire(OnChanging, allow);
    // TRUE makes the tab control keep its current tab.
    result = allow ? FALSE : TRUE;
    return true;
  }
  if (header->code == TCN_SELCHANGE) {
    // The control has already moved its selection; the number it gives indexes tabs_, not pages_.
    int tab = TabCtrl_GetCurSel(Handle());
    active_ = tab >= 0 && tab < static_cast<int>(tabs_.size()) ? tabs_[static_cast<size_t>(tab)] : nullptr;
    ShowActive();
    Fire(OnChange);
    result = 0;
    return true;
  }
  return false;
}

LRESULT PageControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = Control::WindowProc(message, wParam, lParam);
  if (message == WM_SIZE) {
    Rect area = PageRect();
    for (TabSheet* page : pages_) page->SetBounds(area);
  }
  return result;
}

bool PageControl::HandleAccelerator(char ch) {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (!CaptionHasAccelerator(tabs_[i]->caption_, ch)) continue;
    // As a click on the tab: the change can be refused, and fires OnChange.
    bool allow = true;
    Fire(OnChanging, allow);
    // A refused change still uses up the key, so the answer is true.
    if (!allow) return true;
    SetActivePage(tabs_[i]);
    Fire(OnChange);
    return true;
  }
  return false;
}

}  // namespace ui

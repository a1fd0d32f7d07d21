// Report list views: columns with saved widths, header images and sort
// indicators; items with sub-items, images, checks and owned data; multi-select
// and whole-row select; sorting; hit tests of items and sub-items.
// Setters that fire: SetSelected / SelectAll / SelectNone / InvertSelection ->
// OnSelectItem; SetChecked -> OnItemChecked.  Nothing fires between BeginUpdate
// and EndUpdate, except OnDeletion.  Index -1 in OnSelectItem means every item.
// Cells are drawn by the control; OnDrawCell only chooses their colours.
// Win32.
#pragma once

#include <memory>
#include <vector>

#include "control.h"
#include "static_text.h"

namespace ui {

class ImageList;

enum class SortDirection { None, Ascending, Descending };

struct ListHit {
  int item = -1;     // -1: no item
  int subItem = -1;  // 0: the caption column
};

class ListView : public Control {
 public:
  ListView(Control* parent, const std::string& name, const Rect& bounds, bool multiSelect = true,
           bool rowSelect = true, bool checkBoxes = false);
  ~ListView() override;

  int AddColumn(const std::string& caption, int width, Alignment alignment = Alignment::Left);
  int ColumnCount() const;
  std::string ColumnCaption(int column) const;
  void SetColumnCaption(int column, const std::string& caption);  // another language
  std::vector<int> ColumnWidths() const;  // to save and restore a window's layout
  void SetColumnWidths(const std::vector<int>& widths);
  void SetHeaderImages(ImageList* images);
  void SetColumnImage(int column, int imageIndex);  // -1: none
  void SetSortIndicator(int column, SortDirection direction);  // the other columns' indicators go

  void SetSmallImages(ImageList* images);
  void SetStateImages(ImageList* images);

  int AddItem(const std::string& caption, const std::vector<std::string>& subItems = {},
              std::unique_ptr<ItemData> data = nullptr, int imageIndex = -1);
  int InsertItem(int index, const std::string& caption, const std::vector<std::string>& subItems = {},
                 std::unique_ptr<ItemData> data = nullptr, int imageIndex = -1);
  void DeleteItem(int index);
  void Clear();
  int Count() const;
  std::string ItemText(int index, int column = 0) const;
  void SetItemText(int index, int column, const std::string& text);
  int ImageIndex(int index) const;
  void SetImageIndex(int index, int imageIndex);
  void SetSubItemImage(int index, int column, int imageIndex);
  ItemData* Data(int index) const;
  template <typename T>
  T* DataAs(int index) const {
    return dynamic_cast<T*>(Data(index));
  }
  void SetData(int index, std::unique_ptr<ItemData> data);  // the old data is freed
  int IndexOfData(const ItemData* data) const;

  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  std::vector<int> SelectedIndexes() const;
  int ItemIndex() const;  // the first selected item, -1 when none
  int FocusedIndex() const;
  void SetFocusedIndex(int index);
  void SelectAll();
  void SelectNone();
  void InvertSelection();
  void MakeVisible(int index);

  using Control::BeginUpdate;  // no redraw and no events until the matching EndUpdate
  using Control::EndUpdate;

  // Case-insensitive order of a column's texts.
  void SortByColumn(int column, bool ascending = true);
  // The order `compare` gives the items' data (<0, 0, >0).
  void CustomSort(const std::function<int(const ItemData*, const ItemData*)>& compare);

  int ItemAt(int x, int y) const;  // client coordinates
  ListHit SubItemAt(int x, int y) const;
  ListHit SubItemAtCursor() const;  // under the mouse cursor now
  RECT ItemRect(int index) const;
  RECT SubItemRect(int index, int column) const;
  // One cell alone, in client coordinates: a sub-item's rectangle, or column
  // 0's text area (right of the item's image, to the column's right edge).
  RECT CellRect(int index, int column) const;

  std::function<void(int column)> OnColumnClick;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(int index, bool selected)> OnSelectItem;
  std::function<void(int index)> OnItemChecked;
  std::function<void(int index, ItemData* data)> OnDeletion;  // the data is freed after it
  // Colours of one cell (column 0 is the caption) before the control draws it:
  // text and background come in as the list's own and may be changed.  Asked
  // for unselected rows only, so the selection keeps the system's colours.
  std::function<void(int index, int column, COLORREF& text, COLORREF& background)> OnDrawCell;

 protected:
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ApplyColors() override;

 private:
  struct Record;
  Record* RecordOf(int index) const;
  int Insert(int index, const std::string& caption, const std::vector<std::string>& subItems,
             std::unique_ptr<ItemData> data, int imageIndex);
  HWND Header() const;
  LRESULT CustomDraw(NMHDR* header);  // NM_CUSTOMDRAW
  static int CALLBACK CompareKeys(LPARAM first, LPARAM second, LPARAM ascending);
  static int CALLBACK CompareData(LPARAM first, LPARAM second, LPARAM compare);
};

}  // namespace ui

// Report list views.  Win32.
#include "list_view.h"

#include <commctrl.h>

#include <climits>

#include "image_list.h"

namespace ui {

// What each item's lParam points to: the owned data, and the sort key while a
// column sort runs.
struct ListView::Record {
  // Owned through the record, so it is destroyed when HandleNotify deletes the record with its
  // item.
  std::unique_ptr<ItemData> data;
  // Filled by SortByColumn just before it sorts; it is not refreshed when the item's text changes
  // later.
  std::string key;
};

ListView::ListView(Control* parent, const std::string& name, const Rect& bounds, bool multiSelect, bool rowSelect,
                   bool checkBoxes)
    : Control(parent, name) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | (multiSelect ? 0 : LVS_SINGLESEL);
  CreateHandle(WC_LISTVIEWA, "", style, WS_EX_CLIENTEDGE, bounds);
  DWORD extended = LVS_EX_SUBITEMIMAGES | (rowSelect ? LVS_EX_FULLROWSELECT : 0) |
                   (checkBoxes ? LVS_EX_CHECKBOXES : 0);
  // A mask of 0 applies the whole set of extended styles, so those not named here are turned off.
  SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, extended);
}

// Clears while this is still a ListView: once the base destructor runs, virtual calls no longer
// reach this class's HandleNotify, which frees the records.
ListView::~ListView() {
  if (Handle()) Clear();
}

HWND ListView::Header() const { return reinterpret_cast<HWND>(SendMessageA(Handle(), LVM_GETHEADER, 0, 0)); }

// Appends, since the current count is the index after the last column. Returns the new column's
// index, or -1 if the control refuses it.
int ListView::AddColumn(const std::string& caption, int width, Alignment alignment) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.fmt = alignment == Alignment::Right ? LVCFMT_RIGHT : alignment == Alignment::Center ? LVCFMT_CENTER : LVCFMT_LEFT;
  column.cx = width;
  column.pszText = const_cast<char*>(caption.c_str());
  return static_cast<int>(
      SendMessageA(Handle(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(ColumnCount()), reinterpret_cast<LPARAM>(&column)));
}

// The header control is asked, because it holds one item per column.
int ListView::ColumnCount() const { return static_cast<int>(SendMessageA(Header(), HDM_GETITEMCOUNT, 0, 0)); }

std::vector<int> ListView::ColumnWidths() const {
  std::vector<int> widths;
  for (int i = 0; i < ColumnCount(); ++i) {
    widths.push_back(static_cast<int>(SendMessageA(Handle(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i), 0)));
  }
  return widths;
}

void ListView::SetColumnWidths(const std::vector<int>& widths) {
  // Stops at the shorter of the two: surplus widths are ignored, and columns without a width keep
  // theirs.
  for (size_t i = 0; i < widths.size() && static_cast<int>(i) < ColumnCount(); ++i) {
    SendMessageA(Handle(), LVM_SETCOLUMNWIDTH, i, MAKELPARAM(widths[i], 0));
  }
}

std::string ListView::ColumnCaption(int column) const {
  // Captions longer than 255 characters come back cut, as the last byte is for the terminator.
  char text[256] = {};
  LVCOLUMNA lvc{};
  lvc.mask = LVCF_TEXT;
  lvc.pszText = text;
  lvc.cchTextMax = sizeof text;
  if (!SendMessageA(Handle(), LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc))) return {};
  return text;
}

void ListView::SetColumnCaption(int column, const std::string& caption) {
  LVCOLUMNA lvc{};
  lvc.mask = LVCF_TEXT;
  lvc.pszText = const_cast<char*>(caption.c_str());
  SendMessageA(Handle(), LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
}

void ListView::SetHeaderImages(ImageList* images) {
  SendMessageA(Header(), HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void ListView::SetColumnImage(int column, int imageIndex) {
  HDITEMA item{};
  item.mask = HDI_FORMAT;
  // The present format is read first so that the alignment, the text flag and any sort arrow
  // survive the write below.
  SendMessageA(Header(), HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  item.mask = HDI_FORMAT | HDI_IMAGE;
  // A negative index removes the image by clearing its flag.
  item.fmt = imageIndex >= 0 ? (item.fmt | HDF_IMAGE) : (item.fmt & ~HDF_IMAGE);
  item.iImage = imageIndex;
  SendMessageA(Header(), HDM_SETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
}

// Visits every column, so the arrow leaves the previous one without the caller naming it. A column
// that matches none, such as -1, clears all the arrows.
void ListView::SetSortIndicator(int column, SortDirection direction) {
  for (int i = 0; i < ColumnCount(); ++i) {
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    SendMessageA(Header(), HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == column && direction == SortDirection::Ascending) item.fmt |= HDF_SORTUP;
    if (i == column && direction == SortDirection::Descending) item.fmt |= HDF_SORTDOWN;
    SendMessageA(Header(), HDM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

void ListView::SetSmallImages(ImageList* images) {
  SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void ListView::SetStateImages(ImageList* images) {
  SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

int ListView::AddItem(const std::string& caption, const std::vector<std::string>& subItems,
                      std::unique_ptr<ItemData> data, int imageIndex) {
  // An index past the end appends: no count asked on every row.
  return Insert(INT_MAX, caption, subItems, std::move(data), imageIndex);
}

// Returns the row the item really got, or -1 on failure.
int ListView::InsertItem(int index, const std::string& caption, const std::vector<std::string>& subItems,
                         std::unique_ptr<ItemData> data, int imageIndex) {
  return Insert(index, caption, subItems, std::move(data), imageIndex);
}

// The hot paths (a fill, a sort's keys) talk to the control's own procedure, as
// the VCL's Perform does: not through the thunk, and unseen by message hooks.
int ListView::Insert(int index, const std::string& caption, const std::vector<std::string>& subItems,
                     std::unique_ptr<ItemData> data, int imageIndex) {
  // The item owns this record through its lParam once the insertion succeeds; LVN_DELETEITEM is
  // then the place that frees it.
  auto* record = new Record{std::move(data), std::string()};
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | (imageIndex >= 0 ? LVIF_IMAGE : 0);
  item.iItem = index;
  item.pszText = const_cast<char*>(caption.c_str());
  item.iImage = imageIndex;
  item.lParam = reinterpret_cast<LPARAM>(record);
  int at = static_cast<int>(CallDefault(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // No item exists to send a deletion notice, so the record, and the caller's data with it, is
  // freed here.
  if (at < 0) {
    delete record;
    return -1;
  }
  // Column 0 is the caption, so subItems[0] goes to column 1.
  for (size_t i = 0; i < subItems.size(); ++i) SetItemText(at, static_cast<int>(i) + 1, subItems[i]);
  return at;
}

void ListView::DeleteItem(int index) { SendMessageA(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0); }
// The control answers with a deletion notice for each item, through which HandleNotify frees the
// records.
void ListView::Clear() { SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0); }
int ListView::Count() const { return static_cast<int>(SendMessageA(Handle(), LVM_GETITEMCOUNT, 0, 0)); }

// Text beyond 1023 characters is cut. The returned length bounds the string, so a failed call
// gives an empty one and the uninitialised buffer is not read.
std::string ListView::ItemText(int index, int column) const {
  char buffer[1024];
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  auto length = SendMessageA(Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

// Column 0 changes the caption. The control copies the text, so the string need not outlive the
// call.
void ListView::SetItemText(int index, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  CallDefault(LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// The structure starts zeroed, so an index the control rejects gives 0, the same as the first
// image.
int ListView::ImageIndex(int index) const {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  SendMessageA(Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

void ListView::SetImageIndex(int index, int imageIndex) { SetSubItemImage(index, 0, imageIndex); }

void ListView::SetSubItemImage(int index, int column, int imageIndex) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  item.iSubItem = column;
  item.iImage = imageIndex;
  SendMessageA(Handle(), LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// Null when the control has no such item; Data and SetData rely on this to accept an index out of
// range.
ListView::Record* ListView::RecordOf(int index) const {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  if (!SendMessageA(Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
  return reinterpret_cast<Record*>(item.lParam);
}

// The item keeps ownership: the pointer holds until SetData replaces the data or the item is
// deleted.
ItemData* ListView::Data(int index) const {
  Record* record = RecordOf(index);
  return record ? record->data.get() : nullptr;
}

void ListView::SetData(int index, std::unique_ptr<ItemData> data) {
  // The old data is destroyed without OnDeletion being fired. If there is no such item, the new
  // data is destroyed when the call returns.
  if (Record* record = RecordOf(index)) record->data = std::move(data);
}

// Compares addresses, not contents, and asks the control about each row in turn. A null pointer
// finds the first item that has no data.
int ListView::IndexOfData(const ItemData* data) const {
  for (int i = 0; i < Count(); ++i) {
    if (Data(i) == data) return i;
  }
  return -1;
}

bool ListView::Checked(int index) const {
  auto state = SendMessageA(Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK);
  // The state image's number sits in bits 12 to 15: 0x2000 shifted by 12 gives 2, a checked box,
  // and 0x1000 gives 1, a clear one.
  return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void ListView::SetChecked(int index, bool checked) {
  LVITEMA item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  // The macro shifts the image number back into those bits, the reverse of what Checked does. The
  // mask leaves selection and focus alone.
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

bool ListView::Selected(int index) const {
  return SendMessageA(Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_SELECTED) & LVIS_SELECTED;
}

// An index of -1 addresses all the items at once, which SelectAll and SelectNone use. The mask
// confines the change to the selection, so focus and check boxes stay.
void ListView::SetSelected(int index, bool selected) {
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED;
  item.state = selected ? LVIS_SELECTED : 0;
  SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

int ListView::SelCount() const { return static_cast<int>(SendMessageA(Handle(), LVM_GETSELECTEDCOUNT, 0, 0)); }

std::vector<int> ListView::SelectedIndexes() const {
  std::vector<int> indexes;
  // The search begins after the given index, so -1 includes row 0, and passing each hit back in
  // continues from there. The result is in ascending order.
  int index = -1;
  while ((index = static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(index),
                                                LVNI_SELECTED))) >= 0) {
    indexes.push_back(index);
  }
  return indexes;
}

// With several rows selected this is the topmost one; with none it is -1.
int ListView::ItemIndex() const {
  return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int ListView::FocusedIndex() const {
  return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// Moves only the focus; the selection is a separate state and stays as it was.
void ListView::SetFocusedIndex(int index) {
  LVITEMA item{};
  item.stateMask = LVIS_FOCUSED;
  item.state = LVIS_FOCUSED;
  SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void ListView::SelectAll() { SetSelected(-1, true); }
void ListView::SelectNone() { SetSelected(-1, false); }

void ListView::InvertSelection() {
  int count = Count();
  for (int i = 0; i < count; ++i) SetSelected(i, !Selected(i));
}

void ListView::MakeVisible(int index) { SendMessageA(Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE); }

void ListView::SortByColumn(int column, bool ascending) {
  // Each item's text is read once into its record; the comparisons then see
  // only the records (the control hands the sort callback lParams, not indexes).
  // One message per item where the control returns the item's lParam with a
  // sub-item's text, two where it does not.
  int count = Count();
  // Keys are cut at 1023 characters, so texts that differ only beyond that compare as equal.
  char buffer[1024];
  for (int i = 0; i < count; ++i) {
    LVITEMA item{};
    item.mask = LVIF_PARAM | LVIF_TEXT;
    item.iItem = i;
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    // Emptied for each row so that a failed read cannot leave the previous row's text as this
    // one's key.
    buffer[0] = '\0';
    CallDefault(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // The structure is zeroed for each row, so a zero lParam here means the control did not return
    // it, and RecordOf asks again.
    Record* record = item.lParam ? reinterpret_cast<Record*>(item.lParam) : RecordOf(i);
    // The control may point pszText at its own storage instead of filling the buffer, so the key
    // is read through the pointer.
    if (record) record->key = item.pszText ? item.pszText : "";
  }
  SendMessageA(Handle(), LVM_SORTITEMS, ascending ? 1 : 0, reinterpret_cast<LPARAM>(&ListView::CompareKeys));
}

// The comparison ignores case and follows the user's locale. It compares text, not values, so "10"
// comes before "9". Descending order just flips the sign: a result of -1 becomes 1, and equal keys
// stay 0.
int CALLBACK ListView::CompareKeys(LPARAM first, LPARAM second, LPARAM ascending) {
  int order = lstrcmpiA(reinterpret_cast<Record*>(first)->key.c_str(), reinterpret_cast<Record*>(second)->key.c_str());
  return ascending ? order : -order;
}

int CALLBACK ListView::CompareData(LPARAM first, LPARAM second, LPARAM compare) {
  // The third argument is the address that CustomSort passed, not a direction.
  const auto& function = *reinterpret_cast<const std::function<int(const ItemData*, const ItemData*)>*>(compare);
  try {
    return function(reinterpret_cast<Record*>(first)->data.get(), reinterpret_cast<Record*>(second)->data.get());
  } catch (...) {
    ReportException("OnCompare");  // inside the control's sort: never thrown through it
    // Zero calls the two items equal, so the sort can run to its end.
    return 0;
  }
}

void ListView::CustomSort(const std::function<int(const ItemData*, const ItemData*)>& compare) {
  // Passing the address of the caller's function is sound because the message returns only after
  // the sort has finished, so the function outlives every comparison.
  SendMessageA(Handle(), LVM_SORTITEMS, reinterpret_cast<WPARAM>(&compare),
               reinterpret_cast<LPARAM>(&ListView::CompareData));
}

// Takes client coordinates and returns -1 where there is no item.
int ListView::ItemAt(int x, int y) const {
  LVHITTESTINFO hit{};
  hit.pt = POINT{x, y};
  return static_cast<int>(SendMessageA(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

ListHit ListView::SubItemAt(int x, int y) const {
  LVHITTESTINFO hit{};
  hit.pt = POINT{x, y};
  SendMessageA(Handle(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  // The flags are checked as well as the index, so a point that is not on an item's icon, label or
  // state image gives the default ListHit.
  if (hit.iItem < 0 || !(hit.flags & LVHT_ONITEM)) return ListHit{};
  return ListHit{hit.iItem, hit.iSubItem};
}

ListHit ListView::SubItemAtCursor() const {
  POINT cursor{};
  GetCursorPos(&cursor);
  // The cursor position is in screen coordinates, while the hit test expects the list's client
  // area.
  ScreenToClient(Handle(), &cursor);
  return SubItemAt(cursor.x, cursor.y);
}

RECT ListView::ItemRect(int index) const {
  RECT rect{};
  // The message takes its request in the same structure it fills: left says which part of the item
  // is wanted, and is then overwritten with the result.
  rect.left = LVIR_BOUNDS;
  SendMessageA(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

RECT ListView::SubItemRect(int index, int column) const {
  RECT rect{};
  // On input, top carries the column and left the part wanted; both are replaced by coordinates.
  rect.top = column;
  rect.left = LVIR_BOUNDS;
  SendMessageA(Handle(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

RECT ListView::CellRect(int index, int column) const {
  // For column 0 the control's bounds are those of the entire row, so only the other columns can
  // use SubItemRect directly.
  if (column != 0) return SubItemRect(index, column);
  RECT rect{};
  rect.top = 0;
  rect.left = LVIR_LABEL;
  SendMessageA(Handle(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  // The whole row's left edge plus the column's width ends the caption cell.
  RECT row{};
  row.left = LVIR_BOUNDS;
  SendMessageA(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
  // The row's left edge moves with horizontal scrolling. With a first column 120 wide, the cell
  // ends at 120 unscrolled, and at 90 when scrolled by 30, where row.left is -30.
  rect.right = row.left + static_cast<int>(SendMessageA(Handle(), LVM_GETCOLUMNWIDTH, 0, 0));
  return rect;
}

void ListView::ApplyColors() {
  // clDefault stands for the system's window colours, which are looked up here because the control
  // is given actual colours.
  COLORREF text = GetFont().color == clDefault ? GetSysColor(COLOR_WINDOWTEXT) : GetFont().color;
  COLORREF background = Color() == clDefault ? GetSysColor(COLOR_WINDOW) : Color();
  SendMessageA(Handle(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
  SendMessageA(Handle(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
  // Two backgrounds are set: the one above lies behind the item text, this one fills the rest of
  // the control.
  SendMessageA(Handle(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
}

// True means handled, with result as the answer to the control; false leaves the notification to
// the default handling.
bool ListView::HandleNotify(NMHDR* header, LRESULT& result) {
  result = 0;
  switch (header->code) {
    case LVN_COLUMNCLICK:
      Fire(OnColumnClick, reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
      return true;
    case NM_CLICK:
      Fire(OnClick);
      return true;
    case NM_DBLCLK:
      Fire(OnDblClick);
      return true;
    case LVN_ITEMCHANGED: {
      auto* change = reinterpret_cast<NMLISTVIEW*>(header);
      // Changes to text or image arrive here too; only state changes matter to the callbacks.
      if (!(change->uChanged & LVIF_STATE)) return true;
      // The exclusive or keeps just the bits that differ, so a row that gains the focus while
      // already selected does not fire OnSelectItem again.
      UINT changed = change->uNewState ^ change->uOldState;
      if (changed & LVIS_SELECTED) Fire(OnSelectItem, change->iItem, (change->uNewState & LVIS_SELECTED) != 0);
      // A check box shows as state image 1 (clear) or 2 (checked); 0 is the
      // item's first appearance, not a change.
      if ((changed & LVIS_STATEIMAGEMASK) && (change->uOldState & LVIS_STATEIMAGEMASK)) {
        Fire(OnItemChecked, change->iItem);
      }
      return true;
    }
    case NM_CUSTOMDRAW:
      // Without a handler the control draws by itself and is spared the calls for each cell.
      if (!OnDrawCell) return false;
      result = CustomDraw(header);
      return true;
    case LVN_DELETEALLITEMS:
      result = FALSE;  // one LVN_DELETEITEM per item: each frees its record
      return true;
    case LVN_DELETEITEM: {
      auto* deletion = reinterpret_cast<NMLISTVIEW*>(header);
      auto* record = reinterpret_cast<Record*>(deletion->lParam);
      if (record) {
        // The callback runs before the delete, so the data it receives is still alive; the pointer
        // must not be kept afterwards.
        FireWhileUpdating(OnDeletion, deletion->iItem, record->data.get());
        delete record;
      }
      return true;
    }
    default:
      return false;
  }
}

LRESULT ListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The items go while the parent still reflects their notifications, so every
  // record is freed whatever the system does at its own destruction.
  if (message == WM_DESTROY) Clear();
  return Control::WindowProc(message, wParam, lParam);
}

// Cell colours: the list asks per item, then per sub-item, and draws the text
// itself in the colours left in the structure.
LRESULT ListView::CustomDraw(NMHDR* header) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      // Each stage has to request the next: without this answer no item stage comes, and without
      // the one below no sub-item stage.
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      const int index = static_cast<int>(draw->nmcd.dwItemSpec);
      // The item state in the structure is unreliable for sub-items; ask the control.
      if (ListView_GetItemState(Handle(), index, LVIS_SELECTED) & LVIS_SELECTED) return CDRF_DODEFAULT;
      COLORREF text = GetFont().color == clDefault ? GetSysColor(COLOR_WINDOWTEXT) : GetFont().color;
      COLORREF background = ListView_GetTextBkColor(Handle());
      // Neither value is a colour that can be painted, so the handler is given the window colour
      // instead.
      if (background == CLR_NONE || background == CLR_DEFAULT) background = GetSysColor(COLOR_WINDOW);
      // The handler starts from the list's own colours, so one that changes nothing leaves the
      // cell looking as usual.
      Fire(OnDrawCell, index, static_cast<int>(draw->iSubItem), text, background);
      draw->clrText = text;
      draw->clrTextBk = background;
      // This answer makes the control take up the colours just stored in the structure.
      return CDRF_NEWFONT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

}  // namespace ui

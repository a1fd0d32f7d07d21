// Tree views.  Win32.
#include "tree_view.h"

#include <windowsx.h>

#include <cstring>

#include "image_list.h"

namespace ui {

// Wraps a comctl32 tree view: node methods turn into TVM_ messages sent to the window, and the
// control itself holds the tree, with a raw ItemData pointer in a node's lParam. The tree owns
// that data, and the TVN_DELETEITEMA branch of HandleNotify frees it, so removing nodes must go
// through the control. Notifications come in through HandleNotify and become events, while
// WindowProc takes over mouse and keyboard messages during a drag. A drag runs from BeginDrag
// through repeated DragOver to EndDrag, with dragNode_ as the sign that one is under way. MoveTo
// copies a subtree, detaches the data from the originals and then deletes them, in that order.
TreeView::TreeView(Control* parent, const std::string& name, const Rect& bounds, bool editLabels)
    : Control(parent, name) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                TVS_SHOWSELALWAYS | (editLabels ? TVS_EDITLABELS : 0);
  CreateHandle(WC_TREEVIEWA, "", style, WS_EX_CLIENTEDGE, bounds);
}

// Clears while the TreeView part of the object still exists, so that the deletion notifications
// can still reach this class's HandleNotify, which frees the nodes' data.
TreeView::~TreeView() {
  if (Handle()) Clear();
}

// Takes a raw pointer because ownership passes only on success: the callers keep their unique_ptr
// until a node comes back. A negative imageIndex leaves the image fields out of the mask, so the
// -1 is never sent as an image.
TreeNode TreeView::InsertNode(TreeNode parent, TreeNode after, const std::string& text, ItemData* data,
                              int imageIndex) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent ? parent : TVI_ROOT;
  insert.hInsertAfter = after;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | (imageIndex >= 0 ? TVIF_IMAGE | TVIF_SELECTEDIMAGE : 0);
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.lParam = reinterpret_cast<LPARAM>(data);
  insert.item.iImage = imageIndex;
  insert.item.iSelectedImage = imageIndex;
  return reinterpret_cast<TreeNode>(SendMessageA(Handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

TreeNode TreeView::AddChild(TreeNode parent, const std::string& text, std::unique_ptr<ItemData> data, int imageIndex) {
  TreeNode node = InsertNode(parent, TVI_LAST, text, data.get(), imageIndex);
  // The node owns the data from here on. After a failed insertion the unique_ptr still holds it
  // and frees it on return.
  if (node) data.release();
  return node;
}

TreeNode TreeView::AddChildFirst(TreeNode parent, const std::string& text, std::unique_ptr<ItemData> data,
                                 int imageIndex) {
  TreeNode node = InsertNode(parent, TVI_FIRST, text, data.get(), imageIndex);
  if (node) data.release();
  return node;
}

// The control can only insert after a node, so "before" is turned into "after the previous
// sibling". With siblings A, B, inserting before B means after A; inserting before A finds no
// previous sibling and uses TVI_FIRST.
TreeNode TreeView::Insert(TreeNode before, const std::string& text, std::unique_ptr<ItemData> data, int imageIndex) {
  TreeNode previous = PrevSibling(before);
  TreeNode node = InsertNode(Parent(before), previous ? previous : TVI_FIRST, text, data.get(), imageIndex);
  if (node) data.release();
  return node;
}

// The control removes the descendants too and sends TVN_DELETEITEMA for the nodes it removes;
// HandleNotify fires OnDeletion and frees the data there. Handles into the subtree are invalid
// afterwards.
void TreeView::Delete(TreeNode node) { SendMessageA(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node)); }
void TreeView::Clear() { SendMessageA(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }
int TreeView::Count() const { return static_cast<int>(SendMessageA(Handle(), TVM_GETCOUNT, 0, 0)); }

// Returns at most 1023 characters, since the buffer also holds the terminator. The buffer starts
// empty, so a request that fails gives an empty string.
std::string TreeView::Text(TreeNode node) const {
  char buffer[1024] = "";
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  SendMessageA(Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

void TreeView::SetText(TreeNode node, const std::string& text) {
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// The pointer is only lent: the node keeps ownership. Null means that the node has no data or that
// the control did not find the node.
ItemData* TreeView::Data(TreeNode node) const {
  TVITEMA item{};
  item.mask = TVIF_PARAM;
  item.hItem = node;
  if (!SendMessageA(Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
  return reinterpret_cast<ItemData*>(item.lParam);
}

void TreeView::SetData(TreeNode node, std::unique_ptr<ItemData> data) {
  // Takes the old data over before the node's pointer is replaced; it is freed on return, when the
  // node already refers to the new data. No node goes away, so OnDeletion does not fire. Null data
  // just empties the node.
  std::unique_ptr<ItemData> old(Data(node));
  TVITEMA item{};
  item.mask = TVIF_PARAM;
  item.hItem = node;
  item.lParam = reinterpret_cast<LPARAM>(data.release());
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

int TreeView::ImageIndex(TreeNode node) const {
  TVITEMA item{};
  item.mask = TVIF_IMAGE;
  item.hItem = node;
  SendMessageA(Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

void TreeView::SetImageIndex(TreeNode node, int imageIndex) {
  TVITEMA item{};
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = node;
  item.iImage = imageIndex;
  item.iSelectedImage = imageIndex;
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

int TreeView::StateIndex(TreeNode node) const {
  auto state = SendMessageA(Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_STATEIMAGEMASK);
  // The state image index sits in bits 12 to 15 of the item state: index 2 is stored as 0x2000,
  // and shifting right by 12 gives 2 again. Four bits leave room for 0 to 15.
  return static_cast<int>((state & TVIS_STATEIMAGEMASK) >> 12);
}

void TreeView::SetStateIndex(TreeNode node, int stateIndex) {
  TVITEMA item{};
  item.mask = TVIF_STATE;
  item.hItem = node;
  // Limits the write to the state image bits, so bold, expansion and selection keep their values.
  item.stateMask = TVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(stateIndex);
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

bool TreeView::Bold(TreeNode node) const {
  return SendMessageA(Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_BOLD) & TVIS_BOLD;
}

void TreeView::SetBold(TreeNode node, bool bold) {
  TVITEMA item{};
  item.mask = TVIF_STATE;
  item.hItem = node;
  item.stateMask = TVIS_BOLD;
  item.state = bold ? TVIS_BOLD : 0;
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

namespace {
// The one query behind the navigation methods below; null means that there is no such node.
// TVGN_ROOT, TVGN_CARET and TVGN_DROPHILITE concern the whole tree, so their callers pass a null
// node.
TreeNode NextOf(HWND tree, UINT relation, TreeNode node) {
  return reinterpret_cast<TreeNode>(SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}
}  // namespace

TreeNode TreeView::Root() const { return NextOf(Handle(), TVGN_ROOT, nullptr); }
TreeNode TreeView::Parent(TreeNode node) const { return NextOf(Handle(), TVGN_PARENT, node); }
TreeNode TreeView::FirstChild(TreeNode node) const { return NextOf(Handle(), TVGN_CHILD, node); }
TreeNode TreeView::NextSibling(TreeNode node) const { return NextOf(Handle(), TVGN_NEXT, node); }
TreeNode TreeView::PrevSibling(TreeNode node) const { return NextOf(Handle(), TVGN_PREVIOUS, node); }
TreeNode TreeView::Selected() const { return NextOf(Handle(), TVGN_CARET, nullptr); }

// Counts the steps back to the first sibling, so the third sibling gives 2. The cost grows with
// the position, as each step is a message to the control.
int TreeView::Index(TreeNode node) const {
  int index = 0;
  for (TreeNode sibling = PrevSibling(node); sibling; sibling = PrevSibling(sibling)) ++index;
  return index;
}

int TreeView::Level(TreeNode node) const {
  int level = 0;
  for (TreeNode parent = Parent(node); parent; parent = Parent(parent)) ++level;
  return level;
}

// Matches one path part per level, exactly and with case. For "a/b" it looks for "a" among the
// roots, then for "b" among the children of that node. The first sibling with a matching text is
// taken and later ones of the same name are not tried. A text that itself contains "/" cannot be
// matched.
TreeNode TreeView::FindNode(const std::string& path) const {
  TreeNode level = Root();
  TreeNode found = nullptr;
  size_t start = 0;
  // The equal case matters: after "a/" start is 2, the size of the path, and the empty last part
  // is still looked up. An empty path likewise looks for a root with an empty text.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    found = nullptr;
    for (TreeNode node = level; node; node = NextSibling(node)) {
      if (Text(node) == part) {
        found = node;
        break;
      }
    }
    if (!found || end == std::string::npos) return found;
    level = FirstChild(found);
    start = end + 1;
  }
  return found;
}

void TreeView::SetSelected(TreeNode node) {
  SendMessageA(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
}

bool TreeView::Expanded(TreeNode node) const {
  return SendMessageA(Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_EXPANDED) & TVIS_EXPANDED;
}

void TreeView::Expand(TreeNode node, bool expand) {
  SendMessageA(Handle(), TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(node));
}

// Handles `first` and its following siblings, then goes down into their children; the recursion is
// as deep as the tree. Nodes without children are skipped, having nothing to expand or collapse.
void TreeView::ExpandAll(TreeNode first, UINT action) {
  for (TreeNode node = first; node; node = NextSibling(node)) {
    TreeNode child = FirstChild(node);
    if (!child) continue;
    SendMessageA(Handle(), TVM_EXPAND, action, reinterpret_cast<LPARAM>(node));
    ExpandAll(child, action);
  }
}

void TreeView::FullExpand() { ExpandAll(Root(), TVE_EXPAND); }
void TreeView::FullCollapse() { ExpandAll(Root(), TVE_COLLAPSE); }
void TreeView::MakeVisible(TreeNode node) { SendMessageA(Handle(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node)); }

// Walks up from `node`, so a node counts as part of its own subtree and a null node is in none.
// MoveTo relies on both: moving a node onto itself is refused, and an empty selection is never
// taken for part of the moved subtree.
bool TreeView::IsInSubtree(TreeNode node, TreeNode root) const {
  for (TreeNode n = node; n; n = Parent(n)) {
    if (n == root) return true;
  }
  return false;
}

// Copies the node, then its children recursively, each appended last so that their order is kept.
// The lParam is copied as well: original and copy share one ItemData until ReleaseData clears the
// originals. The handle of the copy that stands for `selected` comes back through newSelected,
// which is otherwise left alone.
TreeNode TreeView::CopySubtree(TreeNode node, TreeNode parent, TreeNode after, TreeNode selected,
                               TreeNode& newSelected) {
  char buffer[1024] = "";
  TVITEMA item{};
  item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  item.hItem = node;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  item.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK | TVIS_EXPANDED;
  SendMessageA(Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent ? parent : TVI_ROOT;
  insert.hInsertAfter = after;
  insert.item = item;
  insert.item.hItem = nullptr;
  // Expansion is left out here because the new node has no children yet; it is restored once they
  // have been copied.
  insert.item.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
  insert.item.state = item.state & insert.item.stateMask;
  TreeNode copy =
      reinterpret_cast<TreeNode>(SendMessageA(Handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  if (node == selected) newSelected = copy;
  for (TreeNode child = FirstChild(node); child; child = NextSibling(child)) {
    CopySubtree(child, copy, TVI_LAST, selected, newSelected);
  }
  if (item.state & TVIS_EXPANDED) Expand(copy, true);
  return copy;
}

// Sets the data pointers of the whole subtree to null without freeing anything. The deletion that
// follows in MoveTo then finds no data, so it neither fires OnDeletion nor frees what the copies
// now own.
void TreeView::ReleaseData(TreeNode node) {
  TVITEMA item{};
  item.mask = TVIF_PARAM;
  item.hItem = node;
  item.lParam = 0;
  SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  for (TreeNode child = FirstChild(node); child; child = NextSibling(child)) ReleaseData(child);
}

TreeNode TreeView::MoveTo(TreeNode node, TreeNode target, NodeAttach mode) {
  if (!node || !target || IsInSubtree(target, node)) return node;
  TreeNode parent = nullptr, after = TVI_LAST;
  switch (mode) {
    case NodeAttach::Add: parent = Parent(target); after = TVI_LAST; break;
    case NodeAttach::AddFirst: parent = Parent(target); after = TVI_FIRST; break;
    case NodeAttach::AddChild: parent = target; after = TVI_LAST; break;
    case NodeAttach::AddChildFirst: parent = target; after = TVI_FIRST; break;
    // The same step as in Insert: the place before the target is expressed as after its previous
    // sibling, or first when it has none.
    case NodeAttach::Insert: {
      TreeNode previous = PrevSibling(target);
      if (previous == node) return node;  // already just before the target
      parent = Parent(target);
      after = previous ? previous : TVI_FIRST;
      break;
    }
  }
  // Asked before anything changes, because deleting the selected node makes the control move the
  // selection elsewhere.
  TreeNode selected = Selected();
  TreeNode newSelected = nullptr;
  // Keeps the events quiet while nodes are copied and deleted and the selection is set again, so
  // the move does not show up as OnChange or OnExpanded. The count goes down only after
  // SetSelected for that reason.
  ++updateCount_;
  TreeNode moved = CopySubtree(node, parent, after, IsInSubtree(selected, node) ? selected : nullptr, newSelected);
  // Must come between the copy and the deletion: without it Delete would free data that the copies
  // point to.
  ReleaseData(node);
  Delete(node);
  if (newSelected) SetSelected(newSelected);
  --updateCount_;
  return moved;
}

void TreeView::EditText(TreeNode node) {
  // The control edits a label only while it has the focus.
  SetFocus();
  SendMessageA(Handle(), TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(node));
}

void TreeView::EndEdit(bool cancel) {
  // Not every comctl32 leaves the text out of the notification of a cancelled
  // edit, so the cancel is remembered here.
  cancellingEdit_ = cancel;
  // The end-of-edit notification arrives inside this call, so HandleNotify sees the flag, and it
  // can be dropped right afterwards.
  SendMessageA(Handle(), TVM_ENDEDITLABELNOW, cancel ? TRUE : FALSE, 0);
  cancellingEdit_ = false;
}
bool TreeView::IsEditing() const { return SendMessageA(Handle(), TVM_GETEDITCONTROL, 0, 0) != 0; }

TreeHit TreeView::HitTest(int x, int y) const {
  TVHITTESTINFO hit{};
  hit.pt = POINT{x, y};
  SendMessageA(Handle(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  return TreeHit{hit.hItem, hit.flags};
}

TreeNode TreeView::NodeAt(int x, int y) const {
  TreeHit hit = HitTest(x, y);
  // Accepts the row from its indent to the space right of the label; points below the last node or
  // outside the client area give null.
  return (hit.flags & (htOnItem | htOnIndent | htOnButton | htOnRight)) ? hit.node : nullptr;
}

RECT TreeView::NodeRect(TreeNode node, bool textOnly) const {
  RECT rect{};
  std::memcpy(&rect, &node, sizeof node);  // TVM_GETITEMRECT takes the node in the rectangle
  SendMessageA(Handle(), TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

void TreeView::SetImages(ImageList* images) {
  SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void TreeView::SetStateImages(ImageList* images) {
  SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

// clDefault is passed as CLR_NONE, which is -1 as a colour and makes the control return to the
// system's colours.
void TreeView::ApplyColors() {
  SendMessageA(Handle(), TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(GetFont().color == clDefault ? CLR_NONE : GetFont().color));
  SendMessageA(Handle(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(Color() == clDefault ? CLR_NONE : Color()));
}

// The return value says whether the notification was handled; `result` is the answer the control
// gets, 0 unless a branch changes it.
bool TreeView::HandleNotify(NMHDR* header, LRESULT& result) {
  result = 0;
  switch (header->code) {
    case TVN_SELCHANGEDA:
      Fire(OnChange, reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem);
      return true;
    case TVN_ITEMEXPANDEDA: {
      auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
      if (change->action & TVE_EXPAND) Fire(OnExpanded, change->itemNew.hItem);
      if (change->action & TVE_COLLAPSE) Fire(OnCollapsed, change->itemNew.hItem);
      return true;
    }
    case TVN_BEGINLABELEDITA: {
      bool allow = true;
      Fire(OnEditing, reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem, allow);
      // The control's question is the reverse of ours: TRUE stops the edit.
      result = allow ? FALSE : TRUE;
      return true;
    }
    case TVN_ENDLABELEDITA: {
      auto* edit = reinterpret_cast<NMTVDISPINFOA*>(header);
      if (!edit->item.pszText || cancellingEdit_) return true;  // cancelled
      // A copy, so that the handler can change it. If the user types "abc" and the handler makes
      // it "ABC", the node gets "ABC".
      std::string text = edit->item.pszText;
      Fire(OnEdited, edit->item.hItem, text);
      SetText(edit->item.hItem, text);
      result = FALSE;  // the text set above stands
      return true;
    }
    case TVN_DELETEITEMA: {
      auto* deletion = reinterpret_cast<NMTREEVIEWA*>(header);
      auto* data = reinterpret_cast<ItemData*>(deletion->itemOld.lParam);
      if (data) {
        // Fires even between BeginUpdate and EndUpdate, since this is the last chance to see the
        // data before it is freed. Nodes without data, among them those emptied by ReleaseData,
        // raise no event.
        FireWhileUpdating(OnDeletion, deletion->itemOld.hItem, data);
        delete data;
      }
      return true;
    }
    case NM_DBLCLK:
      Fire(OnDblClick);
      return true;
    case TVN_BEGINDRAGA:
    case TVN_BEGINDRAGW: {  // same layout: the node and the point are all that is read
      auto* drag = reinterpret_cast<NMTREEVIEWA*>(header);
      BeginDrag(drag->itemNew.hItem, drag->ptDrag);
      return true;
    }
    default:
      return false;
  }
}

namespace {
// The node's label as a picture in the selection's colours: the drag image when
// the control makes none itself (it needs a normal image list for that).
HIMAGELIST LabelDragImage(HWND tree, const RECT& label, const std::string& text) {
  // An empty label rectangle falls back to 60 by 16, so that the bitmap and the image list have a
  // usable size.
  const int width = label.right > label.left ? label.right - label.left : 60;
  const int height = label.bottom > label.top ? label.bottom - label.top : 16;
  HDC screen = GetDC(tree);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(tree, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  RECT box{0, 0, width, height};
  FillRect(dc, &box, GetSysColorBrush(COLOR_HIGHLIGHT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawTextA(dc, text.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  if (oldFont) SelectObject(dc, oldFont);
  // The bitmap must be out of the device context before ImageList_Add reads it and before it is
  // deleted. The image list keeps its own copy; the caller owns the list, and EndDrag destroys it.
  SelectObject(dc, oldBitmap);
  HIMAGELIST image = ImageList_Create(width, height, ILC_COLOR24, 1, 0);
  if (image) ImageList_Add(image, bitmap, nullptr);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(tree, screen);
  return image;
}
}  // namespace

void TreeView::BeginDrag(TreeNode node, POINT at) {
  // No drag starts without a drop handler, without a node, during another drag or while events are
  // silenced.
  if (!OnDragDrop || !node || dragNode_ || Silent()) return;
  bool allow = true;
  Fire(OnStartDrag, node, allow);
  if (!allow) return;
  dragNode_ = node;
  dropTarget_ = nullptr;
  RECT label = NodeRect(node, true);
  dragImage_ = reinterpret_cast<HIMAGELIST>(SendMessageA(Handle(), TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(node)));
  if (dragImage_) {
    int imageWidth = 0, imageHeight = 0;  // the control's image: the icon, then the label
    ImageList_GetIconSize(dragImage_, &imageWidth, &imageHeight);
    // The control's image ends where the label ends but starts further left, at the icon. With a
    // label from 40 to 100 and an image 78 wide, left becomes 22, so a pointer at 50 holds the
    // image 28 pixels from its left edge.
    label.left = label.right - imageWidth;
  } else {
    dragImage_ = LabelDragImage(Handle(), label, Text(node));
  }
  RECT window{};
  GetWindowRect(Handle(), &window);
  POINT origin{0, 0};
  ClientToScreen(Handle(), &origin);
  // Drag image positions count from the window's corner, mouse positions from the client area's.
  // With the window at 100,200 and the client area at 102,202 the offset is 2,2.
  dragOrigin_ = POINT{origin.x - window.left, origin.y - window.top};
  if (dragImage_) {
    ImageList_BeginDrag(dragImage_, 0, at.x - label.left, at.y - label.top);
    ImageList_DragEnter(Handle(), at.x + dragOrigin_.x, at.y + dragOrigin_.y);
  }
  SetCapture(Handle());
  DragOver(at.x, at.y);
  // Some comctl32 highlight the dragged node themselves once TVN_BEGINDRAG
  // has returned: the pointer's place is weighed again after that.
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

// The handle alone is not enough: SetDropHighlight may clear the highlight state by hand while the
// control still reports the node.
TreeNode TreeView::DropHighlight() const {
  TreeNode shown = NextOf(Handle(), TVGN_DROPHILITE, nullptr);
  if (shown && !(SendMessageA(Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(shown), TVIS_DROPHILITED) &
                 TVIS_DROPHILITED))
    shown = nullptr;
  return shown;
}

void TreeView::SetDropHighlight(TreeNode node) {
  // Read before the message, which may make the control forget the node.
  TreeNode old = NextOf(Handle(), TVGN_DROPHILITE, nullptr);
  SendMessageA(Handle(), TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(node));
  // Wine's comctl32 ignores a null drop highlight while no node has the caret:
  // the old node's highlight state is cleared by hand then.
  if (!node && old) {
    TVITEMA item{};
    item.mask = TVIF_STATE;
    item.hItem = old;
    item.stateMask = TVIS_DROPHILITED;
    item.state = 0;
    SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

// Runs at the start of the drag, on every mouse move and once more at the button's release.
// Without a node under the pointer OnDragOver is not asked and there is no target.
void TreeView::DragOver(int x, int y) {
  TreeNode target = NodeAt(x, y);
  bool allow = target != nullptr;
  if (allow) Fire(OnDragOver, dragNode_, target, allow);
  if (!dragNode_) return;  // the handler cancelled
  dropTarget_ = allow ? target : nullptr;
  // Compares with what the control shows rather than with the previous target, so a highlight the
  // control set by itself is corrected too.
  if (DropHighlight() != dropTarget_) {
    // The drag image is hidden while the rows change, and UpdateWindow paints them at once;
    // otherwise the repaint would run under the image and leave remains of it on the screen.
    if (dragImage_) ImageList_DragShowNolock(FALSE);
    SetDropHighlight(dropTarget_);
    UpdateWindow(Handle());
    if (dragImage_) ImageList_DragShowNolock(TRUE);
  }
  if (dragImage_) ImageList_DragMove(x + dragOrigin_.x, y + dragOrigin_.y);
  SetCursor(LoadCursor(nullptr, dropTarget_ ? IDC_ARROW : IDC_NO));
}

void TreeView::EndDrag(bool drop) {
  // Copied because the members are cleared before the event fires.
  const TreeNode source = dragNode_, target = dropTarget_;
  dragNode_ = nullptr;  // first: releasing the capture comes back here through WM_CAPTURECHANGED
  dropTarget_ = nullptr;
  if (dragImage_) {
    ImageList_DragLeave(Handle());
    ImageList_EndDrag();
    ImageList_Destroy(dragImage_);
    dragImage_ = nullptr;
  }
  SetDropHighlight(nullptr);
  if (GetCapture() == Handle()) ReleaseCapture();
  // Comes last, when image, highlight and capture are gone and Dragging() is false, so the handler
  // may move or delete nodes freely. The target is null when the last node was refused, and then
  // nothing fires.
  if (drop && source && target) Fire(OnDragDrop, source, target);
}

// Does nothing when no drag is under way, and never fires OnDragDrop. An OnDragOver handler may
// call it; DragOver checks dragNode_ after the event.
void TreeView::CancelDrag() {
  if (dragNode_) EndDrag(false);
}

LRESULT TreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (dragNode_) {
    switch (message) {
      case WM_MOUSEMOVE:
        DragOver(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
      case WM_LBUTTONUP:
        // Weighs the release point itself, as the last mouse move may have been elsewhere. The
        // handler can cancel the drag during this call, hence the check that follows.
        DragOver(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (dragNode_) EndDrag(true);
        return 0;
      case WM_RBUTTONDOWN:
        EndDrag(false);
        return 0;
      case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
          EndDrag(false);
          return 0;
        }
        break;
      case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;  // Escape ends the drag, not the dialog
      case WM_SETCURSOR:
        return TRUE;  // the cursor DragOver chose
      case WM_CAPTURECHANGED:
        // lParam is the window that gains the capture; only a change to another window, or to
        // none, counts as a loss.
        if (reinterpret_cast<HWND>(lParam) != Handle()) EndDrag(false);
        break;
      case WM_DESTROY:
        // Ends the drag while the window and its nodes still exist; Clear below then removes the
        // nodes.
        EndDrag(false);
        break;
      default:
        break;
    }
  }
  if (message == WM_DESTROY) Clear();  // as the list view: data freed while notifications still arrive
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace ui

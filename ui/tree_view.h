// Tree views: nodes with text, images, state images, bold, owned data; label
// editing; expand and collapse (one node or all); hit tests; moves of whole
// subtrees; dragging a node onto another node of the same tree.  Setters that
// fire: SetSelected -> OnChange, as a click does.  Nothing fires between
// BeginUpdate and EndUpdate, or during MoveTo, except OnDeletion.  Win32.
//
// Drag and drop (only while OnDragDrop is set): the control's own drag
// detection (TVN_BEGINDRAG) starts it unless OnStartDrag refuses; the node's
// label follows the pointer as the drag image and the tree keeps the mouse
// capture.  While the pointer is over a node (its item, icon, indent or right
// of it) OnDragOver may refuse it (default allow); an allowed node shows the
// drop highlight.  Releasing the button over it fires OnDragDrop; Escape, the
// right button or a lost capture cancel.  Nothing moves by itself: the handler
// moves the node (MoveTo).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "control.h"

namespace ui {

class ImageList;

using TreeNode = HTREEITEM;

// Where MoveTo puts a node, relative to the target: as its last or first
// sibling, as its last or first child, or just before it.
enum class NodeAttach { Add, AddFirst, AddChild, AddChildFirst, Insert };

// Hit-test flags: the TVHT_ values.
enum TreeHitFlag : unsigned {
  htNowhere = TVHT_NOWHERE,
  htOnIcon = TVHT_ONITEMICON,
  htOnLabel = TVHT_ONITEMLABEL,
  htOnStateIcon = TVHT_ONITEMSTATEICON,
  htOnItem = TVHT_ONITEM,  // icon, label or state icon
  htOnIndent = TVHT_ONITEMINDENT,
  htOnButton = TVHT_ONITEMBUTTON,
  htOnRight = TVHT_ONITEMRIGHT,
};

struct TreeHit {
  TreeNode node = nullptr;
  unsigned flags = htNowhere;
};

class TreeView : public Control {
 public:
  TreeView(Control* parent, const std::string& name, const Rect& bounds, bool editLabels = false);
  ~TreeView() override;

  // parent null: a root node.  Insert puts the node just before `before`.
  TreeNode AddChild(TreeNode parent, const std::string& text, std::unique_ptr<ItemData> data = nullptr,
                    int imageIndex = -1);
  TreeNode AddChildFirst(TreeNode parent, const std::string& text, std::unique_ptr<ItemData> data = nullptr,
                         int imageIndex = -1);
  TreeNode Insert(TreeNode before, const std::string& text, std::unique_ptr<ItemData> data = nullptr,
                  int imageIndex = -1);
  void Delete(TreeNode node);
  void Clear();
  int Count() const;

  std::string Text(TreeNode node) const;
  using Control::Text;
  void SetText(TreeNode node, const std::string& text);
  using Control::SetText;
  ItemData* Data(TreeNode node) const;
  template <typename T>
  T* DataAs(TreeNode node) const {
    return dynamic_cast<T*>(Data(node));
  }
  void SetData(TreeNode node, std::unique_ptr<ItemData> data);  // the old data is freed
  int ImageIndex(TreeNode node) const;
  void SetImageIndex(TreeNode node, int imageIndex);  // selected or not
  int StateIndex(TreeNode node) const;  // 0: none
  void SetStateIndex(TreeNode node, int stateIndex);
  bool Bold(TreeNode node) const;
  void SetBold(TreeNode node, bool bold);

  TreeNode Root() const;  // the first root node
  TreeNode Parent(TreeNode node) const;
  TreeNode FirstChild(TreeNode node) const;
  TreeNode NextSibling(TreeNode node) const;
  TreeNode PrevSibling(TreeNode node) const;
  int Index(TreeNode node) const;  // among its siblings
  int Level(TreeNode node) const;  // 0 for a root
  TreeNode FindNode(const std::string& path) const;  // texts joined with "/", from the roots

  TreeNode Selected() const;
  void SetSelected(TreeNode node);  // fires OnChange
  bool Expanded(TreeNode node) const;
  void Expand(TreeNode node, bool expand);
  void FullExpand();
  void FullCollapse();
  void MakeVisible(TreeNode node);

  // Moves the node with its subtree, data, images, states and expansion; the
  // moved node has a new handle (returned).  A node moved into its own
  // subtree stays where it is.  The selection stays on the node it was on.
  TreeNode MoveTo(TreeNode node, TreeNode target, NodeAttach mode);

  void EditText(TreeNode node);  // starts a label edit
  void EndEdit(bool cancel);
  bool IsEditing() const;

  TreeNode NodeAt(int x, int y) const;  // client coordinates
  TreeHit HitTest(int x, int y) const;
  RECT NodeRect(TreeNode node, bool textOnly) const;

  void SetImages(ImageList* images);
  void SetStateImages(ImageList* images);
  using Control::BeginUpdate;
  using Control::EndUpdate;

  std::function<void(TreeNode node)> OnChange;
  std::function<void(TreeNode node, bool& allowEdit)> OnEditing;
  std::function<void(TreeNode node, std::string& text)> OnEdited;  // the node gets `text`
  std::function<void(TreeNode node)> OnExpanded;
  std::function<void(TreeNode node)> OnCollapsed;
  std::function<void(TreeNode node, ItemData* data)> OnDeletion;  // the data is freed after it
  std::function<void()> OnDblClick;
  std::function<void(TreeNode node, bool& allow)> OnStartDrag;
  std::function<void(TreeNode source, TreeNode target, bool& allow)> OnDragOver;
  std::function<void(TreeNode source, TreeNode target)> OnDragDrop;

  bool Dragging() const { return dragNode_ != nullptr; }
  TreeNode DragNode() const { return dragNode_; }
  TreeNode DropTarget() const { return dropTarget_; }  // the highlighted node, null when none
  void CancelDrag();

 protected:
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ApplyColors() override;

 private:
  TreeNode InsertNode(TreeNode parent, TreeNode after, const std::string& text, ItemData* data, int imageIndex);
  TreeNode CopySubtree(TreeNode node, TreeNode parent, TreeNode after, TreeNode selected, TreeNode& newSelected);
  void ReleaseData(TreeNode node);  // the subtree's data stays alive: it moved elsewhere
  void ExpandAll(TreeNode node, UINT action);
  bool IsInSubtree(TreeNode node, TreeNode root) const;
  void BeginDrag(TreeNode node, POINT at);
  void DragOver(int x, int y);
  void EndDrag(bool drop);
  TreeNode DropHighlight() const;  // the node shown with the drop highlight
  void SetDropHighlight(TreeNode node);
  bool cancellingEdit_ = false;
  TreeNode dragNode_ = nullptr;
  TreeNode dropTarget_ = nullptr;
  HIMAGELIST dragImage_ = nullptr;
  POINT dragOrigin_{};  // the client area's origin in window coordinates (drag image positions)
};

}  // namespace ui

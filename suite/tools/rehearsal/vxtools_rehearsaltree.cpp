// The style and measure-sequence tree of the Rehearsal Figures window: the
// library's nodes, the active style, the popup and window menus, double-click,
// keys, renaming and drag and drop.  The rules it follows are portable
// (core/rehearsal_treerules.h).  Win32.
#include "vxtools_rehearsaltree.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "corda_binding.h"
#include "rehearsal_sequence.h"
#include "rehearsal_treerules.h"
#include "vxtools_shell.h"
#include "vxtools_sharedframe.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {

// What a node of the tree holds: its kind, its branch and, for items, the
// style or the stored sequence.  The active style is known by its data, which
// moves with its node.
struct NodeData : ui::ItemData {
  NodeData(TreeNodeKind kind, LibraryKind branch) : kind(kind), branch(branch) {}
  TreeNodeKind kind;
  LibraryKind branch;
  // Collect and AddLibrary carry both style and sequence for every node, so the one that has no
  // meaning for a node's kind and branch simply keeps its default.
  Style style;
  MeasureSequence sequence;
};

int FolderState(LibraryKind branch) { return branch == LibraryKind::Styles ? tree::kFolder : tree::kOtherFolder; }

// The caption is the English text looked up by TrMenu, once when Fill builds the item and again in
// Translate after a language change.
struct CommandCaption {
  TreeCommand command;
  const char* caption;
};
// The popup's order; "-" rows are separators, shown with the group after them.
constexpr CommandCaption kCaptions[] = {
    {TreeCommand::NewFolder, "New folder"},
    {TreeCommand::NewStyle, "New Style..."},
    {TreeCommand::Clone, "Clone..."},
    {TreeCommand::Active, "Active"},
    {TreeCommand::Delete, "Delete"},
    {TreeCommand::Move, "Move"},
    {TreeCommand::SelectActive, "Select Active"},
    {TreeCommand::Report, "Report..."},
    {TreeCommand::ConvertFigures, "Convert Figures"},
    {TreeCommand::Properties, "Properties..."},
    {TreeCommand::StoreAllFigures, "Store All Figures"},
    {TreeCommand::StoreSelectedFigures, "Store Selected Figures"},
    {TreeCommand::ApplySequence, "Apply Sequence"},
    {TreeCommand::ApplySequenceAndPositions, "Apply Sequence and Positions"},
};
// The order is tied to Fill, which reads index 0 and 2 as upward and index 2 and 3 as going all
// the way. Reordering the captions alone would make an item move the wrong way.
constexpr const char* kMoveCaptions[] = {"Up", "Down", "Top", "Bottom"};

// One menu's items by command (null: not in that menu) and its move items.
struct MenuItems {
  // Stays null when there is no such menu; UpdateMenus checks it before touching the items.
  ui::MenuItem* menu = nullptr;
  // Indexed by the numeric value of TreeCommand, not by the row in kCaptions. Commands that Fill
  // filtered out stay null, so every reader has to test the pointer.
  std::array<ui::MenuItem*, kTreeCommandCount> items{};
  std::array<ui::MenuItem*, 4> moves{};
  ui::MenuItem* styleSeparator = nullptr;
  ui::MenuItem* sequenceSeparator = nullptr;
};

}  // namespace

// The tree's events and the menu items capture the address of this object, so it must stay in one
// place; the unique_ptr in RehearsalLibraryTree sees to that.
struct RehearsalLibraryTree::Impl {
  Impl(RehearsalWindow& window, ui::TreeView* tree) : window(window), tree(tree) {}

  RehearsalWindow& window;
  ui::TreeView* tree;
  ui::TreeNode stylesRoot = nullptr;
  ui::TreeNode sequencesRoot = nullptr;
  // Points into data owned by its tree node. It must be cleared before that node goes, as Delete
  // and Load do, or ActiveStyle would hand out a dangling pointer.
  NodeData* active = nullptr;
  // Set each time the popup opens and read when one of its items is clicked, so a command acts on
  // the node the menu was opened for.
  ui::TreeNode popupNode = nullptr;
  ui::TreeNode rightClickNode = nullptr;
  // Kept apart from rightClickNode because a right click on empty space is also a click: pending
  // is then true and the node null.
  bool rightClickPending = false;
  ui::BannerPopupMenu* popup = nullptr;
  MenuItems popupItems, stylesItems, measuresItems;

  // --- nodes -------------------------------------------------------------
  NodeData* Data(ui::TreeNode node) const { return node ? tree->DataAs<NodeData>(node) : nullptr; }
  // A null node, or one without data, gives default facts, so callers that change the tree test
  // the node or its data as well.
  TreeNodeFacts Facts(ui::TreeNode node) const {
    const NodeData* data = Data(node);
    TreeNodeFacts facts;
    if (data) facts = TreeNodeFacts{data->kind, data->branch, tree->Level(node)};
    return facts;
  }
  bool IsItem(ui::TreeNode node, LibraryKind branch) const {
    const NodeData* data = Data(node);
    return data && data->kind == TreeNodeKind::Item && data->branch == branch;
  }
  ui::TreeNode RootOf(LibraryKind branch) const { return branch == LibraryKind::Styles ? stylesRoot : sequencesRoot; }
  // A node counts as part of its own subtree. Delete needs this when the active style itself is
  // deleted, and the drop rules get to know when a node is dropped on itself.
  bool InSubtree(ui::TreeNode node, ui::TreeNode top) const {
    for (ui::TreeNode at = node; at; at = tree->Parent(at))
      if (at == top) return true;
    return false;
  }
  // Depth first through the given node, its later siblings and all their children. The wanted data
  // must not be null, since a node without data would then match; ActiveNode checks this first.
  ui::TreeNode FindData(ui::TreeNode first, const NodeData* wanted) const {
    for (ui::TreeNode node = first; node; node = tree->NextSibling(node)) {
      if (Data(node) == wanted) return node;
      if (ui::TreeNode found = FindData(tree->FirstChild(node), wanted)) return found;
    }
    return nullptr;
  }
  // Searched afresh on each call instead of keeping the node: a move answers the node to go on
  // with, while the data pointer stays the same.
  ui::TreeNode ActiveNode() const { return active ? FindData(tree->Root(), active) : nullptr; }

  ui::TreeNode AddNode(ui::TreeNode parent, const std::string& text, std::unique_ptr<NodeData> data) {
    // Kind and branch are read before the data is moved into the tree, because the pointer is
    // empty afterwards.
    const TreeNodeKind kind = data->kind;
    const LibraryKind branch = data->branch;
    ui::TreeNode node = tree->AddChild(parent, text, std::move(data));
    if (kind == TreeNodeKind::Folder) tree->SetStateIndex(node, FolderState(branch));
    return node;
  }

  void MakeActive(NodeData* data) {
    // The old mark must go while active still names the old style, since ActiveNode searches by
    // it. With null data this only removes the mark.
    if (ui::TreeNode old = ActiveNode()) tree->SetStateIndex(old, tree::kNone);
    active = data;
    if (ui::TreeNode now = ActiveNode()) tree->SetStateIndex(now, tree::kActiveStyle);
  }

  // A new node in name editing: shown, selected, its name open.
  void StartNaming(ui::TreeNode node) {
    tree->MakeVisible(node);
    tree->SetSelected(node);
    tree->EditText(node);
  }

  // Where a new item goes: after the clicked item's last sibling, last in the
  // clicked folder, or last under the root.
  ui::TreeNode ItemParent(ui::TreeNode clicked, LibraryKind branch) const {
    const NodeData* data = Data(clicked);
    // A click in the other branch, or on nothing, falls back to the wanted branch's root, so a
    // style cannot end up among the measure sequences or the other way round.
    if (!data || data->branch != branch) return RootOf(branch);
    return data->kind == TreeNodeKind::Item ? tree->Parent(clicked) : clicked;
  }

  // --- load and save -----------------------------------------------------
  void AddLibrary(ui::TreeNode parent, LibraryKind branch, const std::vector<LibraryNode>& nodes) {
    for (const LibraryNode& stored : nodes) {
      auto data = std::make_unique<NodeData>(stored.folder ? TreeNodeKind::Folder : TreeNodeKind::Item, branch);
      data->style = stored.style;
      data->sequence = stored.sequence;
      // Taken before the move so that the active style can still be named once the tree owns the
      // data.
      NodeData* raw = data.get();
      ui::TreeNode node = AddNode(parent, stored.text, std::move(data));
      if (stored.folder) AddLibrary(node, branch, stored.children);
      // The first style stored as active wins. Later ones with the same flag load as ordinary
      // styles, and the next save writes the flag for the one active style alone.
      if (!stored.folder && branch == LibraryKind::Styles && stored.active && !active) {
        active = raw;
        tree->SetStateIndex(node, tree::kActiveStyle);
      }
    }
  }

  // Walks the given node and its later siblings in display order and descends into folders, so the
  // stored order is the order the user sees. It is the reverse of AddLibrary.
  std::vector<LibraryNode> Collect(ui::TreeNode first) const {
    std::vector<LibraryNode> nodes;
    for (ui::TreeNode node = first; node; node = tree->NextSibling(node)) {
      const NodeData* data = Data(node);
      if (!data) continue;
      LibraryNode stored;
      stored.folder = data->kind == TreeNodeKind::Folder;
      stored.text = tree->Text(node);
      if (stored.folder) stored.children = Collect(tree->FirstChild(node));
      stored.style = data->style;
      // Compares data pointers, not names, so two styles with the same name are not confused.
      // Without an active style no node matches, as data is not null here.
      stored.active = data == active;
      stored.sequence = data->sequence;
      nodes.push_back(std::move(stored));
    }
    return nodes;
  }

  // --- messages ----------------------------------------------------------
  bool Ask(const char* text, const char* title) {
    TBaseForm& form = window.Form();
    return form.MessageBoxQuiet(form.Handle(), Tr(text), MB_YESNO | MB_ICONQUESTION, Tr(title)) == IDYES;
  }

  // --- commands ----------------------------------------------------------
  void NewFolder(ui::TreeNode clicked) {
    const NodeData* data = Data(clicked);
    if (!data) return;
    const LibraryKind branch = data->branch;
    // The clicked node only chooses the branch: the folder goes directly under that branch's root,
    // even when the click was inside another folder.
    ui::TreeNode node = AddNode(RootOf(branch), Tr(branch == LibraryKind::Styles ? "Style Folder" : "Folder"),
                                std::make_unique<NodeData>(TreeNodeKind::Folder, branch));
    StartNaming(node);
  }

  // A style shown in the style dialog first; Cancel discards it.
  void InsertStyle(ui::TreeNode clicked, const Style& style, const char* name) {
    // The dialog works on a copy, and no node exists until it is confirmed, so Cancel has nothing
    // to undo in the tree.
    Style edited = style;
    {
      // The scope covers the dialog alone and has ended before StartNaming opens the name editor.
      WindowBusyScope busy(window.Form());
      if (!EditStyle(window, &edited)) return;
    }
    auto data = std::make_unique<NodeData>(TreeNodeKind::Item, LibraryKind::Styles);
    data->style = edited;
    StartNaming(AddNode(ItemParent(clicked, LibraryKind::Styles), Tr(name), std::move(data)));
  }

  void NewStyle(ui::TreeNode clicked, bool brandNew) {
    const NodeData* data = Data(clicked);
    // The menu command copies the clicked style as a starting point, while the Insert key passes
    // brandNew and gets the defaults. A folder, a root or a null node also leads to the defaults,
    // and data is then not read.
    const bool copy = !brandNew && IsItem(clicked, LibraryKind::Styles);
    InsertStyle(clicked, copy ? data->style : NewStyleDefaults(), "Style");
  }

  void Clone(ui::TreeNode clicked) {
    int32_t expression = 0;
    {
      WindowBusyScope busy(window.Form());
      expression = RequestSelectionDialog(4);
    }
    // Checked before the cast to 16 bits, where 40000 would turn into -25536. Zero or less ends
    // the command without a message.
    if (expression <= 0 || expression > INT16_MAX) return;
    Style style = CloneStartValues();
    // The values start from CloneStartValues and are filled in from the chosen expression. If that
    // fails, the user hears a beep and neither dialog nor node appears.
    if (!window.Figures().StyleFromExpression(static_cast<int16_t>(expression), &style)) {
      cordalink::pFTX_ErrorBeep();
      return;
    }
    InsertStyle(clicked, style, "Cloned Style");
  }

  void Activate(ui::TreeNode node) {
    if (!IsItem(node, LibraryKind::Styles)) return;
    MakeActive(Data(node));
    tree->SetSelected(node);
    // Called last, because the window may ask ActiveStyle in return and has to get the new style.
    window.ActiveStyleChanged();
  }

  void Delete(ui::TreeNode node) {
    const TreeNodeFacts facts = Facts(node);
    if (!node || !Data(node) || !CanDeleteNode(facts)) return;
    ui::TreeNode activeNode = ActiveNode();
    // Found out before the questions and the deletion, as the search needs the nodes still in
    // place. Deleting a folder counts too when the active style lies at any depth below it.
    const bool holdsActive = activeNode && InSubtree(activeNode, node);
    // Every question needs a Yes, and the first refusal leaves the tree as it was. With no
    // questions the node goes at once.
    for (const DeleteQuestion& question :
         DeletionQuestions(facts, tree->FirstChild(node) != nullptr, holdsActive, window.Settings())) {
      if (!Ask(question.text, question.title)) return;
    }
    // The tree owns the data and drops it with the node, so the pointer is cleared first. The
    // window hears of it only after the deletion, when ActiveStyle already answers null.
    if (holdsActive) active = nullptr;
    tree->Delete(node);
    if (holdsActive) window.ActiveStyleChanged();
  }

  void Move(ui::TreeNode node, bool up, bool toEnd) {
    if (!node || !CanDragNode(Facts(node))) return;
    // The two flags give four moves: up alone is one step up, up with toEnd is the top, neither is
    // one step down, and toEnd alone is the bottom. The node answered is the one to use
    // afterwards.
    ui::TreeNode moved = window.Form().MoveTreeNode(tree, node, up, toEnd);
    tree->MakeVisible(moved);
  }

  void SelectActive() {
    if (ui::TreeNode node = ActiveNode()) {
      tree->SetSelected(node);
      tree->MakeVisible(node);
    }
  }

  // The folders from the root down to the node's parent, joined by "/".
  std::string Location(ui::TreeNode node) const {
    std::string path;
    // Climbs from the parent and puts each name in front: for a style in folder "A" the path is
    // first "A", then "Styles/A". The style's own name is not included.
    for (ui::TreeNode at = tree->Parent(node); at; at = tree->Parent(at))
      path = path.empty() ? tree->Text(at) : tree->Text(at) + "/" + path;
    return path;
  }

  // Adds the node itself before its children, so a report on one style has one row and a report on
  // a folder has the styles at every depth. Sequences add no rows.
  void CollectStyles(ui::TreeNode node, std::vector<StyleReportRow>* rows) const {
    if (IsItem(node, LibraryKind::Styles)) {
      const NodeData* data = Data(node);
      rows->push_back(StyleReportRow{Location(node), tree->Text(node), data == active, data->style});
    }
    for (ui::TreeNode child = tree->FirstChild(node); child; child = tree->NextSibling(child))
      CollectStyles(child, rows);
  }

  void Report(ui::TreeNode node) {
    std::vector<StyleReportRow> rows;
    CollectStyles(node ? node : stylesRoot, &rows);
    WindowBusyScope busy(window.Form());
    ShowStyleReport(window, rows);
  }

  void ConvertFigures(ui::TreeNode node) {
    NodeData* data = Data(node);
    // IsItem comes first and stops a null node before anything else is looked at. The active style
    // is refused, as is an empty figure list.
    if (!IsItem(node, LibraryKind::Styles) || data == active || window.Figures().entries().empty()) return;
    // An empty selection means all figures, both for the wording of the question and for
    // ConvertRows.
    const RowSet rows = window.SelectedRows();
    // The user is told what is about to change: the selection, or every figure.
    if (!Ask(rows.empty() ? "Convert all figures to this style?" : "Convert all selected figures to this style?",
             "Change style?"))
      return;
    const CommandResult result = ConvertRows(window.Figures(), rows, data->style);
    // The list is read again whatever the outcome, before any message, so that it shows the
    // figures as they now are.
    window.ReloadFigures();
    // Single figures can fail while the command as a whole is done. That is reported, yet the
    // offer to activate the style still follows; only a failed command ends here.
    if (result.outcome == CommandOutcome::Failed || result.failed > 0) {
      window.ReportCommandResult(result, Tr(kUndoConvert));
      if (result.outcome == CommandOutcome::Failed) return;
    }
    if (result.outcome == CommandOutcome::Done && Ask("Activate the style?", "Activate?")) Activate(node);
  }

  void Properties(ui::TreeNode node) {
    NodeData* data = Data(node);
    if (!IsItem(node, LibraryKind::Styles)) return;
    // A copy is edited so that Cancel leaves the stored style, and with it perhaps the active one,
    // unchanged.
    Style edited = data->style;
    {
      WindowBusyScope busy(window.Form());
      if (!EditStyle(window, &edited)) return;
    }
    data->style = edited;
    // Editing any other style ends here: neither the figures nor the window's list depend on it.
    if (data != active) return;
    if (!window.Figures().entries().empty() &&
        Ask("Reformat the visible rehearsal figures to the new style definition?", "Apply new style?")) {
      const CommandResult result = ReformatAll(window.Figures(), edited);
      if (result.outcome == CommandOutcome::Failed || result.failed > 0)
        window.ReportCommandResult(result, Tr(kUndoStyleChange));
    }
    window.ActiveStyleChanged();  // the list again, under the edited definition
  }

  void StoreFigures(ui::TreeNode clicked, bool selectedOnly) {
    FigureList& figures = window.Figures();
    const RowSet rows = selectedOnly ? window.SelectedRows() : AllRows(figures);
    if (rows.empty()) return;
    auto data = std::make_unique<NodeData>(TreeNodeKind::Item, LibraryKind::Sequences);
    data->sequence = StoredSequence(figures, rows);
    // Taken before the call below, which moves data: the order in which arguments are evaluated is
    // not fixed, so reading the sequence there could meet an empty pointer.
    const std::string name = SequenceName(data->sequence);
    StartNaming(AddNode(ItemParent(clicked, LibraryKind::Sequences), name, std::move(data)));
  }

  void Apply(ui::TreeNode node, bool withPositions) {
    // Applying a sequence needs an active style to build the figures from; without one the command
    // does nothing.
    const Style* style = active ? &active->style : nullptr;
    if (!IsItem(node, LibraryKind::Sequences) || !style) return;
    const SequenceResult result =
        ApplySequence(window.Figures(), *style, window.Settings(), Data(node)->sequence, withPositions);
    window.ReloadFigures();
    if (result.outcome == SequenceOutcome::Failed) {
      // The window reports CommandResult only, so the failure is carried over into one. Other
      // outcomes give no message here.
      CommandResult failed;
      failed.outcome = CommandOutcome::Failed;
      window.ReportCommandResult(failed, Tr(kUndoApplySequence));
    }
  }

  // The node may be null. Commands that need a certain kind of node check it themselves and do
  // nothing, while the others fall back to a root or ignore it.
  void Run(TreeCommand command, ui::TreeNode node) {
    switch (command) {
      case TreeCommand::NewFolder: NewFolder(node); break;
      case TreeCommand::NewStyle: NewStyle(node, false); break;
      case TreeCommand::Clone: Clone(node); break;
      case TreeCommand::Active: Activate(node); break;
      case TreeCommand::Delete: Delete(node); break;
      case TreeCommand::Move: break;  // its sub-items move
      case TreeCommand::SelectActive: SelectActive(); break;
      case TreeCommand::Report: Report(node); break;
      case TreeCommand::ConvertFigures: ConvertFigures(node); break;
      case TreeCommand::Properties: Properties(node); break;
      case TreeCommand::StoreAllFigures: StoreFigures(node, false); break;
      case TreeCommand::StoreSelectedFigures: StoreFigures(node, true); break;
      case TreeCommand::ApplySequence: Apply(node, false); break;
      case TreeCommand::ApplySequenceAndPositions: Apply(node, true); break;
    }
  }

  // --- menus -------------------------------------------------------------
  // The node a window menu acts on: the selected node when it is in the
  // menu's tree, else that tree's root.
  ui::TreeNode MenuNode(LibraryKind branch) const {
    ui::TreeNode selected = tree->Selected();
    const NodeData* data = Data(selected);
    return data && data->branch == branch ? selected : RootOf(branch);
  }

  TreeMenuContext Context(ui::TreeNode node) const {
    TreeMenuContext context;
    context.hasNode = Data(node) != nullptr;
    context.node = Facts(node);
    // Without the hasNode test, a missing node and a missing active style would both be null and
    // compare equal, and empty space would pass for the active style.
    context.nodeIsActiveStyle = context.hasNode && Data(node) == active;
    context.styleActive = active != nullptr;
    context.figureCount = window.Figures().entries().size();
    context.selectedFigures = window.SelectedRows().size();
    return context;
  }

  // Filter 0 takes all commands, 1 leaves out the sequence commands and 2 the style commands. The
  // node is passed as a function and asked for at the click, because the selection changes long
  // after the menu is built.
  void Fill(MenuItems& menu, ui::MenuItem* target, std::function<ui::TreeNode()> node, int filter) {
    menu.menu = target;
    if (!target) return;
    for (const CommandCaption& entry : kCaptions) {
      const TreeCommand command = entry.command;
      // Must come before the separators, or a filtered group would leave its line behind in the
      // menu.
      if ((filter == 1 && IsSequenceCommand(command)) || (filter == 2 && IsStyleCommand(command))) continue;
      // Groups: adding, then the node itself, then the style's, then the sequence's.
      if (command == TreeCommand::Active) target->Add("-");
      if (command == TreeCommand::Report) menu.styleSeparator = target->Add("-");
      if (command == TreeCommand::StoreAllFigures) menu.sequenceSeparator = target->Add("-");
      ui::MenuItem* item = target->Add(TrMenu(entry.caption));
      item->Tag = static_cast<INT_PTR>(command);
      // Move gets a submenu and no click handler of its own. For example i = 2, "Top", gives up
      // and toEnd both true, and i = 3, "Bottom", gives toEnd only.
      if (command == TreeCommand::Move) {
        for (int i = 0; i < 4; ++i) {
          const bool up = i == 0 || i == 2, toEnd = i >= 2;
          menu.moves[static_cast<std::size_t>(i)] =
              item->Add(TrMenu(kMoveCaptions[i]), [this, node, up, toEnd] { Move(node(), up, toEnd); });
        }
      } else {
        item->OnClick = [this, command, node] { Run(command, node()); };
      }
      menu.items[static_cast<std::size_t>(command)] = item;
    }
  }

  void ApplyStates(MenuItems& menu, const TreeMenuStates& states) {
    for (std::size_t i = 0; i < kTreeCommandCount; ++i) {
      ui::MenuItem* item = menu.items[i];
      if (!item) continue;
      // Visibility is set only when it differs; the enabled and checked states are set each time.
      if (item->Visible() != states[i].visible) item->SetVisible(states[i].visible);
      item->SetEnabled(states[i].enabled);
      item->SetChecked(states[i].checked);
    }
    // Each separator follows the first command of its group, so a hidden group does not leave a
    // stray line.
    auto shown = [&states](TreeCommand command) { return states[static_cast<std::size_t>(command)].visible; };
    if (menu.styleSeparator && menu.styleSeparator->Visible() != shown(TreeCommand::Report))
      menu.styleSeparator->SetVisible(shown(TreeCommand::Report));
    if (menu.sequenceSeparator && menu.sequenceSeparator->Visible() != shown(TreeCommand::StoreAllFigures))
      menu.sequenceSeparator->SetVisible(shown(TreeCommand::StoreAllFigures));
  }

  void PopupOpening() {
    // The node the right button went down on (the position the context menu
    // message carries is not always the click's); a popup from the keyboard
    // takes the selected node.
    popupNode = tree->Selected();
    // The point -1, -1 is how Windows marks a context menu called from the keyboard; then the
    // selected node stays chosen.
    const POINT at = popup->PopupPoint;
    if (rightClickPending) {
      popupNode = rightClickNode;
    } else if (at.x != -1 || at.y != -1) {
      POINT client = at;
      ScreenToClient(tree->Handle(), &client);
      popupNode = tree->NodeAt(client.x, client.y);
    }
    // Used up here, so a later popup from the keyboard does not take the node of an old click.
    rightClickPending = false;
    // On empty space the selection stays as it is, but the context below is built without a node,
    // so the states do not refer to the selected one.
    if (popupNode) tree->SetSelected(popupNode);
    const TreeMenuContext context = Context(popupNode);
    popup->SetBanner(Tr(TreeMenuBanner(context)));
    ApplyStates(popupItems, TreeMenuState(context));
  }

  // Only the two window menus are refreshed here, on a change of selection among others; the popup
  // gets its states each time it opens.
  void UpdateMenus() {
    if (stylesItems.menu) ApplyStates(stylesItems, TreeMenuState(Context(MenuNode(LibraryKind::Styles))));
    if (measuresItems.menu) ApplyStates(measuresItems, TreeMenuState(Context(MenuNode(LibraryKind::Sequences))));
  }

  void Translate(MenuItems& menu) {
    for (const CommandCaption& entry : kCaptions) {
      if (ui::MenuItem* item = menu.items[static_cast<std::size_t>(entry.command)]) item->SetCaption(TrMenu(entry.caption));
    }
    for (std::size_t i = 0; i < menu.moves.size(); ++i) {
      if (menu.moves[i]) menu.moves[i]->SetCaption(TrMenu(kMoveCaptions[i]));
    }
  }

  // --- the tree's events -------------------------------------------------
  void DoubleClick() {
    const DWORD position = GetMessagePos();
    // The message position is in screen coordinates and may be negative on a monitor left of or
    // above the main one. The cast to short keeps the sign: 0xFFF6 becomes -10, not 65526.
    POINT at{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(tree->Handle(), &at);
    ui::TreeNode node = tree->NodeAt(at.x, at.y);
    if (IsItem(node, LibraryKind::Styles)) {
      Activate(node);
    } else if (IsItem(node, LibraryKind::Sequences)) {
      // A double-click applies the measures alone; with Ctrl and no other modifier it applies the
      // positions as well.
      Apply(node, cordalink::pFTX_KeyPressed() == corda::kKeyCtrlOnly);
    }
  }

  void KeyDown(WORD& key, ui::ShiftState shift) {
    // While a name is being edited, Delete, Insert and the arrows belong to the text, not to the
    // node.
    if (tree->IsEditing()) return;
    ui::TreeNode node = tree->Selected();
    const bool ctrl = (shift & ui::ssCtrl) != 0;
    switch (key) {
      case VK_UP:
      case VK_DOWN:
      case VK_HOME:
      case VK_END:
        if (!ctrl) return;
        // Ctrl+Up and Ctrl+Down go one step, Ctrl+Home and Ctrl+End to the top and the bottom.
        // Without Ctrl the return above leaves the keys to normal navigation.
        Move(node, key == VK_UP || key == VK_HOME, key == VK_HOME || key == VK_END);
        break;
      case VK_INSERT:
        if (!Data(node) || Data(node)->branch != LibraryKind::Styles) return;
        NewStyle(node, true);
        break;
      case VK_DELETE:
        Delete(node);
        break;
      default:
        return;
    }
    // Marks the key as used. The early returns skip this, so the tree still gets the keys not
    // handled here.
    key = 0;
  }

  void Drop(ui::TreeNode source, ui::TreeNode target) {
    // Uses the same rule as OnDragOver, so what is allowed while dragging is what happens on the
    // drop. The last argument tells whether the target lies inside the dragged node.
    const DropPlan plan = PlanDrop(Facts(source), Facts(target), InSubtree(target, source));
    if (!plan.allowed) return;
    ui::TreeNode anchor = plan.anchorIsParent ? tree->Parent(target) : target;
    ui::TreeNode moved = source;
    if (plan.place == DropPlace::FirstChild) {
      if (tree->FirstChild(anchor) != source) moved = tree->MoveTo(source, anchor, ui::NodeAttach::AddChildFirst);
    } else {
      // Otherwise the node goes right after the anchor, that is, before the anchor's next sibling,
      // or last when there is none. With A, B, C, dropping C after A inserts it before B and gives
      // A, C, B; dropping A after C gives B, C, A.
      ui::TreeNode next = tree->NextSibling(anchor);
      if (next == source) return;  // already there
      moved = next ? tree->MoveTo(source, next, ui::NodeAttach::Insert)
                   : tree->MoveTo(source, anchor, ui::NodeAttach::Add);
    }
    tree->SetSelected(moved);
    tree->MakeVisible(moved);
  }

  void Attach() {
    tree->OnEditing = [this](ui::TreeNode node, bool& allow) { allow = Data(node) && CanRenameNode(Facts(node)); };
    // The rule gets both the old name and the typed one, and its answer replaces the typed text.
    tree->OnEdited = [this](ui::TreeNode node, std::string& text) { text = EditedNodeName(tree->Text(node), text); };
    tree->OnDblClick = [this] { DoubleClick(); };
    tree->OnKeyDown = [this](WORD& key, ui::ShiftState shift) { KeyDown(key, shift); };
    tree->OnChange = [this](ui::TreeNode) { UpdateMenus(); };
    // Only notes the node; PopupOpening uses it when the menu follows.
    tree->OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int x, int y) {
      if (button != ui::MouseButton::Right) return;
      rightClickNode = tree->NodeAt(x, y);
      rightClickPending = true;
    };
    tree->OnStartDrag = [this](ui::TreeNode node, bool& allow) { allow = Data(node) && CanDragNode(Facts(node)); };
    tree->OnDragOver = [this](ui::TreeNode source, ui::TreeNode target, bool& allow) {
      allow = Data(target) && PlanDrop(Facts(source), Facts(target), InSubtree(target, source)).allowed;
    };
    tree->OnDragDrop = [this](ui::TreeNode source, ui::TreeNode target) { Drop(source, target); };
  }
};

RehearsalLibraryTree::RehearsalLibraryTree(RehearsalWindow& window, ui::TreeView* tree)
    : impl_(std::make_unique<Impl>(window, tree)) {
  tree->SetStateImages(&SharedFrame().TreeImageList);
  impl_->Attach();
}

// Defined here and not in the header, because the unique_ptr can delete Impl only where its full
// definition is known.
RehearsalLibraryTree::~RehearsalLibraryTree() = default;

void RehearsalLibraryTree::Load(LibraryStorage& storage) {
  Impl& m = *impl_;
  ui::TreeView* tree = m.tree;
  // Cleared before Clear destroys the data it points to; AddLibrary also needs it null to accept
  // the stored active style.
  m.active = nullptr;
  tree->BeginUpdate();
  tree->Clear();
  // Both roots are built before any content, as AddLibrary needs them as parents. Their kind is
  // Root, so AddNode sets no folder image and the root's own image follows.
  m.stylesRoot = m.AddNode(nullptr, Tr("Styles"), std::make_unique<NodeData>(TreeNodeKind::Root, LibraryKind::Styles));
  tree->SetStateIndex(m.stylesRoot, tree::kRehearsalStylesRoot);
  m.sequencesRoot = m.AddNode(nullptr, Tr("Measure Sequences"),
                              std::make_unique<NodeData>(TreeNodeKind::Root, LibraryKind::Sequences));
  tree->SetStateIndex(m.sequencesRoot, tree::kSequencesRoot);

  // The demo styles only when no style tree was ever stored: a library that
  // loaded in part keeps what loaded and is written back as it is.
  LibraryLoad styles = LoadLibraryTree(storage, LibraryKind::Styles);
  if (!styles.found) styles.nodes = {DemoStylesFolder()};
  m.AddLibrary(m.stylesRoot, LibraryKind::Styles, styles.nodes);
  m.AddLibrary(m.sequencesRoot, LibraryKind::Sequences, LoadLibraryTree(storage, LibraryKind::Sequences).nodes);
  tree->Expand(m.stylesRoot, true);
  tree->Expand(m.sequencesRoot, true);
  if (ui::TreeNode active = m.ActiveNode()) tree->MakeVisible(active);
  tree->EndUpdate();
  m.UpdateMenus();
}

bool RehearsalLibraryTree::Save(LibraryStorage& storage) {
  Impl& m = *impl_;
  if (!m.stylesRoot) return true;  // never loaded: nothing of the user's is replaced
  // Both branches are written before the results are combined, so a failure with the styles does
  // not keep the sequences from being saved.
  const bool styles = SaveLibraryTree(storage, LibraryKind::Styles, m.Collect(m.tree->FirstChild(m.stylesRoot)));
  const bool sequences =
      SaveLibraryTree(storage, LibraryKind::Sequences, m.Collect(m.tree->FirstChild(m.sequencesRoot)));
  return styles && sequences;
}

// The pointer leads into the tree's own data: it is null without an active style and must not be
// kept across a deletion or a new Load.
const Style* RehearsalLibraryTree::ActiveStyle() const { return impl_->active ? &impl_->active->style : nullptr; }

std::string RehearsalLibraryTree::ActiveStyleName() const {
  ui::TreeNode node = impl_->ActiveNode();
  return node ? impl_->tree->Text(node) : std::string();
}

void RehearsalLibraryTree::BuildMenus(ui::BannerPopupMenu* popup, ui::MenuItem* stylesMenu,
                                      ui::MenuItem* measuresMenu) {
  Impl& m = *impl_;
  m.popup = popup;
  if (popup) {
    // The captures refer to the Impl itself, not to a local of this function, so they stay valid
    // for as long as this object lives. The menus must not be used after it.
    m.Fill(m.popupItems, popup, [&m] { return m.popupNode; }, 0);
    popup->OnPopup = [&m] { m.PopupOpening(); };
    // A popup already assigned to the tree is left in place.
    if (!m.tree->PopupMenuRef) m.tree->PopupMenuRef = popup;
  }
  m.Fill(m.stylesItems, stylesMenu, [&m] { return m.MenuNode(LibraryKind::Styles); }, 1);
  m.Fill(m.measuresItems, measuresMenu, [&m] { return m.MenuNode(LibraryKind::Sequences); }, 2);
  m.UpdateMenus();
}

void RehearsalLibraryTree::UpdateMenus() { impl_->UpdateMenus(); }

bool RehearsalLibraryTree::IsEditingName() const { return impl_->tree->IsEditing(); }

// Only the two roots and the menu captions are translated again. Names of folders, styles and
// sequences are the user's data and stay as they are, even where they began as a translated
// default.
void RehearsalLibraryTree::LanguageChanged() {
  Impl& m = *impl_;
  if (m.stylesRoot) m.tree->SetText(m.stylesRoot, Tr("Styles"));
  if (m.sequencesRoot) m.tree->SetText(m.sequencesRoot, Tr("Measure Sequences"));
  m.Translate(m.popupItems);
  m.Translate(m.stylesItems);
  m.Translate(m.measuresItems);
}

}  // namespace suite::rehearsal

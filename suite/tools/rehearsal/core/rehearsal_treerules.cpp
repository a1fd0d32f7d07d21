// The rules of the style and measure-sequence tree apart from its window.
// Portable.
#include "rehearsal_treerules.h"

#include <algorithm>
#include <cstddef>

namespace suite::rehearsal {

// Decides what the style and sequence tree allows, asks and offers, working from plain facts the
// caller passes in and keeping no state between calls. The drag and delete tests gate the drop
// plan, the deletion questions and the matching menu entries, so a menu cannot offer what those
// rules refuse for a root. For storing a sequence, list rows become plain figures, these become a
// sequence without repeated measure texts, and the sequence's name is built from those texts.
bool CanDragNode(const TreeNodeFacts& node) { return node.kind != TreeNodeKind::Root; }
bool CanRenameNode(const TreeNodeFacts& node) { return node.kind != TreeNodeKind::Root; }
bool CanDeleteNode(const TreeNodeFacts& node) { return node.kind != TreeNodeKind::Root; }

// Checks permission first, then finds the anchor and the place beside it. A refused drop returns
// the default plan, so place means something only when allowed is true.
DropPlan PlanDrop(const TreeNodeFacts& dragged, const TreeNodeFacts& target, bool targetInDragged) {
  DropPlan plan;
  // Nodes stay within their own branch, and a node dropped into its own subtree would cut that
  // subtree off from the tree.
  if (!CanDragNode(dragged) || dragged.branch != target.branch || targetInDragged) return plan;
  plan.allowed = true;
  if (dragged.kind == TreeNodeKind::Item) {
    // Onto a folder or a root: its first child; onto an item: just after it.
    plan.place = target.kind == TreeNodeKind::Item ? DropPlace::After : DropPlace::FirstChild;
    return plan;
  }
  // A folder never goes inside a folder: onto a node within one it goes next
  // to that folder; onto a node of its own level just after it; onto the
  // root at the top.
  int anchorLevel = target.level;
  if (target.level > dragged.level) {
    plan.anchorIsParent = true;
    anchorLevel = target.level - 1;
  }
  // A folder at level 1 dropped on an item at level 2 gets anchor level 2 - 1 = 1 and goes after
  // the parent folder. Dropped on the root, the anchor level is 0 and it becomes the first child.
  plan.place = anchorLevel == dragged.level ? DropPlace::After : DropPlace::FirstChild;
  return plan;
}

// An empty result means there is nothing to ask, not that deletion is permitted: a root gives one
// too, so the caller still has to consult CanDeleteNode.
std::vector<DeleteQuestion> DeletionQuestions(const TreeNodeFacts& node, bool hasChildren, bool holdsActiveStyle,
                                              const GeneralSettings& settings) {
  std::vector<DeleteQuestion> questions;
  if (!CanDeleteNode(node)) return questions;
  const bool styles = node.branch == LibraryKind::Styles;
  // An empty folder is deleted without this question, since nothing else is lost with it.
  if (node.kind == TreeNodeKind::Folder && hasChildren && settings.askOnFolderDelete) {
    questions.push_back(styles ? DeleteQuestion{"Really delete the style folder with all its styles?",
                                                "Folder delete safety question"}
                               : DeleteQuestion{"Delete this measure sequence folder and all its data?",
                                                "Safety Question"});
  }
  // Asked in addition to the folder question: a filled folder that holds the active style gives
  // two questions when both settings are on.
  if (styles && holdsActiveStyle && settings.askOnActiveStyleDelete) {
    questions.push_back({"Really delete the currently active style?", "Active Style safety question"});
  }
  return questions;
}

// Commands of both trees, such as NewFolder, Delete and Move, are false here and in
// IsSequenceCommand, which keeps them visible on either tree.
bool IsStyleCommand(TreeCommand command) {
  switch (command) {
    case TreeCommand::NewStyle:
    case TreeCommand::Clone:
    case TreeCommand::Active:
    case TreeCommand::SelectActive:
    case TreeCommand::Report:
    case TreeCommand::ConvertFigures:
    case TreeCommand::Properties:
      return true;
    default:
      return false;
  }
}

bool IsSequenceCommand(TreeCommand command) {
  switch (command) {
    case TreeCommand::StoreAllFigures:
    case TreeCommand::StoreSelectedFigures:
    case TreeCommand::ApplySequence:
    case TreeCommand::ApplySequenceAndPositions:
      return true;
    default:
      return false;
  }
}

// Visibility follows the branch, while enabling follows the node and the figure counts. NewStyle,
// Clone and Report are not set below and stay enabled by default.
TreeMenuStates TreeMenuState(const TreeMenuContext& context) {
  TreeMenuStates states;
  const TreeNodeFacts& node = context.node;
  const bool onNode = context.hasNode;
  const bool onStyle = onNode && node.branch == LibraryKind::Styles && node.kind == TreeNodeKind::Item;
  const bool onSequence = onNode && node.branch == LibraryKind::Sequences && node.kind == TreeNodeKind::Item;
  // Indexes the array by the enumerator's value, so the commands must run from 0 without gaps and
  // kTreeCommandCount must match their number.
  auto state = [&states](TreeCommand command) -> CommandState& { return states[static_cast<std::size_t>(command)]; };
  for (std::size_t i = 0; i < kTreeCommandCount; ++i) {
    const auto command = static_cast<TreeCommand>(i);
    if (!onNode) continue;
    if (IsStyleCommand(command)) states[i].visible = node.branch == LibraryKind::Styles;
    if (IsSequenceCommand(command)) states[i].visible = node.branch == LibraryKind::Sequences;
  }
  state(TreeCommand::NewFolder).enabled = onNode;
  state(TreeCommand::Active).enabled = onStyle;
  state(TreeCommand::Active).checked = onStyle && context.nodeIsActiveStyle;
  state(TreeCommand::Delete).enabled = onNode && CanDeleteNode(node);
  state(TreeCommand::Move).enabled = onNode && CanDragNode(node);
  state(TreeCommand::SelectActive).enabled = context.styleActive;
  // Converting needs a target style that differs from the active one, and at least one figure in
  // the list.
  state(TreeCommand::ConvertFigures).enabled = onStyle && !context.nodeIsActiveStyle && context.figureCount > 0;
  state(TreeCommand::Properties).enabled = onStyle;
  state(TreeCommand::StoreAllFigures).enabled = context.figureCount > 0;
  state(TreeCommand::StoreSelectedFigures).enabled = context.selectedFigures > 0;
  // A stored sequence holds measures and positions but no style, so applying it also needs an
  // active style.
  state(TreeCommand::ApplySequence).enabled = onSequence && context.styleActive;
  state(TreeCommand::ApplySequenceAndPositions).enabled = onSequence && context.styleActive;
  return states;
}

const char* TreeMenuBanner(const TreeMenuContext& context) {
  if (!context.hasNode) return "Styles/Measures";
  return context.node.branch == LibraryKind::Styles ? "Styles" : "Measure Sequences";
}

namespace {
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Runs of blanks become one space; none at either end.
std::string CollapseBlanks(const std::string& text) {
  std::string out;
  bool pending = false;
  for (char ch : text) {
    if (IsBlank(ch)) {
      // The blank is held back until another character follows, so trailing blanks are never
      // written, and leading ones are dropped because out is still empty. " 4 \n 5 " becomes "4
      // 5".
      pending = !out.empty();
      continue;
    }
    if (pending) out += ' ';
    pending = false;
    out += ch;
  }
  return out;
}
}  // namespace

std::string EditedNodeName(const std::string& oldName, const std::string& edited) {
  std::size_t first = 0, last = edited.size();
  while (first < last && IsBlank(edited[first])) ++first;
  while (last > first && IsBlank(edited[last - 1])) --last;
  // Reached for an empty text and for one made of blanks alone. Blanks inside a name are kept as
  // typed.
  if (first == last) return oldName;
  // The stored node text holds at most 99 characters: the tree shows what is kept.
  return edited.substr(first, std::min(last - first, kNodeTextField - 1));
}

// The three vectors grow together, so one index addresses a measure text and both its offsets.
// Texts are compared, not measure numbers: figures at "2", "4", "4" leave two entries, the second
// with the offsets of the first figure at "4".
MeasureSequence StoredSequence(const std::vector<SequenceFigure>& figures) {
  MeasureSequence sequence;
  for (const SequenceFigure& figure : figures) {
    bool seen = false;
    for (const std::string& measure : sequence.measures) seen = seen || measure == figure.measureText;
    if (seen) continue;
    sequence.measures.push_back(figure.measureText);
    sequence.horizontal.push_back(figure.horizontal);
    sequence.vertical.push_back(figure.vertical);
  }
  return sequence;
}

MeasureSequence StoredSequence(FigureList& list, const RowSet& rows) {
  std::vector<SequenceFigure> figures;
  for (std::size_t row : rows) {
    // A row number past the end of the list is skipped, so an outdated selection does no harm.
    if (row >= list.entries().size()) continue;
    const RehearsalFigureEntry& entry = list.entries()[row];
    figures.push_back({list.document().measureText(entry.targetMeasure), entry.record.get(AssignmentRecord::horizontal),
                       entry.record.get(AssignmentRecord::vertical)});
  }
  return StoredSequence(figures);
}

std::string SequenceName(const MeasureSequence& sequence) {
  std::string joined;
  for (const std::string& measure : sequence.measures) joined += measure + " ";
  std::string name = CollapseBlanks(joined);
  // A name of exactly 25 characters stays whole. Measures 1 to 12 join to 26 characters, so the
  // first 22 are kept and the dots added: "1 2 3 4 5 6 7 8 9 10 1...".
  if (name.size() > kSequenceNameLength) name = name.substr(0, kSequenceNameLength - 3) + "...";
  return name;
}

}  // namespace suite::rehearsal

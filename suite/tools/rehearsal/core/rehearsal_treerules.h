// The rules of the style and measure-sequence tree, apart from its window:
// which nodes may be dragged and where a dropped node goes, which questions a
// deletion asks, what the tree's popup and menus offer on a node, node names
// after in-place editing, and the measure sequence stored from figures with
// its name.  Portable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rehearsal_figures.h"
#include "rehearsal_library.h"
#include "rehearsal_settings.h"

namespace suite::rehearsal {

// The two roots ("Styles", "Measure Sequences") hold folders and items; a
// folder holds items only.
enum class TreeNodeKind { Root, Folder, Item };

struct TreeNodeFacts {
  TreeNodeKind kind = TreeNodeKind::Item;
  LibraryKind branch = LibraryKind::Styles;
  int level = 0;  // 0 root, 1 under a root, 2 inside a folder
};

// Roots stay where they are: they are never dragged, moved, renamed or deleted.
bool CanDragNode(const TreeNodeFacts& node);
bool CanRenameNode(const TreeNodeFacts& node);
bool CanDeleteNode(const TreeNodeFacts& node);

// Where a dropped node goes: as the first child of the anchor or directly
// after it.  The anchor is the target, or the target's parent when a folder
// was dropped onto a node inside a folder.
enum class DropPlace { FirstChild, After };
struct DropPlan {
  bool allowed = false;
  bool anchorIsParent = false;
  DropPlace place = DropPlace::After;
};
// targetInDragged: the target is the dragged node or lies in its subtree.
DropPlan PlanDrop(const TreeNodeFacts& dragged, const TreeNodeFacts& target, bool targetInDragged);

// A question a deletion asks first (Yes/No); the node stays on No.
struct DeleteQuestion {
  const char* text;
  const char* title;
};
// In the order asked.  holdsActiveStyle: the node is the active style or the
// folder that holds it.
std::vector<DeleteQuestion> DeletionQuestions(const TreeNodeFacts& node, bool hasChildren, bool holdsActiveStyle,
                                              const GeneralSettings& settings);

// The commands of the tree's popup and of the "Styles" and "Measures" menus.
enum class TreeCommand {
  NewFolder,
  NewStyle,
  Clone,
  Active,
  Delete,
  Move,
  SelectActive,
  Report,
  ConvertFigures,
  Properties,
  StoreAllFigures,
  StoreSelectedFigures,
  ApplySequence,
  ApplySequenceAndPositions,
};
constexpr std::size_t kTreeCommandCount = 14;
// Which tree a command belongs to; the others belong to both.
bool IsStyleCommand(TreeCommand command);
bool IsSequenceCommand(TreeCommand command);

struct TreeMenuContext {
  bool hasNode = false;  // the popup was opened on a node
  TreeNodeFacts node;
  bool nodeIsActiveStyle = false;
  bool styleActive = false;
  std::size_t figureCount = 0;    // rows of the figure list
  std::size_t selectedFigures = 0;
};
struct CommandState {
  bool visible = true;
  bool enabled = true;
  bool checked = false;
};
using TreeMenuStates = std::array<CommandState, kTreeCommandCount>;
// Style commands show only on the styles tree, sequence commands only on the
// sequences tree; with no node both show.
TreeMenuStates TreeMenuState(const TreeMenuContext& context);
// "Styles", "Measure Sequences" or "Styles/Measures" (no node).
const char* TreeMenuBanner(const TreeMenuContext& context);

// A node's name after in-place editing: trimmed and kept within the stored
// field; an empty name keeps the old one.
std::string EditedNodeName(const std::string& oldName, const std::string& edited);

// A figure as a stored sequence keeps it.
struct SequenceFigure {
  std::string measureText;
  int32_t horizontal = 0;
  int32_t vertical = 0;
};
// The figures in order, each measure text once (the first figure at it wins).
MeasureSequence StoredSequence(const std::vector<SequenceFigure>& figures);
// The figures of the rows (list order) with their measures' display texts.
MeasureSequence StoredSequence(FigureList& list, const RowSet& rows);
constexpr std::size_t kSequenceNameLength = 25;
// The measure texts joined by single spaces (line breaks and runs of spaces
// collapsed), cut to 25 characters ending in "..." when longer.
std::string SequenceName(const MeasureSequence& sequence);

}  // namespace suite::rehearsal

// The style and sequence tree's rules: drops, deletion questions, popup
// states, edited names and stored sequences.
#include <gtest/gtest.h>

#include "rehearsal_treerules.h"

namespace suite::rehearsal {
namespace {

// Exercises the tree's rule functions as plain calls: a test fills in node facts, settings or a
// menu context, calls a rule and compares what comes back, without a window or a tree control. S,
// Q and the Root, Folder and Item helpers build the node facts for the drop, deletion and popup
// tests. The drop and deletion tests are tables whose label is printed when a row fails, so a new
// case is one more row. The tests share no changing state and can run in any order.
constexpr auto S = LibraryKind::Styles;
constexpr auto Q = LibraryKind::Sequences;
// The last value is the level in the tree: a root is 0, a folder 1, and an item is 1 directly
// under the root or 2 inside a folder.
TreeNodeFacts Root(LibraryKind branch) { return {TreeNodeKind::Root, branch, 0}; }
TreeNodeFacts Folder(LibraryKind branch) { return {TreeNodeKind::Folder, branch, 1}; }
TreeNodeFacts Item(LibraryKind branch, int level) { return {TreeNodeKind::Item, branch, level}; }

TEST(RehearsalTreeRules, DroppedNodeGoesWhereTheDragRulesSay) {
  struct Case {
    const char* what;
    TreeNodeFacts dragged, target;
    // The facts carry no identity, so the caller has to say when the target is the dragged node
    // itself or lies below it.
    bool targetInDragged;
    // Set when the new place is taken relative to the target's parent. Folders stay at level 1: a
    // folder dropped on a style inside another folder lands after that other folder.
    bool allowed, anchorIsParent;
    DropPlace place;
  };
  const auto first = DropPlace::FirstChild, after = DropPlace::After;
  const Case cases[] = {
      {"style onto a style in a folder", Item(S, 1), Item(S, 2), false, true, false, after},
      {"sequence onto a sequence at the top", Item(Q, 2), Item(Q, 1), false, true, false, after},
      {"style onto a folder", Item(S, 2), Folder(S), false, true, false, first},
      {"style onto its own folder", Item(S, 2), Folder(S), false, true, false, first},
      {"sequence onto the root", Item(Q, 2), Root(Q), false, true, false, first},
      {"folder onto a style inside a folder", Folder(S), Item(S, 2), false, true, true, after},
      {"folder onto a folder", Folder(Q), Folder(Q), false, true, false, after},
      {"folder onto a style at the top", Folder(S), Item(S, 1), false, true, false, after},
      {"folder onto the root", Folder(S), Root(S), false, true, false, first},
      {"style onto the other branch", Item(S, 1), Item(Q, 1), false, false, false, after},
      {"folder onto the other root", Folder(Q), Root(S), false, false, false, after},
      {"folder onto its own child", Folder(S), Item(S, 2), true, false, false, after},
      {"node onto itself", Item(S, 1), Item(S, 1), true, false, false, after},
      {"root dragged", Root(S), Folder(S), false, false, false, after},
  };
  for (const Case& c : cases) {
    const DropPlan plan = PlanDrop(c.dragged, c.target, c.targetInDragged);
    EXPECT_EQ(plan.allowed, c.allowed) << c.what;
    // A refused plan has no meaningful place, so the last two values of the refused rows are
    // fillers and are not compared.
    if (!plan.allowed || !c.allowed) continue;
    EXPECT_EQ(plan.anchorIsParent, c.anchorIsParent) << c.what;
    EXPECT_EQ(plan.place, c.place) << c.what;
  }
}

TEST(RehearsalTreeRules, DeletionAsksPerNodeKindAndOption) {
  // The texts are compared whole and in order, so a changed wording or a swapped pair of questions
  // fails the table.
  const std::string styleFolder = "Really delete the style folder with all its styles?";
  const std::string active = "Really delete the currently active style?";
  const std::string sequenceFolder = "Delete this measure sequence folder and all its data?";
  GeneralSettings on;
  GeneralSettings noFolder;
  noFolder.askOnFolderDelete = false;
  GeneralSettings noActive;
  noActive.askOnActiveStyleDelete = 0;
  struct Case {
    const char* what;
    TreeNodeFacts node;
    bool hasChildren, holdsActive;
    // A reference, so the settings objects have to outlive the table; they are declared above it
    // for that reason.
    const GeneralSettings& settings;
    std::vector<std::string> asked;
  };
  // The two options act separately: with the folder question off, a folder holding the active
  // style still asks about that style. An empty folder asks nothing.
  const Case cases[] = {
      {"style folder", Folder(S), true, false, on, {styleFolder}},
      {"style folder with the active style", Folder(S), true, true, on, {styleFolder, active}},
      {"the same without the folder question", Folder(S), true, true, noFolder, {active}},
      {"empty style folder", Folder(S), false, false, on, {}},
      {"active style", Item(S, 2), false, true, on, {active}},
      {"active style without its question", Item(S, 2), false, true, noActive, {}},
      {"another style", Item(S, 1), false, false, on, {}},
      {"sequence folder", Folder(Q), true, false, on, {sequenceFolder}},
      {"empty sequence folder", Folder(Q), false, false, on, {}},
      {"root", Root(S), true, true, on, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    for (const DeleteQuestion& q : DeletionQuestions(c.node, c.hasChildren, c.holdsActive, c.settings))
      asked.push_back(q.text);
    EXPECT_EQ(asked, c.asked) << c.what;
  }
  // The table collects only the texts, so the titles are checked here. These inputs give a single
  // question, which makes index 0 the one meant.
  EXPECT_STREQ(DeletionQuestions(Folder(S), true, false, on)[0].title, "Folder delete safety question");
  EXPECT_STREQ(DeletionQuestions(Item(S, 1), false, true, on)[0].title, "Active Style safety question");
  EXPECT_STREQ(DeletionQuestions(Folder(Q), true, false, on)[0].title, "Safety Question");
  // The root row above yields no questions, so an empty question list is not a permission to
  // delete; that is a separate rule.
  EXPECT_FALSE(CanDeleteNode(Root(Q)));
  EXPECT_FALSE(CanRenameNode(Root(S)));
}

// The command's enum value is the index into the states. The result refers into the argument, so
// with a temporary it may be used only within the same expression.
const CommandState& At(const TreeMenuStates& states, TreeCommand command) {
  return states[static_cast<std::size_t>(command)];
}

TEST(RehearsalTreeRules, PopupAdaptsToTheNode) {
  TreeMenuContext sequence;
  sequence.hasNode = true;
  sequence.node = Item(Q, 2);
  sequence.styleActive = true;
  // The states are a snapshot of the context and have to be computed again after a field of it
  // changes.
  auto states = TreeMenuState(sequence);
  EXPECT_STREQ(TreeMenuBanner(sequence), "Measure Sequences");
  // Running over the whole command range means a newly added command is checked too: on a sequence
  // node it must be visible exactly when it is no style command.
  for (std::size_t i = 0; i < kTreeCommandCount; ++i)
    EXPECT_EQ(states[i].visible, !IsStyleCommand(static_cast<TreeCommand>(i))) << i;
  EXPECT_TRUE(At(states, TreeCommand::ApplySequenceAndPositions).enabled);
  EXPECT_FALSE(At(states, TreeCommand::StoreAllFigures).enabled);  // the list is empty
  // Applying a sequence needs an active style, even with a sequence selected.
  sequence.styleActive = false;
  EXPECT_FALSE(At(TreeMenuState(sequence), TreeCommand::ApplySequence).enabled);
  // A folder is no sequence, so applying is off although a style is active. Three listed figures
  // enable storing all of them, but nothing is selected, so storing the selection stays off.
  sequence.node = Folder(Q);
  sequence.styleActive = true;
  sequence.figureCount = 3;
  states = TreeMenuState(sequence);
  EXPECT_FALSE(At(states, TreeCommand::ApplySequence).enabled);
  EXPECT_TRUE(At(states, TreeCommand::StoreAllFigures).enabled);
  EXPECT_FALSE(At(states, TreeCommand::StoreSelectedFigures).enabled);

  TreeMenuContext style;
  style.hasNode = true;
  style.node = Item(S, 2);
  style.styleActive = true;
  style.nodeIsActiveStyle = true;
  style.figureCount = 4;
  states = TreeMenuState(style);
  EXPECT_STREQ(TreeMenuBanner(style), "Styles");
  EXPECT_FALSE(At(states, TreeCommand::StoreAllFigures).visible);
  EXPECT_TRUE(At(states, TreeCommand::Active).checked);
  EXPECT_FALSE(At(states, TreeCommand::ConvertFigures).enabled);  // already the active style
  // Converting needs both listed figures and a style other than the active one; the two conditions
  // are switched off one at a time.
  style.nodeIsActiveStyle = false;
  states = TreeMenuState(style);
  EXPECT_FALSE(At(states, TreeCommand::Active).checked);
  EXPECT_TRUE(At(states, TreeCommand::ConvertFigures).enabled);
  style.figureCount = 0;
  EXPECT_FALSE(At(TreeMenuState(style), TreeCommand::ConvertFigures).enabled);
  // A folder can be deleted but neither made active nor opened for properties.
  style.node = Folder(S);
  states = TreeMenuState(style);
  EXPECT_FALSE(At(states, TreeCommand::Active).enabled);
  EXPECT_FALSE(At(states, TreeCommand::Properties).enabled);
  EXPECT_TRUE(At(states, TreeCommand::Delete).enabled);
  style.node = Root(S);
  states = TreeMenuState(style);
  EXPECT_FALSE(At(states, TreeCommand::Delete).enabled);
  EXPECT_FALSE(At(states, TreeCommand::Move).enabled);
  EXPECT_TRUE(At(states, TreeCommand::NewStyle).enabled);

  // Without a node neither branch is hidden; the commands that need a node are disabled instead.
  TreeMenuContext none;
  states = TreeMenuState(none);
  EXPECT_STREQ(TreeMenuBanner(none), "Styles/Measures");
  for (const CommandState& state : states) EXPECT_TRUE(state.visible);
  EXPECT_FALSE(At(states, TreeCommand::NewFolder).enabled);
  EXPECT_FALSE(At(states, TreeCommand::Delete).enabled);
  EXPECT_FALSE(At(states, TreeCommand::SelectActive).enabled);
}

TEST(RehearsalTreeRules, EditedNameIsTrimmedAndNeverEmpty) {
  EXPECT_EQ(EditedNodeName("Old", "  New name \t"), "New name");
  EXPECT_EQ(EditedNodeName("Old", "   "), "Old");
  EXPECT_EQ(EditedNodeName("Old", ""), "Old");
  // 150 characters are cut to 99, the longest name kept.
  EXPECT_EQ(EditedNodeName("Old", std::string(150, 'x')), std::string(99, 'x'));
}

TEST(RehearsalTreeRules, StoredSequenceKeepsEachMeasureOnceWithTheFirstPositions) {
  const MeasureSequence sequence =
      StoredSequence({{"1", 10, -20}, {"5", 0, 0}, {"1", 99, 99}, {"9", -5, 40}});
  // The three vectors stay parallel: measure "1" keeps (10, -20) and its later (99, 99) is
  // dropped, so index 2 is measure "9" with -5 and 40.
  EXPECT_EQ(sequence.measures, (std::vector<std::string>{"1", "5", "9"}));
  EXPECT_EQ(sequence.horizontal, (std::vector<int32_t>{10, 0, -5}));
  EXPECT_EQ(sequence.vertical, (std::vector<int32_t>{-20, 0, 40}));
}

TEST(RehearsalTreeRules, SequenceNameIsCutTo25CharactersEndingInDots) {
  auto named = [](std::vector<std::string> measures) {
    MeasureSequence sequence;
    sequence.measures = std::move(measures);
    return SequenceName(sequence);
  };
  std::vector<std::string> every4th;
  // The twelve numbers 1 to 45 join to 32 characters, 21 digits and 11 spaces. The first 22 are
  // kept, ending in the "3" of 33, and three dots fill up to 25.
  for (int m = 1; m <= 45; m += 4) every4th.push_back(std::to_string(m));
  EXPECT_EQ(named(every4th), "1 5 9 13 17 21 25 29 3...");
  EXPECT_EQ(named(every4th).size(), 25u);
  // 25 characters exactly stay whole; 26 do not.
  EXPECT_EQ(named({"1000", "2000", "3000", "4000", "50000"}), "1000 2000 3000 4000 50000");
  // Four measures and their spaces take 20 characters, so a fifth of five digits just fits, while
  // six digits make 26 and leave room for "50" before the dots.
  EXPECT_EQ(named({"1000", "2000", "3000", "4000", "500000"}), "1000 2000 3000 4000 50...");
  // Line breaks and runs of spaces inside a measure text shrink to the single separating space.
  EXPECT_EQ(named({"1\r\n", "  5", "7  8"}), "1 5 7 8");
  EXPECT_EQ(named({}), "");
}

}  // namespace
}  // namespace suite::rehearsal

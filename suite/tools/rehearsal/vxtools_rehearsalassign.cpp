// The staff assignment tree of the in-place editor and the properties dialog
// ("All Staves", the staves, the staff lists) and the "Assigned to" texts.
// Win32.
#include <memory>

#include "corda_binding.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {

// What a node assigns; branch captions assign nothing.
struct AssignmentNode : ui::ItemData {
  AssignmentNode(bool isBranch, StaffAssignment value) : branch(isBranch), assignment(value) {}
  // For a branch caption the assignment's kind still tells which branch it is, which is how Branch
  // finds it; its number is 0.
  bool branch;
  StaffAssignment assignment;
};

constexpr int16_t kStaffWord = 304;

// The library's word for a staff; English when the library has none.
std::string StaffWord() {
  int16_t code = 0;
  const char* word = cordalink::pFTX_TranslateID(kStaffWord, 1, &code, 0, nullptr, 0);
  return word && *word ? std::string(word) : std::string("Staff");
}

// The tree takes over the returned object together with the node it is added to.
std::unique_ptr<ui::ItemData> Node(bool branch, AssignmentKind kind, int number) {
  return std::make_unique<AssignmentNode>(branch, StaffAssignment{kind, static_cast<int16_t>(number)});
}

// Accepts a null node, so callers can pass the current selection without checking that there is
// one.
const AssignmentNode* NodeData(ui::TreeView* tree, ui::TreeNode node) {
  return node ? tree->DataAs<AssignmentNode>(node) : nullptr;
}

// The staff branch and the list branch: the root nodes after "All Staves".
ui::TreeNode Branch(ui::TreeView* tree, AssignmentKind kind) {
  // Walks the top level only. The result is null when the tree has no such branch, as for a
  // document without staff lists.
  for (ui::TreeNode node = tree->Root(); node; node = tree->NextSibling(node)) {
    const AssignmentNode* data = NodeData(tree, node);
    if (data && data->branch && data->assignment.kind == kind) return node;
  }
  return nullptr;
}

}  // namespace

void FillAssignmentTree(ui::TreeView* tree, RehearsalDocument& document, const GeneralSettings& settings,
                        const StaffAssignment* current) {
  if (!tree) return;
  tree->BeginUpdate();
  tree->Clear();
  ui::TreeNode selected = nullptr;
  // Only remembers the matching node; selecting waits until the tree is complete. With no current
  // assignment, or one that matches no node, nothing gets selected.
  auto consider = [&](ui::TreeNode node, const StaffAssignment& assignment) {
    if (current && *current == assignment) selected = node;
  };
  ui::TreeNode all = tree->AddChild(nullptr, Tr("All Staves"), Node(false, AssignmentKind::AllStaves, 0));
  consider(all, StaffAssignment{});

  ui::TreeNode staves = tree->AddChild(nullptr, StaffWord(), Node(true, AssignmentKind::OneStaff, 0));
  const int staffCount = document.staffCount();
  for (int slot = 1; slot <= staffCount; ++slot) {
    // Slots give the display order, but the node keeps the staff number: if slot 1 holds staff 3,
    // the node assigns staff 3. Slots without a staff are skipped.
    const int staff = document.slotToStaff(slot);
    if (staff <= 0) continue;
    ui::TreeNode node =
        tree->AddChild(staves, document.staffName(staff), Node(false, AssignmentKind::OneStaff, staff));
    consider(node, StaffAssignment{AssignmentKind::OneStaff, static_cast<int16_t>(staff)});
  }

  ui::TreeNode lists = tree->AddChild(nullptr, Tr("List"), Node(true, AssignmentKind::StaffList, 0));
  std::string name;
  int count = 0;
  // Lists are numbered from 1 and the first number without a list ends the loop. The mask bounds
  // the numbers to what an assignment can hold.
  for (int list = 1; list <= static_cast<int>(kAssignNumberMask) && document.staffListName(list, &name); ++list) {
    ui::TreeNode node = tree->AddChild(lists, name, Node(false, AssignmentKind::StaffList, list));
    consider(node, StaffAssignment{AssignmentKind::StaffList, static_cast<int16_t>(list)});
    ++count;
  }
  // A caption without lists under it is removed again, and the pointer is cleared so that the
  // deleted node is not expanded below.
  if (count == 0) {
    tree->Delete(lists);
    lists = nullptr;
  }
  // Expansion is set after the children are in place, since a node without children has nothing to
  // expand.
  tree->Expand(staves, settings.staffBranchExpanded != 0);
  if (lists) tree->Expand(lists, settings.staffListBranchExpanded != 0);
  tree->EndUpdate();
  if (selected) {
    tree->SetSelected(selected);
    tree->MakeVisible(selected);
  }
}

// False for no selection or a branch caption; the caller's assignment is then left as it was.
bool SelectedAssignment(ui::TreeView* tree, StaffAssignment* assignment) {
  if (!tree) return false;
  const AssignmentNode* data = NodeData(tree, tree->Selected());
  if (!data || data->branch) return false;
  *assignment = data->assignment;
  return true;
}

// A branch that is absent leaves its setting alone, so a document without staff lists does not
// overwrite the stored state of the list branch.
void StoreAssignmentTreeExpansion(ui::TreeView* tree, GeneralSettings* settings) {
  if (!tree) return;
  if (ui::TreeNode staves = Branch(tree, AssignmentKind::OneStaff))
    settings->staffBranchExpanded = tree->Expanded(staves) ? 1 : 0;
  if (ui::TreeNode lists = Branch(tree, AssignmentKind::StaffList))
    settings->staffListBranchExpanded = tree->Expanded(lists) ? 1 : 0;
}

// The category stands in brackets and the name follows, as in "[List]: " and the list's name; all
// staves have no name part. The final return covers a kind value outside the three cases.
std::string AssignmentText(RehearsalDocument& document, const StaffAssignment& assignment) {
  switch (assignment.kind) {
    case AssignmentKind::AllStaves: return "[" + Tr("All Staves") + "]";
    case AssignmentKind::OneStaff: return "[" + StaffWord() + "]: " + document.staffName(assignment.number);
    case AssignmentKind::StaffList: {
      std::string name;
      document.staffListName(assignment.number, &name);
      return "[" + Tr("List") + "]: " + name;
    }
  }
  return std::string();
}

}  // namespace suite::rehearsal

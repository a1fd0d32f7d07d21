// In-place cell editors over a report list view on real windows: where the
// editor goes (over a cell, below it, or from the list's top), and what Enter,
// Escape, Up, Down, the up-down's buttons and a click elsewhere do.  Win32.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_host_window.h"
#include "ui.h"

namespace {

// These tests drive two in-place editors, an edit with an up-down and a tree, over one report
// list, and check where they appear and how they end. A fresh form is built for each test, and the
// editors' callbacks append short strings to one event list, so a test can compare what happened
// and in which order. Keys are posted to the queue and run by a pump that offers them to the
// library's dialog-key handling first. The window made by the global environment owns every form,
// so it has to exist before the first test.
HWND hostWindow = nullptr;

// A message that HandleDialogKey takes is neither translated nor dispatched, so no character
// message is made from it.
void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (ui::Application::HandleDialogKey(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The key-up's 0xC0000001 is a repeat count of 1 with the "was down" and "being released" bits
// set. The pump runs both messages before returning, so the caller can check the result on its
// next line.
void postKey(HWND window, WORD key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
  pump();
}

// The edit, the up-down and the tree are children of the form, beside the list and not inside it.
// That is why the tests compare rectangles in the form's client coordinates.
class EditorForm : public ui::Form {
 public:
  EditorForm() : ui::Form(hostWindow, "EditorForm", "Editors", ui::Rect{40, 40, 420, 300}) {
    List = Add<ui::ListView>("List", ui::Rect{10, 10, 300, 200});
    List->AddColumn("Measure", 60);
    List->AddColumn("Figure", 50);
    List->AddColumn("Assigned to", 120);
    // Twenty rows with indexes 0 to 19 and three columns 0 to 2: row 0 reads "1", "A", "[All
    // Staves]".
    for (int i = 0; i < 20; ++i) List->AddItem(std::to_string(i + 1), {"A", "[All Staves]"});
    ValueEdit = Add<ui::Edit>("ValueEdit", ui::Rect{0, 0, 50, 20});
    ValueUpDown = Add<ui::UpDown>("ValueUpDown", ui::Rect{50, 0, 16, 20}, 0, 100);
    ValueUpDown->SetAssociate(ValueEdit);
    ChoiceTree = Add<ui::TreeView>("ChoiceTree", ui::Rect{0, 0, 120, 80});
    Other = Add<ui::Edit>("Other", ui::Rect{320, 10, 60, 20});
  }
  ui::ListView* List;
  ui::Edit* ValueEdit;
  ui::UpDown* ValueUpDown;
  ui::TreeView* ChoiceTree;
  ui::Edit* Other;
};

class CellEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<EditorForm>();
    form->Show();
    pump();
    value = std::make_unique<ui::CellEditor>(form->List, form->ValueEdit, form->ValueUpDown);
    choice = std::make_unique<ui::CellEditor>(form->List, form->ChoiceTree);
    // The edit's own change event is what tells the cell editor that its value was altered, and
    // the commit text below depends on it.
    form->ValueEdit->OnChange = [this] { value->MarkChanged(); };
    // An untouched, empty edit gives "commit " with its trailing blank; after SetText("17") the
    // entry is "commit 17 changed".
    value->OnCommit = [this] { events.push_back("commit " + form->ValueEdit->Text() + (value->Changed() ? " changed" : "")); };
    value->OnDiscard = [this] { events.push_back("discard"); };
    value->OnStep = [this](int step) { events.push_back("step " + std::to_string(step)); };
    // This editor gets no OnDiscard handler, so discarding the tree adds nothing to the events.
    choice->OnCommit = [this] { events.push_back("commit tree"); };
  }
  // GetWindowRect answers in screen coordinates; mapping the rectangle as two points from the
  // screen to the form makes it comparable with cellInForm.
  RECT inForm(const ui::Control* control) {
    RECT r;
    GetWindowRect(control->Handle(), &r);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  RECT cellInForm(int item, int column) {
    RECT r = form->List->CellRect(item, column);
    MapWindowPoints(form->List->Handle(), form->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // Declared before the editors, so it is destroyed after them: they were given pointers to its
  // controls.
  std::unique_ptr<EditorForm> form;
  std::unique_ptr<ui::CellEditor> value, choice;
  std::vector<std::string> events;
};

TEST_F(CellEditorTest, EditorCoversTheCellWithItsUpDownAtTheRight) {
  // Column 0's cell ends at the column's edge, not at the row's.
  RECT first = form->List->CellRect(2, 0);
  RECT second = form->List->CellRect(2, 1);
  EXPECT_EQ(first.right, second.left);
  EXPECT_GT(first.right - first.left, 0);
  // 50 is the width given to the "Figure" column.
  EXPECT_EQ(second.right - second.left, 50);

  ASSERT_TRUE(value->Show(2, 1));
  const RECT cell = cellInForm(2, 1), edit = inForm(form->ValueEdit), buttons = inForm(form->ValueUpDown);
  EXPECT_EQ(edit.left, cell.left);
  EXPECT_EQ(edit.top, cell.top);
  EXPECT_EQ(edit.bottom, cell.bottom);
  // Edit and up-down share the cell: the edit stops where the buttons begin, and the buttons end
  // at the cell's right edge.
  EXPECT_EQ(buttons.left, edit.right);
  EXPECT_EQ(buttons.right, cell.right);
  EXPECT_TRUE(IsWindowVisible(form->ValueEdit->Handle()));
  EXPECT_EQ(GetFocus(), form->ValueEdit->Handle());
  EXPECT_FALSE(value->Changed());  // showing is no change
  // One past the last row (19) and, below, one past the last column (2): Show refuses both by
  // returning false.
  EXPECT_FALSE(value->Show(20, 0));
  EXPECT_FALSE(value->Show(0, 3));
}

TEST_F(CellEditorTest, TreeGoesBelowTheCellOrFromTheListTopWithoutRoom) {
  ASSERT_TRUE(choice->Show(0, 2, ui::CellPlacement::Below, 80));
  RECT cell = cellInForm(0, 2), tree = inForm(form->ChoiceTree);
  EXPECT_EQ(tree.top, cell.bottom);
  EXPECT_EQ(tree.left, cell.left);
  EXPECT_EQ(tree.bottom - tree.top, 80);
  choice->Discard();
  // The last visible rows have no room below: from the list's top.
  form->List->MakeVisible(19);
  // Row 19 is now near the list's bottom edge, so 80 pixels below its cell do not fit.
  ASSERT_TRUE(choice->Show(19, 2, ui::CellPlacement::Below, 80));
  RECT client;
  GetClientRect(form->List->Handle(), &client);
  MapWindowPoints(form->List->Handle(), form->Handle(), reinterpret_cast<POINT*>(&client), 2);
  tree = inForm(form->ChoiceTree);
  EXPECT_EQ(tree.top, client.top);
  EXPECT_TRUE(events.empty());  // Discard commits nothing
}

TEST_F(CellEditorTest, EnterCommitsEscapeDiscardsArrowsStep) {
  ASSERT_TRUE(value->Show(1, 0));
  form->ValueEdit->SetText("17");
  postKey(form->ValueEdit->Handle(), VK_UP);
  postKey(form->ValueEdit->Handle(), VK_DOWN);
  postKey(form->ValueEdit->Handle(), VK_RETURN);
  // The arrows only report a step; the text is still "17" when Return commits it.
  EXPECT_EQ(events, (std::vector<std::string>{"step 1", "step -1", "commit 17 changed"}));
  EXPECT_FALSE(value->IsOpen());
  EXPECT_FALSE(IsWindowVisible(form->ValueEdit->Handle()));
  EXPECT_EQ(GetFocus(), form->List->Handle());

  events.clear();
  ASSERT_TRUE(value->Show(1, 0));
  form->ValueEdit->SetText("99");
  EXPECT_TRUE(value->Changed());
  postKey(form->ValueEdit->Handle(), VK_ESCAPE);
  EXPECT_EQ(events, std::vector<std::string>{"discard"});
  // Discarding clears the changed flag as well, and the up-down is hidden together with its edit.
  EXPECT_FALSE(value->Changed());
  EXPECT_FALSE(IsWindowVisible(form->ValueUpDown->Handle()));
  EXPECT_EQ(GetFocus(), form->List->Handle());
  // The Return and Escape characters never reach the edit.
  ASSERT_TRUE(value->Show(1, 0));
  form->ValueEdit->SetText("5");
  // Only the characters are posted, without their key-downs. They are swallowed, and the editor
  // stays open because closing hangs on the key-down.
  PostMessageA(form->ValueEdit->Handle(), WM_CHAR, '\r', 1);
  PostMessageA(form->ValueEdit->Handle(), WM_CHAR, 27, 1);
  pump();
  EXPECT_EQ(form->ValueEdit->Text(), "5");
  EXPECT_TRUE(value->IsOpen());
}

TEST_F(CellEditorTest, UpDownButtonsStepAndLeaveTheEditOpenAClickElsewhereCommits) {
  ASSERT_TRUE(value->Show(3, 1));
  RECT rect;
  GetClientRect(form->ValueUpDown->Handle(), &rect);
  // Two pixels from the top lies in the upper button, which gives the "step 1" expected at the
  // end.
  SendMessageA(form->ValueUpDown->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right / 2, 2));
  SendMessageA(form->ValueUpDown->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(rect.right / 2, 2));
  pump();
  EXPECT_TRUE(value->IsOpen());
  EXPECT_EQ(GetFocus(), form->ValueEdit->Handle());
  // Focus given to the up-down (as a system that focuses it would) comes back.
  form->ValueUpDown->SetFocus();
  pump();
  EXPECT_TRUE(value->IsOpen());
  EXPECT_EQ(GetFocus(), form->ValueEdit->Handle());
  form->Other->SetFocus();
  pump();
  // Two entries in all: the focus that went to the up-down and came back committed nothing in
  // between.
  EXPECT_EQ(events, (std::vector<std::string>{"step 1", "commit "}));  // unchanged: no "changed"
  EXPECT_FALSE(value->IsOpen());
}

TEST_F(CellEditorTest, TreeKeepsItsArrowsAndCommitsOnEnter) {
  ui::TreeNode a = form->ChoiceTree->AddChild(nullptr, "All Staves");
  ui::TreeNode b = form->ChoiceTree->AddChild(nullptr, "Staff");
  // Selected before the change handler is set, so this choice does not mark the editor as changed.
  form->ChoiceTree->SetSelected(a);
  form->ChoiceTree->OnChange = [this](ui::TreeNode) { choice->MarkChanged(); };
  ASSERT_TRUE(choice->Show(0, 2, ui::CellPlacement::Below, 80));
  // In the tree the Down key moves the selection from a to b instead of being reported as a step.
  postKey(form->ChoiceTree->Handle(), VK_DOWN);
  EXPECT_EQ(form->ChoiceTree->Selected(), b);
  EXPECT_TRUE(choice->Changed());
  postKey(form->ChoiceTree->Handle(), VK_RETURN);
  EXPECT_EQ(events, std::vector<std::string>{"commit tree"});
  EXPECT_FALSE(IsWindowVisible(form->ChoiceTree->Handle()));
}

// Runs once around all tests. A fatal failure in SetUp keeps googletest from running any of them,
// so the tests need not check the host window again.
class HostEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ui::Application::Initialize();
    hostWindow = testsupport::CreateTestHostWindow("ZeltoCellEditorHost", 700, 500);
    ASSERT_NE(hostWindow, nullptr);
  }
  void TearDown() override { DestroyWindow(hostWindow); }
};

// The initializer registers the environment before main starts the tests; googletest takes
// ownership of the object.
const auto* environment = testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace

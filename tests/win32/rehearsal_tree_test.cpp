// The Rehearsal Figures style and sequence tree on a small window of the
// test's own that plays the tool window (a figure list over a store-backed
// document, a library kept in memory): the library loaded and saved, the
// active style, deletions with their questions answered through the real
// message boxes, drag and drop with mouse messages, keys, renaming, stored
// sequences and the popup's banner.  Win32.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corda_binding.h"
#include "fx_host.h"
#include "store_record_access.h"
#include "test_host_window.h"
#include "vxtools_rehearsaltree.h"
#include "vxtools_shell.h"

const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

// The host's expression chooser, as the shell would serve it: the test's answer.
namespace {
int32_t g_chosenExpression = 0;
int g_selectionRequests = 0;
}  // namespace
int32_t suite::RequestSelectionDialog(int16_t kind) {
  ++g_selectionRequests;
  return kind == 4 ? g_chosenExpression : 0;
}

namespace suite::rehearsal {
namespace {

HWND g_host = nullptr;

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The registry's library values, in memory.
class MemoryStorage : public LibraryStorage {
 public:
  std::map<std::pair<std::string, std::string>, std::vector<uint8_t>> binary;
  std::map<std::pair<std::string, std::string>, std::string> text;
  bool readBinary(const std::string& subkey, const std::string& name, std::vector<uint8_t>* value) override {
    auto it = binary.find({subkey, name});
    if (it == binary.end()) return false;
    *value = it->second;
    return true;
  }
  bool readText(const std::string& subkey, const std::string& name, std::string* value) override {
    auto it = text.find({subkey, name});
    if (it == text.end()) return false;
    *value = it->second;
    return true;
  }
  bool writeBinary(const std::string& subkey, const std::string& name, const std::vector<uint8_t>& value) override {
    binary[{subkey, name}] = value;
    return true;
  }
  bool writeText(const std::string& subkey, const std::string& name, const std::string& value) override {
    text[{subkey, name}] = value;
    return true;
  }
};

// A document of 40 measures whose measure texts are their numbers.
class TestDocument : public RehearsalDocument {
 public:
  testsupport::StoreRecordAccess access;
  hostapi::RecordAccess& records() override { return access; }
  int measureCount() override { return 40; }
  int expressionCount() override { return 0; }
  int staffCount() override { return 2; }
  std::string measureText(int measure) override { return std::to_string(measure); }
  int stringToMeasure(const std::string& text) override { return std::atoi(text.c_str()); }
  std::string fontName(int) override { return "Arial"; }
  int fontNumber(const std::string&) override { return 1; }
  int slotToStaff(int slot) override { return slot; }
  std::string staffName(int) override { return "Staff"; }
  bool staffListName(int, std::string*) override { return false; }
  MeasureSelection selection() override { return {}; }
  bool startEdit(const std::string&) override { return true; }
  void finishEdit() override {}
  void cancelEdit() override {}
};

// The tool window as far as the tree sees it.
class TestWindow : public TBaseForm, public RehearsalWindow {
 public:
  TestWindow() : TBaseForm(g_host, "TRehearsalFigForm", "Rehearsal Figures", ui::Rect{60, 40, 420, 520}), figures(document) {
    StyleMeasureTreeView = Add<ui::TreeView>("StyleMeasureTreeView", ui::Rect{10, 10, 380, 440}, true);
    stylesMenu = menu.Add("Styles");
    measuresMenu = menu.Add("Measures");
    SetMenu(&menu);
    tree = std::make_unique<RehearsalLibraryTree>(*this, StyleMeasureTreeView);
    tree->BuildMenus(&popup, stylesMenu, measuresMenu);
  }
  ~TestWindow() override { SetMenu(nullptr); }

  TBaseForm& Form() override { return *this; }
  RehearsalDocument& Document() override { return document; }
  FigureList& Figures() override { return figures; }
  RowSet SelectedRows() override { return selected; }
  const Style* ActiveStyle() override { return tree->ActiveStyle(); }
  void ReloadFigures(int) override { ++reloads; }
  void ActiveStyleChanged() override {
    ++activeChanges;
    if (!tree->ActiveStyle()) figures.entries().clear();
  }
  void ReportCommandResult(const CommandResult&, const std::string& what) override { reports.push_back(what); }
  GeneralSettings& Settings() override { return settings; }
  PositionPresets& Presets() override { return presets; }

  void AddFigure(int16_t measure, int16_t horizontal, int16_t vertical) {
    RehearsalFigureEntry entry;
    entry.recordMeasure = entry.targetMeasure = measure;
    entry.record.set(AssignmentRecord::horizontal, horizontal);
    entry.record.set(AssignmentRecord::vertical, vertical);
    figures.entries().push_back(entry);
  }

  ui::TreeView* StyleMeasureTreeView;
  ui::MainMenu menu;
  ui::MenuItem* stylesMenu;
  ui::MenuItem* measuresMenu;
  ui::BannerPopupMenu popup{"Styles/Measures"};
  TestDocument document;
  FigureList figures;
  RowSet selected;
  GeneralSettings settings;
  PositionPresets presets{};
  std::unique_ptr<RehearsalLibraryTree> tree;
  int reloads = 0, activeChanges = 0;
  std::vector<std::string> reports;
};

// Message boxes answered through their windows, in order; each is recorded.
struct Box {
  std::string title, text;
};
std::vector<Box> g_boxes;
std::deque<int> g_answers;  // IDYES / IDNO; none left: No
std::string g_styleDialogButton = "CancelBtn";  // what the style dialog is answered with
int g_styleDialogs = 0;
HHOOK g_hook = nullptr;

BOOL CALLBACK clickNamed(HWND child, LPARAM name) {
  const char* own = static_cast<const char*>(GetPropA(child, ui::kNameProperty));
  if (own && std::string(own) == reinterpret_cast<const char*>(name)) {
    PostMessageA(child, BM_CLICK, 0, 0);
    return FALSE;
  }
  return TRUE;
}

LRESULT CALLBACK answerBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    char className[32] = {}, title[200] = {}, text[500] = {};
    GetClassNameA(box, className, sizeof className);
    if (std::string(className) == "#32770") {
      GetWindowTextA(box, title, sizeof title);
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      g_boxes.push_back({title, text});
      int answer = IDNO;
      if (!g_answers.empty()) {
        answer = g_answers.front();
        g_answers.pop_front();
      }
      PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
    } else if (const char* name = static_cast<const char*>(GetPropA(box, ui::kNameProperty))) {
      // The style dialog: its button pressed once it runs its loop.
      if (std::string(name) == "TRehearsalDefDlg") {
        ++g_styleDialogs;
        EnumChildWindows(box, clickNamed, reinterpret_cast<LPARAM>(g_styleDialogButton.c_str()));
      }
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

std::vector<std::string> Children(ui::TreeView* tree, ui::TreeNode node) {
  std::vector<std::string> texts;
  for (ui::TreeNode child = tree->FirstChild(node); child; child = tree->NextSibling(child))
    texts.push_back(tree->Text(child));
  return texts;
}
ui::TreeNode Child(ui::TreeView* tree, ui::TreeNode node, const std::string& text) {
  for (ui::TreeNode child = tree->FirstChild(node); child; child = tree->NextSibling(child))
    if (tree->Text(child) == text) return child;
  return nullptr;
}

POINT LabelMiddle(ui::TreeView* tree, ui::TreeNode node) {
  RECT label = tree->NodeRect(node, true);
  return POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}

// A drag as the mouse makes it (see the class library's tree test).
void DragWithTheMouse(ui::TreeView* tree, ui::TreeNode from, ui::TreeNode onto) {
  HWND window = tree->Handle();
  tree->MakeVisible(from);  // the user opens the folders first
  tree->MakeVisible(onto);
  const POINT start = LabelMiddle(tree, from);
  PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x + 25, start.y + 25));
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
  pump();
  const POINT end = LabelMiddle(tree, onto);
  SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(end.x, end.y));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
  pump();
}

void KeyDown(ui::TreeView* tree, WORD key, bool ctrl) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  SetKeyboardState(state);
  SendMessageA(tree->Handle(), WM_KEYDOWN, key, 1);
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  pump();
}

class RehearsalTreeTest : public testing::Test {
 protected:
  // Texts go through the library's table translation: a stand-in that
  // answers English, bound once for the process as the shell binds it.
  static void SetUpTestSuite() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\English\\cordalib.fxt";
    ASSERT_NE(::LoadLibraryA(file.c_str()), nullptr) << file;
    ASSERT_TRUE(suite::CordaHandshake(2, 14));
  }
  void SetUp() override {
    if (!g_host) g_host = testsupport::CreateTestHostWindow("RehearsalTreeTestHost", 700, 600);
    g_boxes.clear();
    g_answers.clear();
    g_styleDialogButton = "CancelBtn";
    g_styleDialogs = 0;
    g_chosenExpression = 0;
    g_selectionRequests = 0;
    g_hook = SetWindowsHookExA(WH_CBT, answerBoxes, nullptr, GetCurrentThreadId());
    Reopen();
  }
  void TearDown() override {
    window.reset();
    UnhookWindowsHookEx(g_hook);
    pump();
  }
  // The window again over the stored library, as after a plug-in restart.
  void Restart() {
    ASSERT_TRUE(window->tree->Save(storage));
    Reopen();
  }
  // The window (again) over the library as it is stored now.
  void Reopen() {
    window.reset();
    window = std::make_unique<TestWindow>();
    window->Show();
    tree = window->StyleMeasureTreeView;
    window->tree->Load(storage);
    pump();
    styles = tree->Root();
    sequences = tree->NextSibling(styles);
  }
  ui::TreeNode Demo() { return Child(tree, styles, "Demo Styles"); }

  MemoryStorage storage;
  std::unique_ptr<TestWindow> window;
  ui::TreeView* tree = nullptr;
  ui::TreeNode styles = nullptr, sequences = nullptr;
};

TEST_F(RehearsalTreeTest, AnEmptyRegistryGivesTheDemoStylesAPartlyLoadedLibraryIsKept) {
  EXPECT_EQ(tree->Text(styles), "Styles");
  EXPECT_EQ(tree->Text(sequences), "Measure Sequences");
  EXPECT_EQ(tree->StateIndex(styles), 11);
  EXPECT_EQ(tree->StateIndex(sequences), 12);
  ASSERT_NE(Demo(), nullptr);
  EXPECT_EQ(tree->StateIndex(Demo()), 3);
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Arial Bold/Square", "Times/Circle"}));
  EXPECT_EQ(window->tree->ActiveStyle(), nullptr);
  EXPECT_TRUE(Children(tree, sequences).empty());

  // One style of the stored library is broken: the rest loads, no demo
  // styles come in its place, and what loaded is written back as it was.
  Restart();
  // Item numbers run in saving order: "1" is "Arial Bold/Square".
  std::vector<std::pair<std::string, std::string>> styleRecords;
  for (auto& [key, value] : storage.binary)
    if (value.size() == kStyleRecordSize) styleRecords.push_back(key);
  ASSERT_EQ(styleRecords.size(), 2u);
  for (auto& key : styleRecords)
    if (key.second == "1") storage.binary.erase(key);
  Reopen();
  ASSERT_NE(Demo(), nullptr);
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Times/Circle"}));
  Restart();
  EXPECT_EQ(Children(tree, styles), (std::vector<std::string>{"Demo Styles"}));
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Times/Circle"}));
}

TEST_F(RehearsalTreeTest, DoubleClickMakesAStyleActiveAndTheLibraryRemembersIt) {
  ui::TreeNode times = Child(tree, Demo(), "Times/Circle");
  tree->MakeVisible(times);
  POINT at = LabelMiddle(tree, times);
  ClientToScreen(tree->Handle(), &at);
  SetCursorPos(at.x, at.y);
  POINT client = LabelMiddle(tree, times);
  PostMessageA(tree->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  pump();
  ASSERT_NE(window->tree->ActiveStyle(), nullptr);
  EXPECT_EQ(window->tree->ActiveStyleName(), "Times/Circle");
  EXPECT_EQ(window->tree->ActiveStyle()->fontName, "Times New Roman");
  EXPECT_EQ(tree->StateIndex(times), 10);
  EXPECT_EQ(window->activeChanges, 1);

  // Folders do nothing on a double-click; the active style survives a move
  // and a restart.
  at = LabelMiddle(tree, Demo());
  ClientToScreen(tree->Handle(), &at);
  SetCursorPos(at.x, at.y);
  client = LabelMiddle(tree, Demo());
  PostMessageA(tree->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  pump();
  EXPECT_EQ(window->activeChanges, 1);
  tree->SetSelected(times);
  KeyDown(tree, VK_HOME, true);
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Times/Circle", "Arial Bold/Square"}));
  EXPECT_EQ(tree->StateIndex(tree->FirstChild(Demo())), 10);
  EXPECT_EQ(window->tree->ActiveStyleName(), "Times/Circle");
  Restart();
  EXPECT_EQ(window->tree->ActiveStyleName(), "Times/Circle");
  EXPECT_EQ(tree->StateIndex(tree->FirstChild(Demo())), 10);
  EXPECT_EQ(tree->StateIndex(tree->NextSibling(tree->FirstChild(Demo()))), 0);
}

TEST_F(RehearsalTreeTest, DeletingAsksItsQuestionsAndTheActiveStyleGoesWithItsFolder) {
  ui::TreeNode arial = Child(tree, Demo(), "Arial Bold/Square");
  tree->SetSelected(arial);
  window->stylesMenu->Find("Active")->Click();
  ASSERT_EQ(window->tree->ActiveStyleName(), "Arial Bold/Square");
  window->AddFigure(3, 0, 0);

  // The folder question, then the active-style question: No keeps the folder.
  tree->SetSelected(Demo());
  g_answers = {IDYES, IDNO};
  KeyDown(tree, VK_DELETE, false);
  ASSERT_EQ(g_boxes.size(), 2u);
  EXPECT_EQ(g_boxes[0].title, "Folder delete safety question");
  EXPECT_EQ(g_boxes[0].text, "Really delete the style folder with all its styles?");
  EXPECT_EQ(g_boxes[1].title, "Active Style safety question");
  EXPECT_EQ(g_boxes[1].text, "Really delete the currently active style?");
  ASSERT_NE(Demo(), nullptr);
  EXPECT_NE(window->tree->ActiveStyle(), nullptr);

  g_boxes.clear();
  g_answers = {IDYES, IDYES};
  KeyDown(tree, VK_DELETE, false);
  EXPECT_EQ(g_boxes.size(), 2u);
  EXPECT_EQ(Demo(), nullptr);
  EXPECT_EQ(window->tree->ActiveStyle(), nullptr);
  EXPECT_EQ(window->activeChanges, 2);  // made active, then none: the list empties

  // Roots are never deleted, by key or menu.
  g_boxes.clear();
  tree->SetSelected(styles);
  KeyDown(tree, VK_DELETE, false);
  window->stylesMenu->Find("Delete")->Click();
  EXPECT_EQ(tree->Root(), styles);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(RehearsalTreeTest, DraggedNodesGoWhereTheDropRulesSayWithinTheirBranch) {
  // A second folder at the top, and a sequence to drag.
  tree->SetSelected(styles);
  window->stylesMenu->Find("New folder")->Click();
  tree->EndEdit(false);
  window->AddFigure(5, 10, 20);
  tree->SetSelected(sequences);
  window->measuresMenu->Find("Store All Figures")->Click();
  tree->EndEdit(false);
  ASSERT_EQ(Children(tree, styles), (std::vector<std::string>{"Demo Styles", "Style Folder"}));
  ASSERT_EQ(Children(tree, sequences), (std::vector<std::string>{"5"}));
  auto folder = [&] { return Child(tree, styles, "Style Folder"); };

  // A style onto the other branch is refused; onto a folder it goes first.
  DragWithTheMouse(tree, Child(tree, Demo(), "Times/Circle"), sequences);
  EXPECT_EQ(Children(tree, sequences), (std::vector<std::string>{"5"}));
  DragWithTheMouse(tree, Child(tree, Demo(), "Times/Circle"), folder());
  EXPECT_EQ(Children(tree, folder()), (std::vector<std::string>{"Times/Circle"}));
  // A folder onto the root goes first; onto a style inside a folder, next to
  // that folder.
  DragWithTheMouse(tree, folder(), styles);
  EXPECT_EQ(Children(tree, styles), (std::vector<std::string>{"Style Folder", "Demo Styles"}));
  DragWithTheMouse(tree, folder(), Child(tree, Demo(), "Arial Bold/Square"));
  EXPECT_EQ(Children(tree, styles), (std::vector<std::string>{"Demo Styles", "Style Folder"}));
  // A style onto a style goes right after it; a root never moves.
  tree->Expand(folder(), true);
  DragWithTheMouse(tree, Child(tree, Demo(), "Arial Bold/Square"), Child(tree, folder(), "Times/Circle"));
  EXPECT_EQ(Children(tree, folder()),
            (std::vector<std::string>{"Times/Circle", "Arial Bold/Square"}));
  DragWithTheMouse(tree, sequences, styles);
  EXPECT_EQ(tree->Root(), styles);
  EXPECT_EQ(tree->NextSibling(styles), sequences);
}

TEST_F(RehearsalTreeTest, KeysMoveAndRenamingIsTrimmedNeverEmptyNeverARoot) {
  ui::TreeNode arial = Child(tree, Demo(), "Arial Bold/Square");
  tree->SetSelected(arial);
  KeyDown(tree, VK_DOWN, true);
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Times/Circle", "Arial Bold/Square"}));
  KeyDown(tree, VK_UP, true);
  EXPECT_EQ(Children(tree, Demo()), (std::vector<std::string>{"Arial Bold/Square", "Times/Circle"}));

  auto rename = [&](ui::TreeNode node, const char* text) {
    tree->EditText(node);
    HWND editor = reinterpret_cast<HWND>(SendMessageA(tree->Handle(), TVM_GETEDITCONTROL, 0, 0));
    if (!editor) return false;
    SetWindowTextA(editor, text);
    EXPECT_TRUE(window->tree->IsEditingName());
    tree->EndEdit(false);
    return true;
  };
  ASSERT_TRUE(rename(Demo(), "  Mine  "));
  ui::TreeNode mine = Child(tree, styles, "Mine");
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(rename(mine, "   "));
  EXPECT_EQ(tree->Text(mine), "Mine");
  EXPECT_FALSE(rename(styles, "Other"));
  EXPECT_EQ(tree->Text(styles), "Styles");

  // While a name is edited, the keys stay with the editor.
  tree->SetSelected(tree->FirstChild(mine));
  tree->EditText(tree->FirstChild(mine));
  SendMessageA(tree->Handle(), WM_KEYDOWN, VK_DELETE, 1);
  tree->EndEdit(true);
  EXPECT_EQ(Children(tree, mine).size(), 2u);
}

TEST_F(RehearsalTreeTest, StoredSequencesTakeTheFiguresOnceAndAreNamedByTheirMeasures) {
  for (int16_t measure : {1, 5, 5, 9, 13, 17, 21, 25, 29, 33, 37}) window->AddFigure(measure, measure, -measure);
  window->selected = {1, 2, 3};
  tree->SetSelected(sequences);
  window->measuresMenu->Find("Store Selected Figures")->Click();
  EXPECT_TRUE(tree->IsEditing());  // the new sequence is put into name editing
  tree->EndEdit(false);
  window->measuresMenu->Find("Store All Figures")->Click();
  tree->EndEdit(false);
  EXPECT_EQ(Children(tree, sequences), (std::vector<std::string>{"5 9", "1 5 9 13 17 21 25 29 3..."}));

  Restart();
  EXPECT_EQ(Children(tree, sequences), (std::vector<std::string>{"5 9", "1 5 9 13 17 21 25 29 3..."}));
}

TEST_F(RehearsalTreeTest, ConvertFiguresSaysWhatItWillConvertFirst) {
  window->AddFigure(2, 0, 0);
  window->AddFigure(7, 0, 0);
  tree->SetSelected(Child(tree, Demo(), "Times/Circle"));
  window->selected = {1};
  window->stylesMenu->Find("Convert Figures")->Click();
  window->selected.clear();
  window->stylesMenu->Find("Convert Figures")->Click();
  ASSERT_EQ(g_boxes.size(), 2u);  // both answered No: nothing converted, nothing reloaded
  EXPECT_EQ(g_boxes[0].title, "Change style?");
  EXPECT_EQ(g_boxes[0].text, "Convert all selected figures to this style?");
  EXPECT_EQ(g_boxes[1].text, "Convert all figures to this style?");
  EXPECT_EQ(window->reloads, 0);
}

TEST_F(RehearsalTreeTest, CloneBuildsAStyleFromTheChosenExpressionAfterTheStyleDialog) {
  // Expression 1: font 1 ("Arial" here) 16 bold, "b", no enclosure.
  std::vector<uint8_t> definition = {0x01, 0x10, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xC0, 'b', 0};
  window->document.access.put(kDefinitionTag, 1, 0, definition);
  ui::TreeNode folder = Demo();
  tree->SetSelected(Child(tree, folder, "Arial Bold/Square"));

  window->stylesMenu->Find("Clone...")->Click();  // the chooser cancelled: nothing asked further
  EXPECT_EQ(g_selectionRequests, 1);
  EXPECT_EQ(g_styleDialogs, 0);
  g_chosenExpression = 1;
  window->stylesMenu->Find("Clone...")->Click();  // the style dialog cancelled: nothing kept
  EXPECT_EQ(g_styleDialogs, 1);
  EXPECT_EQ(Children(tree, folder).size(), 2u);

  g_styleDialogButton = "OKBtn";
  window->stylesMenu->Find("Clone...")->Click();
  tree->EndEdit(false);
  EXPECT_EQ(Children(tree, folder), (std::vector<std::string>{"Arial Bold/Square", "Times/Circle", "Cloned Style"}));
  tree->SetSelected(Child(tree, folder, "Cloned Style"));
  window->stylesMenu->Find("Active")->Click();
  // The first numbering that reads "b" (capitals and small letters), then J left out.
  const Style* cloned = window->tree->ActiveStyle();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->numberingStyle, 0);
  EXPECT_EQ(cloned->excludeJ, 1);
  EXPECT_EQ(cloned->bold, 1);
  EXPECT_EQ(cloned->useEnclosure, 0);
}

TEST_F(RehearsalTreeTest, PopupBannerAndItemsFollowTheNodeUnderTheClick) {
  struct Case {
    ui::TreeNode node;
    const char* banner;
    bool styleItems, sequenceItems;
  };
  const Case cases[] = {{Demo(), "Styles", true, false},
                        {sequences, "Measure Sequences", false, true},
                        {nullptr, "Styles/Measures", true, true}};
  for (const Case& c : cases) {
    POINT at = c.node ? LabelMiddle(tree, c.node) : POINT{20, 400};
    ClientToScreen(tree->Handle(), &at);
    window->popup.PopupPoint = at;
    window->popup.OnPopup();
    EXPECT_EQ(window->popup.Banner(), c.banner);
    EXPECT_EQ(window->popup.Find("Properties...")->Visible(), c.styleItems) << c.banner;
    EXPECT_EQ(window->popup.Find("Apply Sequence")->Visible(), c.sequenceItems) << c.banner;
    EXPECT_EQ(window->popup.Find("Delete")->Enabled(), c.node == Demo()) << c.banner;
  }
}

}  // namespace
}  // namespace suite::rehearsal

// The class library on real windows: a form with every control kind, owned by a
// window of the test's own as the host window, driven through real messages
// (clicks, keys through the queue, list/tree/tab messages and their WM_NOTIFY
// paths, modal loops ended by posted keys or timers).  Win32.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_host_window.h"
#include "ui_test_input.h"
#include "ui.h"

namespace {

// These tests build a form holding the library's controls and check what setters, clicks, keys,
// drags, menus, hints and modal dialogs do to state and events. The fixture makes the form anew
// for each test and connects its handlers to an event log that is emptied once the form is shown,
// so a test counts only what it caused itself. Input is sent straight to a window or posted and
// pumped. Where a call blocks in its own message loop, a one-shot timer has to be armed beforehand
// to act inside that loop. The global environment starts the library and makes the window that
// owns the forms.
HWND hostWindow = nullptr;

// Runs what is queued, handing keys to the form first as the suite's keyboard hook does.
void pump() { testsupport::PumpUiMessages(); }

void postKey(HWND window, WORD key) { testsupport::PostKeyPress(window, key); }

// Changes the key table of this thread, where the high bit 0x80 means "down"; no key message is
// sent. The state stays until it is set back, so a test that presses Ctrl has to release it, and
// TearDown does so once more in case a test ended early.
void setKeyDown(int key, bool down) {
  BYTE state[256];
  GetKeyboardState(state);
  state[key] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

// Takes client coordinates. Both messages are sent, not posted, so the control has handled the
// whole click when this returns. The release carries no button flag because the button is no
// longer held by then.
void clickAt(HWND window, int x, int y, bool right = false) {
  SendMessageA(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Data that counts how many of its kind are alive: owned data must be freed.
struct Counted : ui::ItemData {
  // Goes up in the constructor and down in the destructor, so a leak leaves it too high and a
  // double release too low. SetUp sets it back to 0 for each test.
  static int alive;
  int value;
  explicit Counted(int v) : value(v) { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;

// Counts of fired events by name.
struct EventLog {
  std::map<std::string, int> counts;
  // The returned function keeps a pointer to this log, so the log must stay where it is and
  // outlive every control that holds the function.
  std::function<void()> counter(const std::string& name) {
    return [this, name] { ++counts[name]; };
  }
  // Asking for an event that never fired adds an entry with 0, so a test can expect 0 without
  // looking the name up first.
  int operator[](const std::string& name) { return counts[name]; }
};

// A tool window with every control kind, under the names a tool would give them.
class ToolForm : public ui::Form {
 public:
  // Controls are made first, then given their values, and the counters are connected last. The
  // rectangles of the radio buttons and of PageEdit are relative to their own parents, the group
  // box and the tab sheet.
  explicit ToolForm(EventLog& log) : ui::Form(hostWindow, "ToolForm", "Tool", ui::Rect{40, 40, 760, 560}) {
    OKBtn = Add<ui::Button>("OKBtn", ui::Rect{600, 490, 70, 24}, "&OK");
    CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{680, 490, 70, 24}, "Cancel");
    UseCheck = Add<ui::CheckBox>("UseCheck", ui::Rect{10, 10, 120, 20}, "&Use it");
    Group = Add<ui::GroupBox>("Group", ui::Rect{10, 35, 160, 80}, "Where");
    AboveRadio = Group->Add<ui::RadioButton>("AboveRadio", ui::Rect{10, 20, 100, 20}, "&Above");
    BelowRadio = Group->Add<ui::RadioButton>("BelowRadio", ui::Rect{10, 45, 100, 20}, "Below");
    ModeGroup = Add<ui::RadioGroup>("ModeGroup", ui::Rect{10, 120, 160, 90}, "Mode",
                                    std::vector<std::string>{"One", "Two", "Three"});
    TitleLabel = Add<ui::StaticText>("TitleLabel", ui::Rect{180, 10, 150, 20}, "Title");
    SizeEdit = Add<ui::Edit>("SizeEdit", ui::Rect{180, 35, 60, 22}, "12");
    SizeUpDown = Add<ui::UpDown>("SizeUpDown", ui::Rect{240, 35, 16, 22}, 1, 99);
    StepEdit = Add<ui::Edit>("StepEdit", ui::Rect{270, 35, 60, 22}, "10");
    // Top 30 and height 30 differ from the 35 and 22 of StepEdit, so the later check that
    // detaching lines the two up cannot pass by accident.
    StepUpDown = Add<ui::UpDown>("StepUpDown", ui::Rect{330, 30, 16, 30}, 0, 100);
    NotesMemo = Add<ui::Memo>("NotesMemo", ui::Rect{180, 65, 150, 60});
    KindCombo = Add<ui::ComboBox>("KindCombo", ui::Rect{180, 130, 150, 120});
    SearchCombo = Add<ui::ComboBox>("SearchCombo", ui::Rect{180, 160, 150, 120}, ui::ComboStyle::DropDown);
    KeyList = Add<ui::ListBox>("KeyList", ui::Rect{180, 190, 150, 60});
    TempoList = Add<ui::ListView>("TempoList", ui::Rect{340, 10, 400, 200}, true, true, true);
    StyleTree = Add<ui::TreeView>("StyleTree", ui::Rect{10, 260, 250, 220}, true);
    Pages = Add<ui::PageControl>("Pages", ui::Rect{270, 260, 470, 220});
    GeneralPage = Pages->AddPage("GeneralPage", "&General");
    LayoutPage = Pages->AddPage("LayoutPage", "&Layout");
    FontsPage = Pages->AddPage("FontsPage", "&Fonts");
    PageEdit = LayoutPage->Add<ui::Edit>("PageEdit", ui::Rect{10, 10, 100, 22});

    SizeUpDown->SetAssociate(SizeEdit);
    SizeUpDown->SetPosition(12);
    SizeUpDown->Increment = 1;
    SizeUpDown->CtrlIncrement = 10;
    StepUpDown->SetAssociate(StepEdit);
    // Detach follows SetAssociate because the up-down keeps the edit it was associated with as its
    // detached edit. From then on it reports steps and no longer writes the edit's text.
    StepUpDown->Detach();
    StepUpDown->Increment = 2;
    StepUpDown->CtrlIncrement = 20;
    KindCombo->AddItem("Plain", 1);
    KindCombo->AddItem("Bold", 2);
    KindCombo->AddItem("Italic", 3);
    SearchCombo->AddItem("tempo");
    KeyList->AddItem("F1", 11);
    KeyList->AddItem("F2", 12);
    OKBtn->SetDefault(true);
    CancelBtn->Cancel = true;

    // Connected after the setters above, which therefore find no handler and count nothing.
    OKBtn->OnClick = log.counter("OKBtn.OnClick");
    CancelBtn->OnClick = log.counter("CancelBtn.OnClick");
    UseCheck->OnClick = log.counter("UseCheck.OnClick");
    AboveRadio->OnClick = log.counter("AboveRadio.OnClick");
    BelowRadio->OnClick = log.counter("BelowRadio.OnClick");
    ModeGroup->OnClick = log.counter("ModeGroup.OnClick");
    SizeEdit->OnChange = log.counter("SizeEdit.OnChange");
    NotesMemo->OnChange = log.counter("NotesMemo.OnChange");
    KindCombo->OnChange = log.counter("KindCombo.OnChange");
    KindCombo->OnSelect = log.counter("KindCombo.OnSelect");
    SearchCombo->OnChange = log.counter("SearchCombo.OnChange");
    KeyList->OnClick = log.counter("KeyList.OnClick");
    Pages->OnChange = log.counter("Pages.OnChange");
    TempoList->OnSelectItem = [&log](int, bool) { ++log.counts["TempoList.OnSelectItem"]; };
    TempoList->OnItemChecked = [&log](int) { ++log.counts["TempoList.OnItemChecked"]; };
    TempoList->OnDeletion = [&log](int, ui::ItemData*) { ++log.counts["TempoList.OnDeletion"]; };
    // Stores the column and not a count: 100 is added so that a click on column 0 gives 100 and
    // differs from the 0 of no click. Column 1 gives 101.
    TempoList->OnColumnClick = [&log](int column) { log.counts["TempoList.OnColumnClick"] = column + 100; };
    StyleTree->OnChange = [&log](ui::TreeNode) { ++log.counts["StyleTree.OnChange"]; };
    StyleTree->OnDeletion = [&log](ui::TreeNode, ui::ItemData*) { ++log.counts["StyleTree.OnDeletion"]; };
  }

  ui::Button* OKBtn;
  ui::Button* CancelBtn;
  ui::CheckBox* UseCheck;
  ui::GroupBox* Group;
  ui::RadioButton* AboveRadio;
  ui::RadioButton* BelowRadio;
  ui::RadioGroup* ModeGroup;
  ui::StaticText* TitleLabel;
  ui::Edit* SizeEdit;
  ui::UpDown* SizeUpDown;
  ui::Edit* StepEdit;
  ui::UpDown* StepUpDown;
  ui::Memo* NotesMemo;
  ui::ComboBox* KindCombo;
  ui::ComboBox* SearchCombo;
  ui::ListBox* KeyList;
  ui::ListView* TempoList;
  ui::TreeView* StyleTree;
  ui::PageControl* Pages;
  ui::TabSheet* GeneralPage;
  ui::TabSheet* LayoutPage;
  ui::TabSheet* FontsPage;
  ui::Edit* PageEdit;
};

class UiTest : public testing::Test {
 protected:
  // The pump lets the messages caused by creating and showing the form run out before the counts
  // are cleared, so that none of them is charged to the test.
  void SetUp() override {
    Counted::alive = 0;
    form = std::make_unique<ToolForm>(log);
    form->Show();
    pump();
    log.counts.clear();
  }
  // The form goes first, while the log its handlers write to still exists. The application's
  // callbacks are static and would otherwise carry lambdas that refer to a finished test's
  // variables into the next test.
  void TearDown() override {
    form.reset();
    ui::Application::OnShowHint = nullptr;
    ui::Application::OnException = nullptr;
    setKeyDown(VK_CONTROL, false);
  }
  // Declared before the form, so it is also destroyed after it.
  EventLog log;
  std::unique_ptr<ToolForm> form;
};

// Windows without the name property are passed over, and returning TRUE keeps the enumeration
// going. The LPARAM carries the address of the caller's map; if two windows had the same name, the
// later one would replace the earlier.
BOOL CALLBACK collectName(HWND window, LPARAM names) {
  if (auto* name = static_cast<const char*>(GetPropA(window, ui::kNameProperty))) {
    (*reinterpret_cast<std::map<std::string, HWND>*>(names))[name] = window;
  }
  return TRUE;
}

// Automation finds controls by walking child windows and reading the name property.
TEST_F(UiTest, EveryControlCarriesItsMemberNameOnItsWindow) {
  std::map<std::string, HWND> found;
  // EnumChildWindows also visits the children of children, which is how the controls inside the
  // group box and on the tab sheets are found.
  EnumChildWindows(form->Handle(), &collectName, reinterpret_cast<LPARAM>(&found));
  for (const char* name : {"OKBtn", "UseCheck", "AboveRadio", "ModeGroup", "ModeGroupItem2", "TitleLabel", "SizeEdit",
                           "SizeUpDown", "NotesMemo", "KindCombo", "SearchCombo", "KeyList", "TempoList", "StyleTree",
                           "Pages", "LayoutPage", "PageEdit"}) {
    ASSERT_TRUE(found.count(name)) << name;
    // Both ways to a control must agree: from the window handle, and by its name from the form.
    EXPECT_EQ(ui::Control::FromHandle(found[name]), form->FindChild(name)) << name;
  }
  // The form is not among its own child windows, so its name is read directly.
  EXPECT_STREQ(static_cast<const char*>(GetPropA(form->Handle(), ui::kNameProperty)), "ToolForm");
  EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), hostWindow);
}

// Which setters fire which events: one table, each row run on a fresh form.
TEST_F(UiTest, SettersFireExactlyTheEventsOfTheConventions) {
  struct Case {
    const char* what;
    std::function<void(ToolForm&)> act;
    std::map<std::string, int> expected;  // every other event: 0
  };
  // The convention in short: check boxes, radio buttons, radio groups, edits and memos report a
  // value set by code; combo boxes, list boxes and the page control stay silent. Setting the value
  // already held reports nothing, and an up-down shows itself only through the change of its edit.
  const std::vector<Case> cases = {
      {"check box set", [](ToolForm& f) { f.UseCheck->SetChecked(true); }, {{"UseCheck.OnClick", 1}}},
      {"check box set unchanged", [](ToolForm& f) { f.UseCheck->SetChecked(false); }, {}},
      {"radio set", [](ToolForm& f) { f.BelowRadio->SetChecked(true); }, {{"BelowRadio.OnClick", 1}}},
      {"radio group index", [](ToolForm& f) { f.ModeGroup->SetItemIndex(2); }, {{"ModeGroup.OnClick", 1}}},
      {"edit text", [](ToolForm& f) { f.SizeEdit->SetText("14"); }, {{"SizeEdit.OnChange", 1}}},
      {"memo lines", [](ToolForm& f) { f.NotesMemo->SetLines({"a", "b"}); }, {{"NotesMemo.OnChange", 1}}},
      {"up-down position (the edit changes)", [](ToolForm& f) { f.SizeUpDown->SetPosition(20); },
       {{"SizeEdit.OnChange", 1}}},
      {"combo index", [](ToolForm& f) { f.KindCombo->SetItemIndex(1); }, {}},
      {"combo text", [](ToolForm& f) { f.SearchCombo->SetText("x"); }, {}},
      {"list box index", [](ToolForm& f) { f.KeyList->SetItemIndex(1); }, {}},
      {"active page", [](ToolForm& f) { f.Pages->SetActivePage(f.FontsPage); }, {}},
      {"button click", [](ToolForm& f) { f.OKBtn->Click(); }, {{"OKBtn.OnClick", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventLog caseLog;
    // The log is declared first so that it outlives the form that writes to it. Pumping and
    // clearing afterwards drops whatever the construction caused.
    ToolForm caseForm(caseLog);
    pump();
    caseLog.counts.clear();
    c.act(caseForm);
    pump();
    // This loop catches events that should not have fired or fired too often. An event that never
    // fired may have no entry here, so the loop after it goes through the expected ones.
    for (const auto& [event, count] : caseLog.counts) {
      auto expected = c.expected.find(event);
      EXPECT_EQ(count, expected == c.expected.end() ? 0 : expected->second) << event;
    }
    for (const auto& [event, count] : c.expected) EXPECT_EQ(caseLog[event], count) << event;
  }
}

TEST_F(UiTest, ClicksAndTypingReachTheControlsEvents) {
  SendMessageA(form->UseCheck->Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(form->UseCheck->Checked());
  // Below is checked, then Above. Above's check clears Below without a second click event for
  // Below, which is why each of them is counted once.
  SendMessageA(form->BelowRadio->Handle(), BM_CLICK, 0, 0);
  SendMessageA(form->AboveRadio->Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(form->AboveRadio->Checked());
  EXPECT_FALSE(form->BelowRadio->Checked());
  SendMessageA(form->ModeGroup->Button(1)->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form->ModeGroup->ItemIndex(), 1);
  // A drop-down list moves its selection with the arrow keys: OnSelect and OnChange once each.
  form->KindCombo->SetFocus();
  postKey(form->KindCombo->Handle(), VK_DOWN);
  // The editable combo box reports typing into its edit.
  HWND comboEdit = GetWindow(form->SearchCombo->Handle(), GW_CHILD);
  // Characters are posted to the inner edit of the combo box and to SizeEdit, and one pump
  // delivers both.
  PostMessageA(comboEdit, WM_CHAR, 'q', 1);
  PostMessageA(form->SizeEdit->Handle(), WM_CHAR, '5', 1);
  pump();
  // 20 pixels down falls on the second entry, "F2", whose number is 12.
  SendMessageA(form->KeyList->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 20));
  SendMessageA(form->KeyList->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 20));
  EXPECT_EQ(log["UseCheck.OnClick"], 1);
  EXPECT_EQ(log["BelowRadio.OnClick"], 1);
  EXPECT_EQ(log["AboveRadio.OnClick"], 1);
  EXPECT_EQ(log["ModeGroup.OnClick"], 1);
  // Nothing was selected before, so one press of Down selects the first entry, index 0.
  EXPECT_EQ(form->KindCombo->ItemIndex(), 0);
  EXPECT_EQ(log["KindCombo.OnSelect"], 1);
  EXPECT_EQ(log["KindCombo.OnChange"], 1);
  EXPECT_EQ(log["SearchCombo.OnChange"], 1);
  EXPECT_EQ(log["SizeEdit.OnChange"], 1);
  EXPECT_EQ(form->KeyList->ItemIndex(), 1);
  EXPECT_EQ(form->KeyList->Object(1), 12);
  EXPECT_EQ(log["KeyList.OnClick"], 1);
}

TEST_F(UiTest, NumericEditShowsInvalidValuesInRedAndKeepsItsMaximumLength) {
  ui::Edit* edit = form->SizeEdit;
  // Accepts 1 to 96 with at most one decimal: "12.5" passes, "1.25" has one digit too many, "97"
  // and "0" are out of range, and an empty text is not a number.
  edit->SetNumeric(1, 96, 1);
  edit->SetMaxLength(4);
  HDC dc = CreateCompatibleDC(nullptr);
  // Asks the form for the edit's colours with the message an edit sends its parent when it paints.
  // The odd colour RGB(1, 2, 3) is put in first, so that a red left from the previous case cannot
  // be mistaken for an answer.
  auto textColor = [&] {
    SetTextColor(dc, RGB(1, 2, 3));
    SendMessageA(form->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit->Handle()));
    return GetTextColor(dc);
  };
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case& c : {Case{"12", true}, Case{"12.5", true}, Case{"97", false}, Case{"0", false},
                        Case{"1.25", false}, Case{"abc", false}, Case{"", false}}) {
    edit->SetText(c.text);
    EXPECT_EQ(edit->Valid(), c.valid) << c.text;
    // Red and invalid must go together in both directions: a valid value shown in red fails as
    // well.
    EXPECT_EQ(textColor() == ui::clRed, !c.valid) << c.text;
  }
  DeleteDC(dc);
  edit->SetText("");
  // Six characters are typed into the emptied edit; the limit of 4 lets "1234" in and drops "56".
  for (char ch : std::string("123456")) PostMessageA(edit->Handle(), WM_CHAR, static_cast<WPARAM>(ch), 1);
  pump();
  EXPECT_EQ(edit->Text(), "1234");
}

TEST_F(UiTest, StaticTextKeepsItsOwnFontStyleAndColours) {
  ui::Font bold = form->TitleLabel->GetFont();
  // Starts from the font the label has now, so only style and colour differ from it.
  bold.style = ui::fsBold | ui::fsItalic;
  bold.color = RGB(0, 0, 160);
  form->TitleLabel->SetFont(bold);
  form->TitleLabel->SetColor(RGB(255, 255, 200));
  LOGFONTA logFont{};
  // The font is read back from the window itself, which shows that the style reached the control
  // and not just the object that describes it.
  auto font = reinterpret_cast<HFONT>(SendMessageA(form->TitleLabel->Handle(), WM_GETFONT, 0, 0));
  ASSERT_TRUE(GetObjectA(font, sizeof logFont, &logFont));
  EXPECT_GE(logFont.lfWeight, FW_BOLD);
  EXPECT_TRUE(logFont.lfItalic);
  HDC dc = CreateCompatibleDC(nullptr);
  // The parent answers this message with the background brush and sets text and background colour
  // in the device context; all three are checked.
  auto brush = SendMessageA(form->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(form->TitleLabel->Handle()));
  EXPECT_NE(brush, 0);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 160));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 200));
  // The other controls kept the form's font.
  EXPECT_NE(SendMessageA(form->UseCheck->Handle(), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
  DeleteDC(dc);
}

// Clicks on the up arrow (upper half) of the up-down, with and without Ctrl.
TEST_F(UiTest, UpDownStepsItsEditOrReportsTheStepWhenDetached) {
  // Each entry holds the button and the size of the step. The step is positive for both
  // directions; the button tells which way it goes.
  std::vector<std::pair<ui::UpDownButton, int>> clicks;
  form->SizeUpDown->OnClick = [&](ui::UpDownButton button, int step) { clicks.emplace_back(button, step); };
  form->StepUpDown->OnClick = [&](ui::UpDownButton button, int step) { clicks.emplace_back(button, step); };
  RECT rect;
  GetClientRect(form->SizeUpDown->Handle(), &rect);
  // A plain click on the upper half adds the increment 1 to 12 and gives 13.
  clickAt(form->SizeUpDown->Handle(), rect.right / 2, 2);
  EXPECT_EQ(form->SizeUpDown->Position(), 13);
  EXPECT_EQ(form->SizeEdit->Text(), "13");
  setKeyDown(VK_CONTROL, true);
  // With Ctrl held the lower half takes off the Ctrl increment: 13 - 10 = 3. Together with the
  // first click that makes two changes of the edit.
  clickAt(form->SizeUpDown->Handle(), rect.right / 2, rect.bottom - 2);
  setKeyDown(VK_CONTROL, false);
  EXPECT_EQ(form->SizeUpDown->Position(), 3);
  EXPECT_EQ(log["SizeEdit.OnChange"], 2);

  // Detached: aligned with its edit, position unchanged, the step reported.
  EXPECT_EQ(form->StepUpDown->DetachedEdit(), form->StepEdit);
  EXPECT_EQ(form->StepUpDown->Bounds().top, form->StepEdit->Bounds().top);
  EXPECT_EQ(form->StepUpDown->Bounds().height, form->StepEdit->Bounds().height);
  // The detached up-down's own position must not move, however often it is clicked, and neither
  // must the edit's text.
  int before = form->StepUpDown->Position();
  GetClientRect(form->StepUpDown->Handle(), &rect);
  setKeyDown(VK_CONTROL, true);
  clickAt(form->StepUpDown->Handle(), rect.right / 2, 2);
  setKeyDown(VK_CONTROL, false);
  clickAt(form->StepUpDown->Handle(), rect.right / 2, rect.bottom - 2);
  EXPECT_EQ(form->StepUpDown->Position(), before);
  EXPECT_EQ(form->StepEdit->Text(), "10");
  using B = ui::UpDownButton;
  // In order: 12 to 13 by 1, 13 to 3 by 10 with Ctrl, then the detached up-down's 20 with Ctrl and
  // its plain 2.
  EXPECT_EQ(clicks, (std::vector<std::pair<B, int>>{{B::Up, 1}, {B::Down, 10}, {B::Up, 20}, {B::Down, 2}}));
}

// What a timer saw inside a modal loop, and what it does next.
struct ModalProbe {
  // There is room for one step only: a second call of After before the first has fired replaces
  // it.
  static std::function<void()> step;
  // A timer set with SetTimer repeats, so it is stopped before the step runs; a step that lasts
  // longer than the interval would otherwise be entered again.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (step) step();
  }
  // Without a window the system chooses the timer's id, which Tick receives and uses to stop it.
  // The callback is run by whichever loop on this thread dispatches the timer message, and that is
  // how it gets into a modal loop. Call it before the call that blocks.
  static void After(UINT ms, std::function<void()> next) {
    step = std::move(next);
    SetTimer(nullptr, 0, ms, &ModalProbe::Tick);
  }
};
std::function<void()> ModalProbe::step;

// Row i holds measure i + 1, tempo 120 - 10 * i and data with the value i, so the rows carry the
// tempos 120, 110, 100 and 90. After sorting, the data's value tells where a row stood at first.
void fillTempoList(ui::ListView* list) {
  list->AddColumn("Measure", 60);
  list->AddColumn("Tempo", 60, ui::Alignment::Right);
  list->AddColumn("Text", 120);
  const char* texts[] = {"Allegro", "adagio", "Presto", "largo"};
  for (int i = 0; i < 4; ++i) {
    list->AddItem(std::to_string(i + 1), {std::to_string(120 - i * 10), texts[i]}, std::make_unique<Counted>(i));
  }
}

TEST_F(UiTest, ListViewColumnsHeaderAndSorting) {
  ui::ListView* list = form->TempoList;
  fillTempoList(list);
  list->SetColumnWidths({50, 70, 90});
  EXPECT_EQ(list->ColumnWidths(), (std::vector<int>{50, 70, 90}));
  ui::ImageList images;
  // Three images, so that the index 2 given to column 1 below exists.
  for (int i = 0; i < 3; ++i) images.AddDrawn([](HDC dc, const RECT& area) { FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT)); });
  EXPECT_EQ(images.Count(), 3);
  list->SetHeaderImages(&images);
  list->SetColumnImage(1, 2);
  list->SetSortIndicator(2, ui::SortDirection::Descending);
  HWND header = reinterpret_cast<HWND>(SendMessageA(list->Handle(), LVM_GETHEADER, 0, 0));
  // Reads format and image from the header control itself, because the header is what draws the
  // arrow and the picture.
  auto headerItem = [&](int column) {
    HDITEMA item{};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    return item;
  };
  EXPECT_TRUE(headerItem(1).fmt & HDF_IMAGE);
  EXPECT_EQ(headerItem(1).iImage, 2);
  EXPECT_TRUE(headerItem(2).fmt & HDF_SORTDOWN);
  // Only one column carries the arrow: setting it on column 0 takes it off column 2.
  list->SetSortIndicator(0, ui::SortDirection::Ascending);
  EXPECT_FALSE(headerItem(2).fmt & (HDF_SORTDOWN | HDF_SORTUP));
  EXPECT_TRUE(headerItem(0).fmt & HDF_SORTUP);

  // A click on the second column's header.
  RECT column{};
  SendMessageA(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&column));
  clickAt(header, (column.left + column.right) / 2, (column.top + column.bottom) / 2);
  // Column 1 plus the 100 that the form's handler adds.
  EXPECT_EQ(log["TempoList.OnColumnClick"], 101);

  list->SortByColumn(2, true);  // case-insensitive: adagio, Allegro, largo, Presto
  std::vector<std::string> order;
  for (int i = 0; i < list->Count(); ++i) order.push_back(list->ItemText(i, 2));
  EXPECT_EQ(order, (std::vector<std::string>{"adagio", "Allegro", "largo", "Presto"}));
  // "adagio" was added as the second row, so its data has the value 1.
  EXPECT_EQ(list->DataAs<Counted>(0)->value, 1);  // the data follows its row
  list->SortByColumn(1, false);  // texts: 120 > 110 > 100 > 90 as text: 90 first
  EXPECT_EQ(list->ItemText(0, 1), "90");
  // Sorting by the data's value brings back the order in which the rows were added: "Allegro"
  // first, "largo" last.
  list->CustomSort([](const ui::ItemData* a, const ui::ItemData* b) {
    return static_cast<const Counted*>(a)->value - static_cast<const Counted*>(b)->value;
  });
  EXPECT_EQ(list->ItemText(0, 2), "Allegro");
  EXPECT_EQ(list->ItemText(3, 2), "largo");
}

TEST_F(UiTest, ListViewSelectionChecksHitTestsAndOwnedData) {
  ui::ListView* list = form->TempoList;
  fillTempoList(list);
  EXPECT_EQ(Counted::alive, 4);
  auto styles = SendMessageA(list->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  EXPECT_TRUE(styles & LVS_EX_FULLROWSELECT);
  EXPECT_FALSE(GetWindowLongPtrA(list->Handle(), GWL_STYLE) & LVS_SINGLESEL);

  list->SelectAll();
  EXPECT_EQ(list->SelCount(), 4);
  // With all four rows selected and row 1 taken out, the selection is 0, 2, 3; inverted, it is row
  // 1 alone.
  list->SetSelected(1, false);
  list->InvertSelection();
  EXPECT_EQ(list->SelectedIndexes(), std::vector<int>{1});
  list->SelectNone();
  EXPECT_EQ(list->SelCount(), 0);
  EXPECT_GE(log["TempoList.OnSelectItem"], 4);
  log.counts.clear();
  // Between BeginUpdate and EndUpdate neither selecting nor checking is reported, and nothing is
  // made up for at the end.
  list->BeginUpdate();
  list->SelectAll();
  list->SetChecked(0, true);
  list->EndUpdate();
  EXPECT_EQ(log["TempoList.OnSelectItem"], 0);
  EXPECT_EQ(log["TempoList.OnItemChecked"], 0);
  list->SetChecked(2, true);
  EXPECT_TRUE(list->Checked(2));
  EXPECT_EQ(log["TempoList.OnItemChecked"], 1);

  // Sub-item hit test in the middle of row 2, column 2 (client coordinates).
  RECT cell = list->SubItemRect(2, 2);
  ui::ListHit hit = list->SubItemAt((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  EXPECT_EQ(hit.item, 2);
  EXPECT_EQ(hit.subItem, 2);
  EXPECT_EQ(list->ItemAt(5, (cell.top + cell.bottom) / 2), 2);
  RECT client;
  GetClientRect(list->Handle(), &client);
  // Four rows leave the bottom of the 200 pixel high list empty, so a point there belongs to no
  // item.
  EXPECT_EQ(list->SubItemAt(5, client.bottom - 3).item, -1);

  // Owned data: freed when its item goes, after OnDeletion, and with the window.
  ui::ItemData* second = list->Data(1);
  // Takes the place of the form's counting handler. The count is still 4 inside it: the data may
  // be used during OnDeletion and is freed only afterwards.
  list->OnDeletion = [&](int index, ui::ItemData* data) {
    EXPECT_EQ(index, 1);
    EXPECT_EQ(data, second);
    EXPECT_EQ(Counted::alive, 4);
  };
  list->DeleteItem(1);
  EXPECT_EQ(Counted::alive, 3);
  // Taken off before the form goes, because the handler expects index 1 and the remaining rows
  // have other indexes.
  list->OnDeletion = nullptr;
  // The new data takes the place of the row's old data, which is freed: one more and one less
  // leave 3.
  list->SetData(0, std::make_unique<Counted>(9));
  EXPECT_EQ(Counted::alive, 3);
  EXPECT_EQ(list->IndexOfData(list->Data(0)), 0);
  // The rows still in the list give up their data when the window goes, and nothing stays alive.
  form.reset();
  EXPECT_EQ(Counted::alive, 0);
}

// Two roots and three levels: Styles holds Bold and Italic, Italic holds Oblique, and Pages has no
// children. Each of the five nodes owns one Counted, so a test can tell from the count how many
// nodes' data is left.
struct TreeFixture {
  ui::TreeNode styles, bold, italic, italicChild, pages;
  explicit TreeFixture(ui::TreeView* tree) {
    styles = tree->AddChild(nullptr, "Styles", std::make_unique<Counted>(1));
    bold = tree->AddChild(styles, "Bold", std::make_unique<Counted>(2));
    italic = tree->AddChild(styles, "Italic", std::make_unique<Counted>(3));
    italicChild = tree->AddChild(italic, "Oblique", std::make_unique<Counted>(4));
    pages = tree->AddChild(nullptr, "Pages", std::make_unique<Counted>(5));
  }
};

TEST_F(UiTest, TreeViewStatesExpansionHitTestsAndLabelEditing) {
  ui::TreeView* tree = form->StyleTree;
  TreeFixture nodes(tree);
  ui::ImageList states;
  // Four empty images are enough: only the index is checked, and 3 has to exist.
  for (int i = 0; i < 4; ++i) states.AddDrawn([](HDC, const RECT&) {});
  tree->SetStateImages(&states);
  tree->SetStateIndex(nodes.bold, 3);
  tree->SetBold(nodes.bold, true);
  EXPECT_EQ(tree->StateIndex(nodes.bold), 3);
  EXPECT_TRUE(tree->Bold(nodes.bold));
  EXPECT_FALSE(tree->Bold(nodes.italic));
  // Levels count from 0 at the roots: Styles 0, Italic 1, Oblique 2.
  EXPECT_EQ(tree->Level(nodes.italicChild), 2);
  EXPECT_EQ(tree->FindNode("Styles/Italic/Oblique"), nodes.italicChild);

  tree->FullExpand();
  EXPECT_TRUE(tree->Expanded(nodes.styles) && tree->Expanded(nodes.italic));
  RECT label = tree->NodeRect(nodes.italic, true);
  ui::TreeHit hit = tree->HitTest((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  EXPECT_EQ(hit.node, nodes.italic);
  EXPECT_TRUE(hit.flags & ui::htOnLabel);
  // A point beside the label still hits the row, but with a different flag.
  EXPECT_TRUE(tree->HitTest(label.right + 20, (label.top + label.bottom) / 2).flags & ui::htOnRight);
  tree->FullCollapse();
  EXPECT_FALSE(tree->Expanded(nodes.styles) || tree->Expanded(nodes.italic));

  tree->SetSelected(nodes.pages);
  EXPECT_EQ(log["StyleTree.OnChange"], 1);

  // Roots cannot be renamed; the edited text is trimmed by the handler.
  tree->OnEditing = [&](ui::TreeNode node, bool& allow) { allow = tree->Parent(node) != nullptr; };
  // For "Heavy   " the last character that is no blank is at 4, so five characters remain. A text
  // of blanks only gives npos, which wraps to 0 when 1 is added and leaves an empty text.
  tree->OnEdited = [](ui::TreeNode, std::string& text) { text = text.substr(0, text.find_last_not_of(' ') + 1); };
  tree->EditText(nodes.pages);
  EXPECT_FALSE(tree->IsEditing());
  tree->FullExpand();
  tree->EditText(nodes.bold);
  // Label editing runs in an edit window that the tree makes for the time being; the test writes
  // into that window as a user would.
  HWND editor = reinterpret_cast<HWND>(SendMessageA(tree->Handle(), TVM_GETEDITCONTROL, 0, 0));
  ASSERT_NE(editor, nullptr);
  SetWindowTextA(editor, "Heavy   ");
  // False keeps the text and passes it through OnEdited; true, further down, gives it up, and the
  // node stays "Italic".
  tree->EndEdit(false);
  EXPECT_EQ(tree->Text(nodes.bold), "Heavy");
  tree->EditText(nodes.italic);
  editor = reinterpret_cast<HWND>(SendMessageA(tree->Handle(), TVM_GETEDITCONTROL, 0, 0));
  SetWindowTextA(editor, "Gone");
  tree->EndEdit(true);
  EXPECT_EQ(tree->Text(nodes.italic), "Italic");
}

TEST_F(UiTest, TreeViewMovesSubtreesWithTheirDataSelectionAndNoEvents) {
  ui::TreeView* tree = form->StyleTree;
  TreeFixture nodes(tree);
  tree->FullExpand();
  tree->SetStateIndex(nodes.italicChild, 2);
  ui::ItemData* italicData = tree->Data(nodes.italic);
  ui::ItemData* childData = tree->Data(nodes.italicChild);
  // The selected node lies inside the subtree about to move, so the selection has to be carried
  // along with it.
  tree->SetSelected(nodes.italicChild);
  log.counts.clear();

  // The node is continued under the returned handle, and its children are looked up again from
  // there, since a handle taken before the move need not name the moved node.
  ui::TreeNode moved = tree->MoveTo(nodes.italic, nodes.pages, ui::NodeAttach::AddChild);
  EXPECT_EQ(tree->Parent(moved), nodes.pages);
  EXPECT_EQ(tree->Data(moved), italicData);
  ui::TreeNode child = tree->FirstChild(moved);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(tree->Text(child), "Oblique");
  EXPECT_EQ(tree->Data(child), childData);
  EXPECT_EQ(tree->StateIndex(child), 2);
  EXPECT_EQ(tree->Selected(), child);
  // Still five: the data was handed over with the nodes, neither freed nor made twice.
  EXPECT_EQ(Counted::alive, 5);
  EXPECT_EQ(log["StyleTree.OnChange"], 0);
  EXPECT_EQ(log["StyleTree.OnDeletion"], 0);

  // Before its former sibling; then into its own subtree, which is refused.
  ui::TreeNode again = tree->MoveTo(moved, nodes.bold, ui::NodeAttach::Insert);
  EXPECT_EQ(tree->Parent(again), nodes.styles);
  // Inserted before Bold, which was the only child left, so it comes first.
  EXPECT_EQ(tree->Index(again), 0);
  // A refused move returns the node as it was.
  EXPECT_EQ(tree->MoveTo(again, tree->FirstChild(again), ui::NodeAttach::AddChild), again);

  tree->Delete(nodes.styles);
  // Styles now holds Italic, Oblique and Bold again. Deleting it removes those four nodes, each
  // reported once, and leaves the data of Pages.
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(log["StyleTree.OnDeletion"], 4);
}

// A drag as the mouse makes it: the button goes down on a node and the pointer
// leaves the drag distance while the control watches (a queued move), then moves
// and the release arrive as the control's messages.
void beginMouseDrag(HWND tree, POINT from) {
  // The move is queued before the button goes down, because the tree waits for it inside its
  // handling of the button message; posted afterwards it would come too late. 25 pixels each way
  // is well beyond the usual drag distance.
  PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + 25, from.y + 25));
  SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  pump();
}
void mouseMove(HWND tree, int x, int y) { SendMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
POINT labelMiddle(ui::TreeView* tree, ui::TreeNode node) {
  RECT label = tree->NodeRect(node, true);
  return POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}
// The node drawn with the drop highlight (its state), null when none is.
ui::TreeNode dropHighlight(ui::TreeView* tree, ui::TreeNode first = nullptr) {
  // Walks the siblings from the given node, or from the root when none is given, and goes into
  // each node's children. The recursion is entered only with a child that exists; a null one would
  // start again at the root.
  for (ui::TreeNode node = first ? first : tree->Root(); node; node = tree->NextSibling(node)) {
    if (SendMessageA(tree->Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_DROPHILITED))
      return node;
    if (ui::TreeNode child = tree->FirstChild(node)) {
      if (ui::TreeNode found = dropHighlight(tree, child)) return found;
    }
  }
  return nullptr;
}

TEST_F(UiTest, TreeViewDragsANodeOntoAnotherWithTheMouse) {
  ui::TreeView* tree = form->StyleTree;
  HWND window = tree->Handle();
  TreeFixture nodes(tree);
  tree->FullExpand();
  std::vector<std::pair<ui::TreeNode, ui::TreeNode>> drops;
  tree->OnStartDrag = [&](ui::TreeNode node, bool& allow) { allow = tree->Parent(node) != nullptr; };
  // Refuses the node itself and Pages, so the places below include one that lies on a node and
  // still has no target.
  tree->OnDragOver = [&](ui::TreeNode source, ui::TreeNode target, bool& allow) {
    allow = target != source && target != nodes.pages;
  };
  tree->OnDragDrop = [&](ui::TreeNode source, ui::TreeNode target) { drops.emplace_back(source, target); };

  beginMouseDrag(window, labelMiddle(tree, nodes.bold));
  ASSERT_TRUE(tree->Dragging());
  EXPECT_EQ(tree->DragNode(), nodes.bold);
  EXPECT_EQ(GetCapture(), window);
  // While the drag runs there is an image that follows the pointer.
  EXPECT_NE(ImageList_GetDragImage(nullptr, nullptr), nullptr);
  EXPECT_EQ(dropHighlight(tree), nullptr);  // over itself: refused

  // Every part of a node's row offers it: label, indent, right of the label.
  const RECT italic = tree->NodeRect(nodes.italic, true);
  const int row = (italic.top + italic.bottom) / 2;
  struct Where {
    const char* what;
    int x, y;
    ui::TreeNode expected;
  };
  // Pages is the last node on show, so 40 pixels below its row there is only empty space.
  const RECT last = tree->NodeRect(nodes.pages, false);
  const Where places[] = {
      {"label", (italic.left + italic.right) / 2, row, nodes.italic},
      {"indent", italic.left - 12, row, nodes.italic},
      {"right of the label", italic.right + 30, row, nodes.italic},
      {"a node the handler refuses", labelMiddle(tree, nodes.pages).x, labelMiddle(tree, nodes.pages).y, nullptr},
      {"below the last node", 20, last.bottom + 40, nullptr},
      {"the child's label", labelMiddle(tree, nodes.italicChild).x, labelMiddle(tree, nodes.italicChild).y,
       nodes.italicChild},
  };
  // Target and highlight are checked after every move: the highlight must leave the old node when
  // the pointer goes on, also when the new place is refused.
  for (const Where& where : places) {
    mouseMove(window, where.x, where.y);
    EXPECT_EQ(tree->DropTarget(), where.expected) << where.what;
    EXPECT_EQ(dropHighlight(tree), where.expected) << where.what;
  }
  const POINT release = labelMiddle(tree, nodes.italic);
  // The last move left the pointer on Oblique, but the button is released on Italic, and the drop
  // goes there.
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], std::make_pair(nodes.bold, nodes.italic));
  EXPECT_FALSE(tree->Dragging());
  // The capture must be given back, or the tree would go on receiving the mouse input meant for
  // other windows.
  EXPECT_NE(GetCapture(), window);
  EXPECT_EQ(dropHighlight(tree), nullptr);
  EXPECT_EQ(tree->Parent(nodes.bold), nodes.styles);  // the handler moves nodes, the drag does not

  // Escape, or a release over nothing, drops nothing.
  beginMouseDrag(window, labelMiddle(tree, nodes.italicChild));
  ASSERT_TRUE(tree->Dragging());
  mouseMove(window, release.x, release.y);
  // Escape ends the drag over a node that would have accepted the drop, and no drop is recorded.
  SendMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_FALSE(tree->Dragging());
  EXPECT_EQ(dropHighlight(tree), nullptr);
  beginMouseDrag(window, labelMiddle(tree, nodes.italicChild));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(20, last.bottom + 40));
  EXPECT_EQ(drops.size(), 1u);

  // A root refused by OnStartDrag never drags; without OnDragDrop nothing does.
  beginMouseDrag(window, labelMiddle(tree, nodes.styles));
  EXPECT_FALSE(tree->Dragging());
  tree->OnDragDrop = nullptr;
  beginMouseDrag(window, labelMiddle(tree, nodes.bold));
  EXPECT_FALSE(tree->Dragging());
  pump();
}

TEST_F(UiTest, PageControlTabsClicksRefusalsAndAccelerators) {
  ui::PageControl* pages = form->Pages;
  EXPECT_EQ(pages->ActivePage(), form->GeneralPage);
  // Asks the tab control where the tab is, so the click finds it whatever the font and the widths
  // are.
  auto clickTab = [&](int tab) {
    RECT rect{};
    SendMessageA(pages->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&rect));
    clickAt(pages->Handle(), (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  };
  clickTab(1);
  EXPECT_EQ(pages->ActivePage(), form->LayoutPage);
  EXPECT_TRUE(IsWindowVisible(form->LayoutPage->Handle()));
  EXPECT_FALSE(IsWindowVisible(form->GeneralPage->Handle()));
  EXPECT_EQ(log["Pages.OnChange"], 1);

  pages->OnChanging = [](bool& allow) { allow = false; };
  // The refused click leaves the page as it is and reports no change, which the total of 2 further
  // down confirms.
  clickTab(2);
  EXPECT_EQ(pages->ActivePage(), form->LayoutPage);
  pages->OnChanging = nullptr;

  // Hiding the active page removes its tab, leaves two and makes the first page active.
  pages->SetTabVisible(form->LayoutPage, false);
  EXPECT_EQ(TabCtrl_GetItemCount(pages->Handle()), 2);
  EXPECT_EQ(pages->ActivePage(), form->GeneralPage);
  EXPECT_TRUE(form->DialogChar('f'));  // "&Fonts"
  EXPECT_EQ(pages->ActivePage(), form->FontsPage);
  // With Layout hidden, Fonts is the second tab, so its tab index is 1 although it was added as
  // the third page.
  EXPECT_EQ(TabCtrl_GetCurSel(pages->Handle()), 1);
  // One change from the click on Layout and one from the accelerator; hiding the active page is
  // not reported.
  EXPECT_EQ(log["Pages.OnChange"], 2);
  EXPECT_TRUE(form->DialogChar('U'));  // "&Use it"
  EXPECT_TRUE(form->UseCheck->Checked());
  // No caption has this letter marked, so the character is not taken.
  EXPECT_FALSE(form->DialogChar('z'));
}

TEST_F(UiTest, MainMenuAndPopupMenuRunTheirItems) {
  ui::MainMenu menu;
  EventLog menuLog;
  ui::MenuItem* view = menu.Add("&View");
  ui::MenuItem* hints = view->Add("&Hints", menuLog.counter("Hints"));
  ui::MenuItem* hidden = view->Add("Hidden");
  view->Add("-");
  view->Add("&Refresh", menuLog.counter("Refresh"));
  form->SetMenu(&menu);
  EXPECT_EQ(GetMenu(form->Handle()), menu.Handle());
  hints->SetChecked(true);
  EXPECT_TRUE(GetMenuState(view->SubMenu(), hints->Id(), MF_BYCOMMAND) & MF_CHECKED);
  // Hints, Hidden, the separator and Refresh. An invisible item is taken out of the menu and not
  // just greyed, so three remain after it is hidden.
  EXPECT_EQ(GetMenuItemCount(view->SubMenu()), 4);
  hidden->SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(view->SubMenu()), 3);
  // A choice from the menu bar reaches the form as this command with the item's number, so no menu
  // has to be opened here.
  PostMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(hints->Id(), 0), 0);
  pump();
  EXPECT_EQ(menuLog["Hints"], 1);

  // A right click on the list shows its popup; a timer picks the second item
  // with real keys inside the menu's own loop.
  ui::PopupMenu popup;
  popup.Add("&Delete", menuLog.counter("Delete"));
  popup.Add("&Rename", menuLog.counter("Rename"));
  popup.OnPopup = menuLog.counter("OnPopup");
  form->TempoList->PopupMenuRef = &popup;
  // Set before the message is sent, because WM_CONTEXTMENU returns only when the menu has closed.
  // The first Down marks Delete, the second Rename, and Return chooses it.
  ModalProbe::After(100, [] {
    HWND active = GetActiveWindow();
    postKey(active, VK_DOWN);
    postKey(active, VK_DOWN);
    postKey(active, VK_RETURN);
  });
  RECT list = form->TempoList->ScreenRect();
  SendMessageA(form->TempoList->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form->TempoList->Handle()),
               MAKELPARAM(list.left + 20, list.top + 40));
  EXPECT_EQ(menuLog["OnPopup"], 1);
  EXPECT_EQ(popup.PopupComponent, form->TempoList);
  EXPECT_EQ(menuLog["Rename"], 1);
  EXPECT_EQ(menuLog["Delete"], 0);

  // A tree view sends its right click's WM_CONTEXTMENU to its parent, naming
  // itself: the tree's popup opens, not the form's.
  ui::PopupMenu treePopup, formPopup;
  treePopup.OnPopup = menuLog.counter("tree OnPopup");
  treePopup.Add("&Open", nullptr);
  formPopup.OnPopup = menuLog.counter("form OnPopup");
  formPopup.Add("&General", nullptr);
  form->StyleTree->PopupMenuRef = &treePopup;
  form->PopupMenuRef = &formPopup;
  ModalProbe::After(100, [] { postKey(GetActiveWindow(), VK_ESCAPE); });
  RECT tree = form->StyleTree->ScreenRect();
  SendMessageA(form->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form->StyleTree->Handle()),
               MAKELPARAM(tree.left + 10, tree.top + 10));
  EXPECT_EQ(menuLog["tree OnPopup"], 1);
  EXPECT_EQ(menuLog["form OnPopup"], 0);
  EXPECT_EQ(treePopup.PopupComponent, form->StyleTree);
  // The popups are local to this test, while the form lives until TearDown, so the form must not
  // keep pointers to them.
  form->StyleTree->PopupMenuRef = nullptr;
  form->PopupMenuRef = nullptr;
  form->TempoList->PopupMenuRef = nullptr;
  // The menu is taken off the window for the same reason, and because Windows destroys a menu that
  // is still attached when its window is destroyed.
  form->SetMenu(nullptr);
}

// Cell colours: OnDrawCell is asked per cell of unselected rows, and the
// control paints the text's background in the colour it leaves.
TEST_F(UiTest, ListViewCellColoursComeFromOnDrawCell) {
  ui::ListView* list = form->TempoList;
  fillTempoList(list);
  list->SetSelected(2, true);
  std::map<int, int> asked;  // row -> cells asked
  const COLORREF columnColors[3] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 255, 0)};
  // Counts one question per cell and leaves its answer in the references: column 2, for instance,
  // gets a yellow background in every row that is asked about.
  list->OnDrawCell = [&](int index, int column, COLORREF& text, COLORREF& background) {
    ++asked[index];
    if (index == 1) text = RGB(0, 0, 255);
    background = columnColors[column];
  };
  // RDW_UPDATENOW paints before the call returns, so the counts can be read at once.
  RedrawWindow(list->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  // One question for each of the three columns.
  EXPECT_EQ(asked[0], 3);
  EXPECT_EQ(asked[1], 3);
  EXPECT_EQ(asked.count(2), 0u);  // the selected row keeps the system's colours
  EXPECT_EQ(asked[3], 3);

  // The third column's background of row 1, just inside the cell's right edge,
  // where the short text does not reach.
  RECT cell = list->SubItemRect(0, 2);
  HDC dc = GetDC(list->Handle());
  const COLORREF painted = GetPixel(dc, cell.right - 3, (cell.top + cell.bottom) / 2);
  ReleaseDC(list->Handle(), dc);
  EXPECT_EQ(painted, RGB(255, 255, 0));

  // Without a handler the list draws itself: nothing is asked.
  list->OnDrawCell = nullptr;
  asked.clear();
  RedrawWindow(list->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  EXPECT_TRUE(asked.empty());
}

// Looks an item up by position, since a title and a separator have no number to be found by. The
// state and type are written through the pointers, which must not be null; at most 63 characters
// of the text fit the buffer.
std::string menuText(HMENU menu, UINT position, UINT* state, UINT* type) {
  char text[64] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof text;
  GetMenuItemInfoA(menu, position, TRUE, &info);
  *state = info.fState;
  *type = info.fType;
  return text;
}

// A banner popup menu: its title first (bold, greyed, without a number), a
// separator, then its items, however the items change.
TEST_F(UiTest, BannerPopupMenuKeepsItsTitleFirst) {
  ui::BannerPopupMenu menu("Tempo List");
  // Title and separator are there before the first item is added.
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), 2);
  EventLog menuLog;
  ui::MenuItem* remove = menu.Add("Delete", menuLog.counter("Delete"));
  ui::MenuItem* colors = menu.Add("Object Color");
  colors->Add("Red");
  UINT state = 0, type = 0;
  EXPECT_EQ(menuText(menu.Handle(), 0, &state, &type), "Tempo List");
  // The default state is what makes the system draw the title bold, and the greyed state keeps it
  // from being chosen.
  EXPECT_TRUE(state & MFS_DEFAULT);
  EXPECT_TRUE(state & MFS_GRAYED);
  EXPECT_EQ(GetMenuItemID(menu.Handle(), 0), 0u);
  menuText(menu.Handle(), 1, &state, &type);
  EXPECT_TRUE(type & MFT_SEPARATOR);
  EXPECT_EQ(menuText(menu.Handle(), 2, &state, &type), "Delete");
  EXPECT_EQ(GetMenuItemID(menu.Handle(), 2), remove->Id());
  // The library's own index leaves out the title and the separator: item 0 stands at position 2 of
  // the system's menu.
  EXPECT_EQ(menu.Item(0), remove);

  remove->SetVisible(false);  // the menu is refilled
  // Title, separator and Object Color: the title has survived the refilling.
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), 3);
  EXPECT_EQ(menuText(menu.Handle(), 0, &state, &type), "Tempo List");
  EXPECT_EQ(menuText(menu.Handle(), 2, &state, &type), "Object Color");
  remove->SetVisible(true);
  menu.SetBanner("Tempos");
  EXPECT_EQ(menuText(menu.Handle(), 0, &state, &type), "Tempos");

  // Shown for the list and closed with Escape: OnPopup saw where it was asked for.
  POINT seen{};
  // Read while the menu is opening; the point is in screen coordinates, as WM_CONTEXTMENU gives
  // it.
  menu.OnPopup = [&] { seen = menu.PopupPoint; };
  form->TempoList->PopupMenuRef = &menu;
  ModalProbe::After(100, [] { postKey(GetActiveWindow(), VK_ESCAPE); });
  RECT list = form->TempoList->ScreenRect();
  SendMessageA(form->TempoList->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form->TempoList->Handle()),
               MAKELPARAM(list.left + 20, list.top + 40));
  EXPECT_EQ(seen.x, list.left + 20);
  EXPECT_EQ(seen.y, list.top + 40);
  EXPECT_EQ(menuLog["Delete"], 0);
  form->TempoList->PopupMenuRef = nullptr;
}

TEST_F(UiTest, HintPlacementCallbackMovesTheHintWindow) {
  form->UseCheck->Hint = "Use the value\nfor every staff";
  form->Group->Hint = "Where the figure goes";
  ui::HintInfo seen;
  // The callback gets the hint's details by reference before the window is shown. Whatever
  // rectangle it leaves is used, which the window's real position confirms below.
  ui::Application::OnShowHint = [&](ui::HintInfo& info) {
    seen = info;
    // Above the control, right-aligned with it, keeping the size.
    int width = info.hintRect.right - info.hintRect.left, height = info.hintRect.bottom - info.hintRect.top;
    info.hintRect = RECT{info.cursorRect.right - width, info.cursorRect.top - height, info.cursorRect.right,
                         info.cursorRect.top};
  };
  // The hover message is sent directly, so the test need not move the pointer and wait.
  SendMessageA(form->UseCheck->Handle(), WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  ui::HintWindow& hints = ui::Application::Hints();
  ASSERT_TRUE(hints.Showing());
  EXPECT_EQ(hints.HintControl(), form->UseCheck);
  EXPECT_EQ(seen.hintText, "Use the value\nfor every staff");
  RECT control = form->UseCheck->ScreenRect();
  // The message carried 5 in client coordinates; the callback sees the point on the screen.
  EXPECT_EQ(seen.cursorPos.x, control.left + 5);
  RECT shown;
  GetWindowRect(hints.Handle(), &shown);
  EXPECT_EQ(shown.right, control.right);
  EXPECT_EQ(shown.bottom, control.top);
  EXPECT_GT(shown.bottom - shown.top, 0);
  SendMessageA(form->UseCheck->Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(hints.Showing());

  // A control without a hint shows its parent's; a veto shows nothing.
  SendMessageA(form->AboveRadio->Handle(), WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(seen.hintText, "Where the figure goes");
  // The text comes from the group box, but the control named is still the radio button under the
  // pointer.
  EXPECT_EQ(seen.hintControl, form->AboveRadio);
  // Hidden first, so that the check after the veto cannot be answered by a hint already on show.
  ui::Application::Hints().Hide();
  ui::Application::OnShowHint = [](ui::HintInfo& info) { info.canShow = false; };
  SendMessageA(form->UseCheck->Handle(), WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(hints.Showing());
  // With hints switched off for the form the callback is not even asked, so a call of it counts as
  // a failure.
  form->ShowHint = false;
  ui::Application::OnShowHint = [&](ui::HintInfo&) { ADD_FAILURE() << "hints are off"; };
  SendMessageA(form->UseCheck->Handle(), WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
}

// A dialog made per use, as the suite's modal dialogs are.
class SizeDialog : public ui::Form {
 public:
  // The edit starts with "200" although 1 to 99 is allowed, so OK is refused until a test changes
  // the text.
  SizeDialog() : ui::Form(hostWindow, "SizeDialog", "Size", ui::Rect{0, 0, 300, 160}, ui::BorderStyle::Dialog) {
    ValueEdit = Add<ui::Edit>("ValueEdit", ui::Rect{10, 10, 80, 22}, "200");
    ValueEdit->SetNumeric(1, 99);
    NotesMemo = Add<ui::Memo>("NotesMemo", ui::Rect{100, 10, 150, 50});
    OKBtn = Add<ui::Button>("OKBtn", ui::Rect{120, 90, 70, 24}, "OK");
    OKBtn->ModalResult = ui::mrOk;
    OKBtn->SetDefault(true);
    CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{200, 90, 70, 24}, "Cancel");
    CancelBtn->ModalResult = ui::mrCancel;
    CancelBtn->Cancel = true;
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    SetActiveControl(ValueEdit);
  }
  // Called for each attempt to close. Only OK with an invalid value is refused; cancelling goes
  // through even while the field is invalid.
  void FormCloseQuery(bool& canClose) {
    ++closeQueries;
    if (ModalResult() != ui::mrOk || ValueEdit->Valid()) return;
    canClose = false;  // the field is chosen again for the user to mend
    ValueEdit->SetFocus();
    ValueEdit->SelectAll();
  }
  ui::Edit* ValueEdit;
  ui::Memo* NotesMemo;
  ui::Button* OKBtn;
  ui::Button* CancelBtn;
  int closeQueries = 0;
};


TEST_F(UiTest, ModalDialogRefusedCloseKeepsTheFieldSelectedThenEndsWithReturn) {
  SizeDialog dialog;
  bool checked = false;
  // Return on the edit presses OK; the close query refuses (200 is out of range).
  postKey(dialog.ValueEdit->Handle(), VK_RETURN);
  // By the time this runs the first Return has been refused: the dialog is still open, its owner
  // and the other form are disabled, and the field is selected from 0 to 3, the length of "200".
  ModalProbe::After(150, [&] {
    checked = true;
    EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
    EXPECT_FALSE(IsWindowEnabled(hostWindow));
    EXPECT_FALSE(IsWindowEnabled(form->Handle()));
    EXPECT_EQ(GetFocus(), dialog.ValueEdit->Handle());
    int start = -1, end = -1;
    dialog.ValueEdit->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    // Return inside the memo is the memo's; Tab then leaves it.
    dialog.NotesMemo->SetFocus();
    postKey(dialog.NotesMemo->Handle(), VK_RETURN);
    // A second step is armed from inside the first, so the memo's Return is handled by the modal
    // loop before its text is checked.
    ModalProbe::After(100, [&] {
      EXPECT_EQ(dialog.NotesMemo->Text(), "\r\n");
      dialog.ValueEdit->SetText("42");
      postKey(dialog.ValueEdit->Handle(), VK_RETURN);
    });
  });
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_TRUE(checked);
  // One query for the refused "200" and one for the accepted "42".
  EXPECT_EQ(dialog.closeQueries, 2);
  // The dialog is only hidden: its window still exists, which lets its position be read below.
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_TRUE(IsWindowEnabled(hostWindow));
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  // Centred on its owner.
  RECT owner, own;
  GetWindowRect(hostWindow, &owner);
  GetWindowRect(dialog.Handle(), &own);
  // Halving the sums of the edges may round, so one pixel of difference is allowed.
  EXPECT_NEAR((own.left + own.right) / 2, (owner.left + owner.right) / 2, 1);
  EXPECT_NEAR((own.top + own.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
}

TEST_F(UiTest, ModalDialogEndsWithEscapeOrTheCloseBoxAsCancel) {
  struct Case {
    const char* what;
    std::function<void(SizeDialog&)> end;
  };
  for (const Case& c : {Case{"Escape", [](SizeDialog& d) { postKey(d.ValueEdit->Handle(), VK_ESCAPE); }},
                        Case{"close box", [](SizeDialog& d) { PostMessageA(d.Handle(), WM_CLOSE, 0, 0); }},
                        Case{"Cancel clicked", [](SizeDialog& d) { PostMessageA(d.CancelBtn->Handle(), BM_CLICK, 0, 0); }}}) {
    SCOPED_TRACE(c.what);
    SizeDialog dialog;
    // ShowModal does not return until the dialog ends, so the way of ending it has to come from
    // the timer inside its loop.
    ModalProbe::After(50, [&] { c.end(dialog); });
    EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
    // The edit still holds the invalid "200" in each case. Cancelling asks the close query once
    // and is not held back by it.
    EXPECT_EQ(dialog.closeQueries, 1);
  }
}

TEST_F(UiTest, AnExceptionInAHandlerIsReportedAndTheWindowGoesOn) {
  std::vector<std::string> reports;
  ui::Application::OnException = [&](const char* where, const char* what) { reports.push_back(std::string(where) + ": " + what); };
  // The exception has to be caught by the library before it leaves the window procedure, since C++
  // exceptions must not pass through the system code that called it.
  form->OKBtn->OnClick = [] { throw std::runtime_error("broken handler"); };
  SendMessageA(form->OKBtn->Handle(), BM_CLICK, 0, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("broken handler"), std::string::npos);
  // The form still works.
  SendMessageA(form->UseCheck->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(log["UseCheck.OnClick"], 1);
}

TEST_F(UiTest, FormKeepsItsMinimumSizeAndDialogKeysMoveTheFocus) {
  // The handler raises the proposed size before it takes effect: 200 by 100 becomes 400 by 300.
  // These are the sizes of the whole window, as the screen rectangle shows.
  form->OnCanResize = [](int& width, int& height, bool&) {
    width = std::max(width, 400);
    height = std::max(height, 300);
  };
  SetWindowPos(form->Handle(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
  RECT rect = form->ScreenRect();
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 300);

  form->OKBtn->SetFocus();
  postKey(form->OKBtn->Handle(), VK_TAB);
  pump();
  EXPECT_EQ(GetFocus(), form->CancelBtn->Handle());
  postKey(form->CancelBtn->Handle(), VK_RETURN);  // the focused button, not the default one
  pump();
  EXPECT_EQ(log["CancelBtn.OnClick"], 1);
  EXPECT_EQ(log["OKBtn.OnClick"], 0);
  form->SizeEdit->SetFocus();
  // An edit does not act on Return, so the key goes to the default button, OK.
  postKey(form->SizeEdit->Handle(), VK_RETURN);
  pump();
  EXPECT_EQ(log["OKBtn.OnClick"], 1);

  // Escape closes a dropped-down list first; only the next one is the form's.
  form->KindCombo->SetFocus();
  form->KindCombo->SetDroppedDown(true);
  ASSERT_TRUE(form->KindCombo->DroppedDown());
  postKey(form->KindCombo->Handle(), VK_ESCAPE);
  pump();
  EXPECT_FALSE(form->KindCombo->DroppedDown());
  // Still 1 from the Return further up: the first Escape was used up by the open list.
  EXPECT_EQ(log["CancelBtn.OnClick"], 1);
  postKey(form->KindCombo->Handle(), VK_ESCAPE);
  pump();
  EXPECT_EQ(log["CancelBtn.OnClick"], 2);
}

// What the tool windows' undo keys rely on: the form sees its controls' keys
// first and can swallow them; the rest reach the control.
TEST_F(UiTest, KeyPreviewSeesTheKeysFirstAndCanSwallowThem) {
  std::vector<WORD> formKeys;
  form->KeyPreview = true;
  // Setting the key to 0 in the form's handler keeps it from the control. Ctrl+Z is therefore
  // missing from the keys seen by the edit, while the plain A gets through.
  form->OnKeyDown = [&](WORD& key, ui::ShiftState shift) {
    formKeys.push_back(key);
    if (key == 'Z' && (shift & ui::ssCtrl)) key = 0;
  };
  std::vector<char> formChars;
  // Swallowing the key-down does not stop its character, which arrives here separately and has to
  // be set to 0 as well. Ctrl+Z makes 26, the letter's place in the alphabet.
  form->OnKeyPress = [&](char& key) {
    formChars.push_back(key);
    if (key == 26) key = 0;  // Ctrl+Z's character
  };
  std::vector<WORD> editKeys;
  form->SizeEdit->OnKeyDown = [&](WORD& key, ui::ShiftState) { editKeys.push_back(key); };
  form->SizeEdit->SetText("");
  form->SizeEdit->SetFocus();
  setKeyDown(VK_CONTROL, true);
  postKey(form->SizeEdit->Handle(), 'Z');
  pump();
  // Released before the A is typed; with Ctrl still down that key would make a control character
  // and not "a".
  setKeyDown(VK_CONTROL, false);
  postKey(form->SizeEdit->Handle(), 'A');  // the pump's TranslateMessage makes the characters
  pump();
  EXPECT_EQ(formKeys, (std::vector<WORD>{'Z', 'A'}));
  EXPECT_EQ(editKeys, std::vector<WORD>{'A'});
  EXPECT_EQ(formChars, (std::vector<char>{26, 'a'}));
  EXPECT_EQ(form->SizeEdit->Text(), "a");
}

// A plug-in shuts the library down before it unloads; loaded again, it starts again.
TEST_F(UiTest, ShutdownTakesTheClassesAwayAndTheLibraryStartsAgain) {
  form->UseCheck->Hint = "hint";
  SendMessageA(form->UseCheck->Handle(), WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  HWND hint = ui::Application::Hints().Handle();
  ASSERT_TRUE(IsWindow(hint));
  // The windows have to go before Shutdown, because Windows does not unregister a class while a
  // window of it exists.
  form.reset();
  ui::Application::Shutdown();
  WNDCLASSA windowClass;
  // That the lookup fails shows that the form class is no longer registered.
  EXPECT_FALSE(GetClassInfoA(ui::Application::Instance(), ui::kFormClass, &windowClass));
  EXPECT_FALSE(IsWindow(hint));
  EventLog again;
  // Making a form is enough to start the library again; Initialize is not called here.
  form = std::make_unique<ToolForm>(again);
  ASSERT_NE(form->Handle(), nullptr);
  SendMessageA(form->UseCheck->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(again["UseCheck.OnClick"], 1);
  form.reset();  // before the log its handlers write to
}

// The comdlg32 dialogs, answered through their real windows.
void pressOkOfDialogOwnedBy(HWND owner) {
  // Has to be called before Execute, which blocks until the dialog closes. The owner is compared
  // first, so that OK is pressed only in a dialog that belongs to the given window.
  ModalProbe::After(300, [owner] {
    HWND dialog = GetActiveWindow();
    if (GetWindow(dialog, GW_OWNER) != owner) {
      ADD_FAILURE() << "no dialog owned by the form";
      return;
    }
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  });
}

// Keeps TrueType faces of the ANSI character set and leaves out names that begin with '@', which
// stand for the rotated versions used in vertical writing. Returning 1 continues the enumeration.
int CALLBACK collectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM faces) {
  if ((type & TRUETYPE_FONTTYPE) && font->lfCharSet == ANSI_CHARSET && font->lfFaceName[0] != '@') {
    reinterpret_cast<std::vector<std::string>*>(faces)->push_back(font->lfFaceName);
  }
  return 1;
}

// The faces differ between machines: the last TrueType face in the dialog's
// (alphabetical) list, so that a dialog that ignored the font given would show.
std::string lastTrueTypeFace() {
  std::vector<std::string> faces;
  // An empty face name in the request makes the system go through all families of the character
  // set.
  LOGFONTA all{};
  all.lfCharSet = ANSI_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &all, &collectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  std::sort(faces.begin(), faces.end());
  // Empty when no face qualifies; the test stops on that before it opens a dialog.
  return faces.empty() ? std::string() : faces.back();
}

TEST_F(UiTest, FontAndColourDialogsTakeAndGiveTheirValues) {
  ui::FontDialog fonts;
  std::string face = lastTrueTypeFace();
  ASSERT_FALSE(face.empty());
  // The same fields are input and output: they choose what the dialog shows at first and are
  // filled from it on OK. As nothing is changed in the dialog, each value has to come back as it
  // was given.
  fonts.font.name = face;
  fonts.font.size = 14;
  fonts.font.style = ui::fsBold | ui::fsItalic;
  pressOkOfDialogOwnedBy(form->Handle());
  ASSERT_TRUE(fonts.Execute(form->Handle()));
  EXPECT_EQ(fonts.font.name, face);
  EXPECT_EQ(fonts.font.size, 14);
  EXPECT_EQ(fonts.font.style, static_cast<unsigned>(ui::fsBold | ui::fsItalic));

  ui::ColorDialog colours;
  colours.color = RGB(0, 128, 0);
  pressOkOfDialogOwnedBy(form->Handle());
  ASSERT_TRUE(colours.Execute(form->Handle()));
  EXPECT_EQ(colours.color, RGB(0, 128, 0));
}

// Starts the library before the host window is made and runs once for all tests; a fatal failure
// here keeps googletest from running them.
class HostEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ui::Application::Initialize();
    hostWindow = testsupport::CreateTestHostWindow("ZeltoUiTestHost", 900, 700);
    ASSERT_NE(hostWindow, nullptr);
    // The ANSI functions convert text by the process's code page, so the tests are tied to 1252
    // and stop here under any other.
    ASSERT_EQ(GetACP(), 1252u);
  }
  void TearDown() override { DestroyWindow(hostWindow); }
};

// Registered while the program's static objects are set up, before main runs the tests; googletest
// owns and deletes the object.
const auto* environment = testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace

// The Rehearsal Figures dialogs on real windows, driven through their
// controls: the style definition (red sizes, rounding, the J check, the
// enclosure sheet, up-down steps), the position dialog (warning, absolute and
// relative forms, presets with Ctrl+click, status texts in the host's status
// bar, the range check), the properties dialog (empty fields where figures
// differ, the assignment tree), the renumber range and the gap limits.  The
// dialogs run modally through their entry points, answered from a timer of
// this thread, over a small tool window and a document of the test host's
// record store.  Lengths are typed in EVPU (the host's conversion played by
// the test).  Win32.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>

#include "fx_host.h"
#include "rehearsal_dialog_document.h"
#include "rehearsal_labels.h"
#include "test_host_window.h"
#include "corda_binding.h"
#include "vxtools_baseform.h"
#include "vxtools_gapseditdlg.h"
#include "vxtools_helpers.h"
#include "vxtools_rehearsaldefdlg.h"
#include "vxtools_rehearsalposdlg.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_rehpropertiesdlg.h"
#include "vxtools_rehrenumberdlg.h"

// Tests the dialogs by clicking and typing into their live controls. Host builds one shared window
// on first use, with the text library, the length conversion and a status bar in place. A modal
// test queues its steps with Answer and then calls the dialog's entry point; a thread timer runs
// RunSteps inside the modal loop, which takes the front step once a window with its caption is
// visible. FakeWindow hands the entry points their document, selection and settings, and records
// reloads and results for the checks made after the dialog has closed. Other tests build a dialog
// directly and show it without a modal loop.
const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace suite::rehearsal {
namespace {

using testing::DialogTestDocument;

// ---- The host's length conversion, in EVPU -------------------------------------
bool GetEvpu(HWND dialog, int item, double* evpu) {
  char text[64] = {};
  GetDlgItemTextA(dialog, item, text, sizeof text);
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // Refuses an empty field and text left over after the number, so "12x" fails as a whole and the
  // caller's value stays untouched.
  if (end == text || *end) return false;
  *evpu = value;
  return true;
}
bool SetEvpu(HWND dialog, int item, double evpu) {
  char text[64];
  // %g drops trailing zeros, so 48.0 is shown as "48", the form the tests compare with.
  std::snprintf(text, sizeof text, "%g", evpu);
  return SetDlgItemTextA(dialog, item, text) != 0;
}

// ---- Windows -------------------------------------------------------------------
// The stand-in of cordalib that gives the English texts back, bound as the
// suite binds the library.
void BindEnglishLibrary() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file(path);
  // The path starts from the folder of the test program, not the current directory; the + 1 keeps
  // the backslash.
  file = file.substr(0, file.find_last_of('\\') + 1) + "CordaFixtures\\English\\cordalib.fxt";
  // A failed ASSERT returns from this function alone; Host would still go on to make its window.
  ASSERT_NE(::LoadLibraryA(file.c_str()), nullptr) << file;
  ASSERT_TRUE(CordaHandshake(2, 14));
}

// The static lambda runs once, at the first call, and later tests share the same window. Tests
// that build a dialog without a FakeWindow call this first, so that the application and the
// conversion are set up before the dialog's constructor runs.
HWND Host() {
  static HWND host = [] {
    BindEnglishLibrary();
    ui::Application::Initialize();
    HWND window = testsupport::CreateTestHostWindow("RehearsalDialogsTestHost", 900, 600);
    CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
    SetItemUserConversion(ItemUserConversion{GetEvpu, SetEvpu});
    return window;
  }();
  return host;
}

// SB_GETTEXTA takes no buffer size, so a text set by a dialog has to fit the 256 bytes here.
std::string HostStatusText() {
  HWND status = FindWindowExA(Host(), nullptr, STATUSCLASSNAMEA, nullptr);
  char text[256] = {};
  SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

// BM_CLICK is sent, so the button's handler has finished when this returns. If the handler opens a
// message box, the call lasts until that box is answered by a later step.
void Click(ui::Control* control) { SendMessageA(control->Handle(), BM_CLICK, 0, 0); }
// Replaces the text key by key, so the edit reports a change after the deletion and after each
// character. Typing "24" therefore passes through an empty field and "2" before the final value.
void Type(ui::Edit* edit, const std::string& text) {
  SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
  SendMessageA(edit->Handle(), WM_CHAR, VK_BACK, 0);
  for (char c : text) SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
}
// The whole text at once, as a paste puts it (one change).
void Paste(ui::Edit* edit, const std::string& text) {
  SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
  SendMessageA(edit->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
// The dialogs mark refused input by the edit's font colour, so this is how a test sees a refusal.
bool Red(ui::Edit* edit) { return edit->GetFont().color == ui::clRed; }
// Changes this thread's key table, which GetKeyState reads; the high bit, 0x80, means held down.
// The other keys keep their state. Nothing resets the key afterwards, so a test has to release it
// itself.
void SetKeyDown(int key, bool down) {
  BYTE state[256];
  GetKeyboardState(state);
  state[key] = down ? 0x80 : 0;
  SetKeyboardState(state);
}
// A click on the up (or down) arrow of an up-down.
void ClickArrow(ui::UpDown* upDown, bool up) {
  // Two pixels from the top hits the up arrow and two from the bottom the down arrow. The release
  // follows at once, before the control's repeat timer can add a second step.
  RECT rect;
  GetClientRect(upDown->Handle(), &rect);
  const LPARAM at = MAKELPARAM(rect.right / 2, up ? 2 : rect.bottom - 2);
  SendMessageA(upDown->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(upDown->Handle(), WM_LBUTTONUP, 0, at);
}

// ---- Answers to modal windows ------------------------------------------------------
// Each step waits for a visible window of this thread with the caption, then
// acts on it.  The steps run from a thread timer, so inside any modal loop.
struct Step {
  std::string caption;
  std::function<void(HWND)> action;
};
std::deque<Step> g_steps;
std::vector<std::string> g_boxes;  // "caption: text" of the message boxes answered

void CALLBACK RunSteps(HWND, UINT, UINT_PTR timer, DWORD) {
  // The timer ends itself at the first tick that finds no steps left. It belongs to no window,
  // hence the null handle and the id passed in.
  if (g_steps.empty()) {
    KillTimer(nullptr, timer);
    return;
  }
  HWND window = FindWindowA(nullptr, g_steps.front().caption.c_str());
  // The window is not up yet: the step stays at the front and the next tick tries again.
  if (!window || !IsWindowVisible(window)) return;
  // The step is copied and removed before it runs. Its action may open a modal box whose loop
  // fires this timer again, and that nested call must find the following step at the front. The
  // copy keeps the function alive after the pop.
  Step step = g_steps.front();
  g_steps.pop_front();
  step.action(window);
}
void Answer(std::initializer_list<Step> steps) {
  g_steps.assign(steps);
  g_boxes.clear();
  // Nothing runs yet: the callback needs a message loop, which the dialog's entry point brings. So
  // Answer comes before the call that opens the dialog.
  SetTimer(nullptr, 0, 20, RunSteps);
}
// Null when the control behind the handle is of another class than the one asked for.
template <class Dialog>
Dialog* DialogOf(HWND window) {
  return dynamic_cast<Dialog*>(ui::Control::FromHandle(window));
}
// A message box: its text noted, the button pressed.
Step Box(const std::string& caption, int button = IDOK) {
  // The caption and button are captured by value, because the step runs after Box has returned.
  return Step{caption, [caption, button](HWND box) {
                char text[512] = {};
                GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                g_boxes.push_back(caption + ": " + text);
                // Posted, not sent, so the callback returns before the box closes. Posted messages
                // are fetched ahead of timer messages, so the box takes its answer before the next
                // tick looks for a window.
                PostMessageA(box, WM_COMMAND, button, 0);
              }};
}

// ---- The tool window the dialogs belong to -------------------------------------------
class FakeWindow : public RehearsalWindow {
 public:
  FakeWindow() : form_(Host(), "TRehearsalTestForm", "Rehearsal Test", ui::Rect{40, 40, 300, 200}) { form_.Show(); }
  TBaseForm& Form() override { return form_; }
  RehearsalDocument& Document() override { return doc; }
  FigureList& Figures() override { return list; }
  RowSet SelectedRows() override { return selected; }
  const Style* ActiveStyle() override { return &style; }
  void ReloadFigures(int) override { ++reloads; }
  void ActiveStyleChanged() override {}
  void ReportCommandResult(const CommandResult& result, const std::string& what) override {
    results.push_back(result);
    whats.push_back(what);
  }
  GeneralSettings& Settings() override { return settings; }
  PositionPresets& Presets() override { return presets; }

  DialogTestDocument doc;
  // Built over doc, so doc has to stay declared before it: members are initialised in the order of
  // declaration.
  FigureList list{doc};
  RowSet selected;
  Style style;
  GeneralSettings settings;
  PositionPresets presets = DefaultPresets();
  int reloads = 0;
  std::vector<CommandResult> results;
  std::vector<std::string> whats;

 private:
  TBaseForm form_;
};

// Starts as true so that the test fails if its step never reaches NoteCollapse.
bool g_collapseDuring = true;
void NoteCollapse(HWND dialog) {
  // Reads the flag while the dialog is open, from the form that owns it. An owner that is no
  // TBaseForm counts as true, the value the test does not accept.
  auto* owner = dynamic_cast<TBaseForm*>(ui::Control::FromHandle(GetWindow(dialog, GW_OWNER)));
  g_collapseDuring = owner ? owner->CollapseOnDeactivate : true;
}

// ---- Style definition ----------------------------------------------------------------

TEST(RehearsalStyleDialog, TypedValuesTurnRedOutsideTheirRangeAndRoundAsTheyShould) {
  Host();
  TRehearsalDefDlg dialog(Host());
  Style style;
  style.fontSize = 16;
  style.defaultHorizontal = 10;
  dialog.Load(style);
  EXPECT_EQ(dialog.FontSizeEdit->Text(), "16");
  EXPECT_EQ(dialog.DefaultHEdit->Text(), "10");
  dialog.Show();
  Type(dialog.FontSizeEdit, "4");
  EXPECT_TRUE(Red(dialog.FontSizeEdit));
  // A refused entry leaves the last good value: the field shows 4, the size is still 16.
  EXPECT_EQ(dialog.FontSize(), 16);
  Type(dialog.FontSizeEdit, "12");
  EXPECT_FALSE(Red(dialog.FontSizeEdit));
  EXPECT_EQ(dialog.FontSize(), 12);
  Type(dialog.FontSizeEdit, "x");
  EXPECT_TRUE(Red(dialog.FontSizeEdit));

  // The cases run in order on one dialog, so a refused one reports the value before it: "5001" and
  // "abc" both give the 3 that "2.51" left. A half goes to the even neighbour here, 2.5 to 2,
  // while 2.51 goes up to 3.
  struct Case {
    const char* typed;
    int32_t stored;
    bool red;
  } cases[] = {{"-2.3", -2, false}, {"2.5", 2, false}, {"2.51", 3, false}, {"5001", 3, true}, {"abc", 3, true},
               {"-5000", -5000, false}};
  for (const Case& c : cases) {
    // Pasted as a single change. Typed key by key, "5001" would pass through 500, which is in
    // range, and leave that value stored instead of 3.
    Paste(dialog.DefaultHEdit, c.typed);
    EXPECT_EQ(dialog.DefaultHorizontal(), c.stored) << c.typed;
    EXPECT_EQ(Red(dialog.DefaultHEdit), c.red) << c.typed;
  }
  dialog.Hide();
}

TEST(RehearsalStyleDialog, NumbersDisableTheJCheckAndTheEnclosureSheetFollowsItsCheck) {
  Host();
  TRehearsalDefDlg dialog(Host());
  Style style;
  style.numberingStyle = kNumbersStyle;
  style.useEnclosure = 1;
  style.enclosureShape = 2;
  style.enclosureWidth = 40;
  style.enclosureLineThickness = 64;
  style.excludeJ = 1;
  dialog.Load(style);
  dialog.Show();
  EXPECT_FALSE(dialog.IncludeJCheck->Enabled());
  EXPECT_FALSE(dialog.IncludeJCheck->Checked());  // J excluded
  // The group's button index is the numbering style's value. Leaving the numbers style makes the J
  // check available, returning to it takes it away.
  Click(dialog.NumberingGroup->Button(1));
  EXPECT_TRUE(dialog.IncludeJCheck->Enabled());
  Click(dialog.NumberingGroup->Button(kNumbersStyle));
  EXPECT_FALSE(dialog.IncludeJCheck->Enabled());

  // The line thickness steps by 4 in its own unit, the width by 1.
  ClickArrow(dialog.LineThicknessUpDown, true);
  EXPECT_EQ(dialog.LineThickness(), 68);
  ClickArrow(dialog.WidthUpDown, false);
  EXPECT_EQ(dialog.EnclosureWidth(), 39);
  EXPECT_EQ(dialog.WidthEdit->Text(), "39");
  ClickArrow(dialog.CenterHUpDown, false);  // kept at the range's end
  EXPECT_EQ(dialog.CenterH(), 0);

  // The sheet was on, so this click turns the enclosure off and its controls with it.
  Click(dialog.UseEnclosureCheck);
  for (ui::Control* control : std::initializer_list<ui::Control*>{dialog.ShapeCombo, dialog.OpaqueCheck,
                                                                 dialog.LineThicknessEdit, dialog.WidthEdit,
                                                                 dialog.OptionsCombo, dialog.FixedSizeCheck})
    EXPECT_FALSE(control->Enabled()) << control->Name();
  Style stored;
  // Disabled controls still give their values: the shape, the stepped width 39 and the thickness
  // 68 are stored beside useEnclosure 0, so turning the enclosure on again loses nothing. The J
  // setting survives its disabled check in the same way.
  dialog.Store(&stored);
  EXPECT_EQ(stored.useEnclosure, 0);
  EXPECT_EQ(stored.enclosureShape, 2);
  EXPECT_EQ(stored.enclosureWidth, 39);
  EXPECT_EQ(stored.enclosureLineThickness, 68);
  EXPECT_EQ(stored.numberingStyle, kNumbersStyle);
  EXPECT_EQ(stored.excludeJ, 1);
  Click(dialog.UseEnclosureCheck);
  EXPECT_TRUE(dialog.WidthEdit->Enabled());
  dialog.Hide();
}

TEST(RehearsalStyleDialog, EditStyleWritesBackOnOkOnlyAndKeepsTheWindowFromCollapsing) {
  FakeWindow window;
  Style style;
  style.fontSize = 16;
  Answer({{"Rehearsal Figure Style Definition", [](HWND w) {
             NoteCollapse(w);
             auto* dialog = DialogOf<TRehearsalDefDlg>(w);
             Type(dialog->FontSizeEdit, "24");
             Click(dialog->BoldCheck);
             Click(dialog->CancelBtn);
           }}});
  EXPECT_FALSE(EditStyle(window, &style));
  // Equal only because 16 is also the size a new Style starts with; another starting size above
  // would break this comparison.
  EXPECT_EQ(style, Style{});
  // The pair of checks shows the flag switched off while the dialog is open and put back once
  // EditStyle returns, after a cancel too.
  EXPECT_FALSE(g_collapseDuring);
  EXPECT_TRUE(window.Form().CollapseOnDeactivate);

  Answer({{"Rehearsal Figure Style Definition", [](HWND w) {
             auto* dialog = DialogOf<TRehearsalDefDlg>(w);
             Type(dialog->FontSizeEdit, "24");
             Click(dialog->BoldCheck);
             Click(dialog->OKBtn);
           }}});
  EXPECT_TRUE(EditStyle(window, &style));
  EXPECT_EQ(style.fontSize, 24);
  EXPECT_EQ(style.bold, 1);
}

// ---- Position ---------------------------------------------------------------------

TEST(RehearsalPositionDialog, AbsoluteModeWarnsOfDifferentPositionsAndMovesBothToTheTypedHeight) {
  FakeWindow window;
  // The two figures share the horizontal offset -24 and differ in height, 48 and 96. That
  // difference is what brings up the warning in absolute mode.
  window.doc.figure(window.list, 2, 0, 0, window.doc.assignment(-24, 48));
  window.doc.figure(window.list, 6, 0, 1, window.doc.assignment(-24, 96));
  window.selected = {0, 1};
  window.settings.positionRelative = 0;
  bool warned = false;
  std::string relativeV;
  Answer({{"Set Figure Position", [&](HWND w) {
             auto* dialog = DialogOf<TRehearsalPosDlg>(w);
             warned = dialog->WarningStatic->Visible();
             // With differing heights the field starts from the first selected figure.
             EXPECT_EQ(dialog->VerticalEdit->Text(), "48");
             // An offset suits figures at different places, so relative mode hides the warning and
             // starts from 0.
             Click(dialog->RelativeRadio);
             relativeV = dialog->VerticalEdit->Text();
             EXPECT_FALSE(dialog->WarningStatic->Visible());
             Click(dialog->AbsoluteRadio);
             Type(dialog->VerticalEdit, "72");
             Click(dialog->OKBtn);
           }}});
  RunPositionDialog(window);
  EXPECT_TRUE(warned);
  EXPECT_EQ(relativeV, "0");
  // Both figures end at 72 whatever their old heights, and the untouched horizontal value stays.
  for (int16_t measure : {2, 6}) {
    EXPECT_EQ(window.doc.stored(measure, 0).get(AssignmentRecord::vertical), 72);
    EXPECT_EQ(window.doc.stored(measure, 0).get(AssignmentRecord::horizontal), -24);
  }
  // Moving two figures makes one undo entry, not one for each.
  EXPECT_EQ(window.doc.history.undoLabels(), std::vector<std::string>{kUndoMove});
  EXPECT_EQ(window.settings.positionRelative, 0);
  EXPECT_EQ(window.reloads, 1);
}

TEST(RehearsalPositionDialog, OutOfRangeIsRefusedWithItsMessageAndCancelChangesNothing) {
  FakeWindow window;
  window.doc.figure(window.list, 2, 0, 0, window.doc.assignment(0, 0));
  window.selected = {0};
  window.settings.positionRelative = 1;
  bool focused = false;
  // The first OK opens the range box from inside its Click, so the second step runs nested in the
  // first. The position dialog stays visible behind the box; the order of the queue decides which
  // window is answered.
  Answer({{"Set Figure Position",
           [](HWND w) {
             auto* dialog = DialogOf<TRehearsalPosDlg>(w);
             EXPECT_TRUE(dialog->RelativeRadio->Checked());
             Type(dialog->HorizontalEdit, "6000");
             EXPECT_TRUE(Red(dialog->HorizontalEdit));
             Click(dialog->OKBtn);
           }},
          Box("Range error"),
          {"Set Figure Position", [&](HWND w) {
             auto* dialog = DialogOf<TRehearsalPosDlg>(w);
             // After the refusal the focus must be in the field that holds the bad value.
             focused = dialog->HorizontalEdit->Focused();
             Click(dialog->CancelBtn);
           }}});
  RunPositionDialog(window);
  EXPECT_EQ(g_boxes, std::vector<std::string>{"Range error: The position is out of range."});
  EXPECT_TRUE(focused);
  EXPECT_EQ(window.doc.history.undoLabels().size(), 0u);
  EXPECT_EQ(window.reloads, 0);
}

TEST(RehearsalPositionDialog, PresetsLoadOnClickRedefineOnCtrlClickAndTellWhatTheyHold) {
  FakeWindow window;
  window.doc.figure(window.list, 2, 0, 0, window.doc.assignment(10, 20));
  window.selected = {0};
  window.settings.positionRelative = 1;
  // Presets count from 0 and the buttons from 1, so this is button 3. It is absolute while the
  // dialog opens in relative mode, so loading it has to switch the mode as well.
  window.presets[2] = PositionPreset{-24, 48, true};
  std::string loadedH, loadedV, presetStatus, upDownStatus, elsewhere, originalStatus;
  bool loadedAbsolute = false;
  Answer({{"Set Figure Position",
           [&](HWND w) {
             auto* dialog = DialogOf<TRehearsalPosDlg>(w);
             // Button 3 loads its mode and values.
             Click(dialog->PresetBtn[2]);
             loadedAbsolute = dialog->AbsoluteRadio->Checked();
             loadedH = dialog->HorizontalEdit->Text();
             loadedV = dialog->VerticalEdit->Text();
             // Relative offsets 5.7 and -3.9 stored into button 4, truncated.
             Click(dialog->RelativeRadio);
             Type(dialog->HorizontalEdit, "5.7");
             Type(dialog->VerticalEdit, "-3.9");
             // Ctrl has to be down before the click, since the handler then redefines the preset
             // instead of loading it. The click returns once the box has been answered, and then
             // the key is released for the steps that follow.
             SetKeyDown(VK_CONTROL, true);
             Click(dialog->PresetBtn[3]);
             SetKeyDown(VK_CONTROL, false);
           }},
          Box("Button Redefined"),
          {"Set Figure Position", [&](HWND w) {
             auto* dialog = DialogOf<TRehearsalPosDlg>(w);
             // The message Windows sends when the pointer moves over a control: the window under
             // it in wParam, the hit code and mouse message in lParam. Sending it by hand tests
             // the status texts without moving the real pointer.
             const LPARAM move = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
             SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->PresetBtn[3]->Handle()), move);
             presetStatus = HostStatusText();
             SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->OriginalBtn->Handle()), move);
             originalStatus = HostStatusText();
             SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->VerticalUpDown->Handle()), move);
             upDownStatus = HostStatusText();
             // The dialog's own surface has no hint, so the text left by the up-down must be
             // cleared.
             SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), move);
             elsewhere = HostStatusText();
             Click(dialog->CancelBtn);
           }}});
  RunPositionDialog(window);
  EXPECT_TRUE(loadedAbsolute);
  EXPECT_EQ(loadedH, "-24");
  EXPECT_EQ(loadedV, "48");
  EXPECT_EQ(g_boxes, std::vector<std::string>{
                         "Button Redefined: Shortcut button #4 has now been redefined with the currently visible values."});
  // The redefinition outlives Cancel, which drops the move alone. The fractions are cut toward
  // zero: 5.7 gives 5 and -3.9 gives -3, where rounding would give 6 and -4.
  EXPECT_EQ(window.presets[3].horizontal, 5);
  EXPECT_EQ(window.presets[3].vertical, -3);
  EXPECT_FALSE(window.presets[3].absolute);
  EXPECT_EQ(presetStatus, "REL: 5 [H]  -3 [V]  Press <Ctrl> to redefine.");
  EXPECT_EQ(originalStatus, "10 [H]  20 [V]");
  EXPECT_EQ(upDownStatus, "Hold down <Ctrl> to modify by 1 space.");
  EXPECT_EQ(elsewhere, "");
  EXPECT_EQ(window.doc.history.undoLabels().size(), 0u);  // cancelled: nothing moved
}

TEST(RehearsalPositionDialog, UpDownsStepByOneOrBySpaceWithCtrl) {
  Host();
  PositionPresets presets = DefaultPresets();
  TRehearsalPosDlg dialog(Host(), Host(), presets);
  // A start of 4990 leaves less than one space below the limit of 5000, which the last check
  // needs.
  dialog.SetOriginal(0, 4990, true);
  dialog.SetAbsolute(true);
  dialog.Show();
  ClickArrow(dialog.HorizontalUpDown, true);
  EXPECT_EQ(dialog.HorizontalEdit->Text(), "1");
  SetKeyDown(VK_CONTROL, true);
  ClickArrow(dialog.HorizontalUpDown, false);
  ClickArrow(dialog.VerticalUpDown, true);
  SetKeyDown(VK_CONTROL, false);
  // One space is 24 EVPU: 1 - 24 is -23. Upward, 4990 + 24 would be 5014 and is held at 5000.
  EXPECT_EQ(dialog.HorizontalEdit->Text(), "-23");
  EXPECT_EQ(dialog.VerticalEdit->Text(), "5000");  // kept in range
  dialog.Hide();
}

// ---- Properties --------------------------------------------------------------------

TEST(RehearsalPropertiesDialog, FieldsTheFiguresDifferOnAreEmptyAndOnlyTheChangedOneIsWritten) {
  FakeWindow window;
  window.doc.figure(window.list, 2, 0, 0, window.doc.assignment(-24, 48));
  // Differs from the first figure in measure, label, height and assignment; the horizontal -24 is
  // the one value they share and so the one field shown filled.
  window.doc.figure(window.list, 6, 0, 1, window.doc.assignment(-24, 96, 0x1002));
  window.selected = {0, 1};
  std::vector<std::string> shown;
  std::vector<std::string> tree;
  Answer({{"Rehearsal Figure Properties", [&](HWND w) {
             auto* dialog = DialogOf<TRehPropertiesDlg>(w);
             for (ui::Edit* edit : {dialog->MeasureEdit, dialog->FigureEdit, dialog->HorizontalEdit,
                                    dialog->VerticalEdit})
               shown.push_back(edit->Text());
             ui::TreeView* t = dialog->AssignTree;
             // Walks two levels, the roots and their children, and indents a child by two spaces
             // so that the nesting shows in the flat list compared below.
             for (ui::TreeNode n = t->Root(); n; n = t->NextSibling(n)) {
               tree.push_back(t->Text(n));
               for (ui::TreeNode c = t->FirstChild(n); c; c = t->NextSibling(c)) tree.push_back("  " + t->Text(c));
             }
             EXPECT_EQ(t->Selected(), nullptr);  // the figures differ on it
             Type(dialog->VerticalEdit, "30");
             Click(dialog->OKBtn);
           }}});
  RunPropertiesDialog(window, false);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "", "-24", ""}));
  EXPECT_EQ(tree, (std::vector<std::string>{"All Staves", "ID", "  Flute", "  Oboe", "  Violin", "List",
                                            "  Winds"}));
  for (int16_t measure : {2, 6}) {
    EXPECT_EQ(window.doc.stored(measure, 0).get(AssignmentRecord::vertical), 30);
    EXPECT_EQ(window.doc.stored(measure, 0).get(AssignmentRecord::horizontal), -24);
  }
  // With nothing selected in the tree, OK leaves the figure its own assignment.
  EXPECT_EQ(window.doc.stored(6, 0).get(AssignmentRecord::flags), 0x1002);  // still its staff
  EXPECT_EQ(window.doc.history.undoLabels(), std::vector<std::string>{kUndoProperties});
}

TEST(RehearsalPropertiesDialog, InvalidFieldsKeepTheDialogOpenAndABranchIsNoAssignment) {
  FakeWindow window;
  window.doc.figure(window.list, 2, 0, 0, window.doc.assignment(0, 0, 0x1002));
  window.selected = {0};
  window.settings.staffListBranchExpanded = 0;
  // Each attempt notes where the refusal before it put the focus.
  std::vector<std::string> focus;
  // Builds a step that notes the focus, makes its edits and presses OK. The edit is captured by
  // value because the step runs later; focus is captured by reference and has to live until the
  // dialog closes.
  auto attempt = [&focus](std::function<void(TRehPropertiesDlg*)> edit) {
    return Step{"Rehearsal Figure Properties", [&focus, edit](HWND w) {
                  auto* dialog = DialogOf<TRehPropertiesDlg>(w);
                  focus.push_back(dialog->ActiveControl() ? dialog->ActiveControl()->Name() : "");
                  edit(dialog);
                  Click(dialog->OKBtn);
                }};
  };
  std::string selectedStaff;
  Answer({{"Rehearsal Figure Properties",
           [&](HWND w) {
             auto* dialog = DialogOf<TRehPropertiesDlg>(w);
             selectedStaff = dialog->AssignTree->Text(dialog->AssignTree->Selected());
             Type(dialog->MeasureEdit, "41");  // beyond the last measure
             EXPECT_TRUE(Red(dialog->MeasureEdit));
             Click(dialog->OKBtn);
           }},
          attempt([](TRehPropertiesDlg* d) {
            // Each attempt first mends the field refused before and then spoils another, so each
            // OK fails for one reason and the focus list shows which.
            Type(d->MeasureEdit, "2");
            Type(d->FigureEdit, "0");  // no label of digits: index -1
          }),
          attempt([](TRehPropertiesDlg* d) {
            // An empty field is no fault: with this one cleared, the check moves on to the
            // horizontal offset, whose -5001 is one below the range.
            Type(d->FigureEdit, "");
            Type(d->HorizontalEdit, "-5001");
          }),
          attempt([](TRehPropertiesDlg* d) {
            Type(d->HorizontalEdit, "");
            d->AssignTree->SetSelected(d->AssignTree->NextSibling(d->AssignTree->Root()));  // the staff branch
          }),
          {"Rehearsal Figure Properties", [&](HWND w) {
             auto* dialog = DialogOf<TRehPropertiesDlg>(w);
             focus.push_back(dialog->ActiveControl() ? dialog->ActiveControl()->Name() : "");
             // The third root, the branch of staff lists, comes up closed as the setting says. Its
             // first child is a real assignment, so this OK goes through.
             ui::TreeNode lists = dialog->AssignTree->NextSibling(dialog->AssignTree->NextSibling(dialog->AssignTree->Root()));
             EXPECT_FALSE(dialog->AssignTree->Expanded(lists));
             dialog->AssignTree->Expand(lists, true);
             dialog->AssignTree->SetSelected(dialog->AssignTree->FirstChild(lists));
             Click(dialog->OKBtn);
           }}});
  RunPropertiesDialog(window, false);
  EXPECT_EQ(selectedStaff, "Oboe");
  EXPECT_EQ(focus, (std::vector<std::string>{"MeasureEdit", "FigureEdit", "HorizontalEdit", "AssignTree"}));
  // The staff that the figure had before is replaced by the first staff list.
  EXPECT_EQ(DecodeAssignment(static_cast<uint16_t>(window.doc.stored(2, 0).get(AssignmentRecord::flags))),
            (StaffAssignment{AssignmentKind::StaffList, 1}));
  EXPECT_EQ(window.settings.staffListBranchExpanded, 1);  // stored when the dialog closed
}

// ---- Renumber and gaps ----------------------------------------------------------

TEST(RehearsalRenumberDialog, RangeFollowsTheStartAndOkNeedsAValidOne) {
  Host();
  Style letters;
  letters.numberingStyle = 1;
  // Three figures are to be renumbered, so the range covers three labels: start index 2 is C, and
  // C, D, E gives "C - E".
  TRehRenumberDlg dialog(Host(), letters, 3);
  dialog.SetStart(2);
  EXPECT_EQ(dialog.StartEdit->Text(), "C");
  EXPECT_EQ(dialog.RangeStatic->Text(), "C - E");
  EXPECT_TRUE(dialog.OKBtn->Enabled());
  // The "C" on the way is valid; the added character makes the text no label, which empties the
  // range, disables OK and turns the start into -1.
  Type(dialog.StartEdit, "C?");
  EXPECT_EQ(dialog.RangeStatic->Text(), "?? - ??");
  EXPECT_FALSE(dialog.OKBtn->Enabled());
  EXPECT_EQ(dialog.Start(), -1);
  Type(dialog.StartEdit, "Y");
  ClickArrow(dialog.StartUpDown, true);
  EXPECT_EQ(dialog.StartEdit->Text(), "Z");
  EXPECT_EQ(dialog.RangeStatic->Text(), "Z - AB");  // bijective: AA, AB, ...
}

TEST(RehearsalGapsDialog, LimitsOutsideTwoToThousandAreRefused) {
  FakeWindow window;
  window.settings.gapLargerThan = 40;
  window.settings.gapLessThan = 20;
  std::vector<std::string> stillOpen;
  // Notes what the field held before this attempt. From the second step on that is the text just
  // refused, which proves that the dialog stayed open with it.
  auto tryLimit = [&](const char* larger) {
    return Step{"Point-at Settings", [&stillOpen, larger](HWND w) {
                  auto* dialog = DialogOf<TGapsEditDlg>(w);
                  stillOpen.push_back(dialog->LargerEdit->Text());
                  Type(dialog->LargerEdit, larger);
                  Click(dialog->OKBtn);
                }};
  };
  // 1 and 1001 lie just outside the limits and 12.5 is no whole number. 1000 is the upper limit
  // itself and is accepted, which ends the dialog.
  Answer({tryLimit("1"), tryLimit("1001"), tryLimit("12.5"), tryLimit("1000")});
  EXPECT_TRUE(RunGapsDialog(window));
  EXPECT_EQ(stillOpen, (std::vector<std::string>{"40", "1", "1001", "12.5"}));
  EXPECT_EQ(window.settings.gapLargerThan, 1000);
  EXPECT_EQ(window.settings.gapLessThan, 20);

  // OK with untouched fields closes the dialog too, but the result says whether a limit changed.
  Answer({{"Point-at Settings", [](HWND w) { Click(DialogOf<TGapsEditDlg>(w)->OKBtn); }}});
  EXPECT_FALSE(RunGapsDialog(window));  // nothing changed
}

}  // namespace
}  // namespace suite::rehearsal

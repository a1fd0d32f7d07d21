// "Create Rehearsal Figures Based On..." on real windows: its controls and
// enabling rules, its checks on OK with their message boxes, and
// RunSequenceDialog over a window of the test's own whose document is the test
// host's record store.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "corda_binding.h"
#include "fx_host.h"
#include "rehearsal_commands.h"
#include "rehearsal_labels.h"
#include "rehearsal_sequence.h"
#include "rehearsal_fixture.h"
#include "test_host_window.h"
#include "message_box_catcher.h"
#include "ui.h"
#include "vxtools_rehearsalseqdlg.h"
#include "vxtools_rehearsalwindow.h"

// The suite's version word, which the plug-in's entry unit defines.
const uint32_t hostapi::kCallerVersionWord = 0x0A010000;

namespace suite::rehearsal {
namespace {

// The window is created on the first call and kept in a static, so later calls return the same
// handle. The library's start-up, the tool windows and the dialogs built here use it as their host
// or parent.
HWND Host() {
  static HWND host = testsupport::CreateTestHostWindow("RehearsalSequenceTestHost", 900, 700);
  return host;
}

// The model's fixture document with `count` measures; its figures by measure.
class StoreDocument : public test::FixtureDocument {
 public:
  explicit StoreDocument(int count) { measureRecords(count); }
  // Measures are scanned from 1 upwards and a measure is listed once per figure on it. The result
  // is therefore in measure order whatever order the figures were created in, and two figures on
  // one measure give that number twice.
  std::vector<int16_t> figureMeasures() {
    std::vector<int16_t> found;
    for (int16_t m = 1; m <= measures; ++m)
      for (int16_t i = 0; i < count(m); ++i) found.push_back(m);
    return found;
  }
};

// Stands in for the tool window that RunSequenceDialog works on. Its members are public so that a
// test can set the settings beforehand and read the document, reload count and reports afterwards.
class FakeWindow : public RehearsalWindow {
 public:
  // Members are built in the order they are declared, so document exists before figures is
  // constructed from it. Keep document declared ahead of figures.
  explicit FakeWindow(int measures) : document(measures), figures(document) { form.Show(); }
  TBaseForm form{Host(), "TRehearsalFigForm", "Rehearsal Figures", ui::Rect{40, 40, 400, 300}};
  StoreDocument document;
  FigureList figures;
  GeneralSettings settings;
  PositionPresets presets{};
  Style style;
  bool hasStyle = true;
  int reloads = 0;
  std::vector<std::string> reports;

  TBaseForm& Form() override { return form; }
  RehearsalDocument& Document() override { return document; }
  FigureList& Figures() override { return figures; }
  RowSet SelectedRows() override { return {}; }
  const Style* ActiveStyle() override { return hasStyle ? &style : nullptr; }
  // Counts the call and empties the list without reading the document again. Tests therefore look
  // for created figures in the document, not in this list.
  void ReloadFigures(int) override {
    ++reloads;
    figures.entries().clear();
  }
  void ActiveStyleChanged() override {}
  // Keeps the command's text and drops the result, so a test can check which command was reported
  // but not the details of its outcome.
  void ReportCommandResult(const CommandResult&, const std::string& what) override { reports.push_back(what); }
  GeneralSettings& Settings() override { return settings; }
  PositionPresets& Presets() override { return presets; }
};

// What the user does in the dialog once it shows, and whether the tool
// window's collapse was off meanwhile.
std::function<void(TRehearsalSeqenceDlg&)> g_answer;
// Reset to true before each run, so the test's expectation of false can only be met if
// AnswerDialog found the dialog and saw the form's collapse switched off.
bool g_collapseDuring = true;
TBaseForm* g_form = nullptr;

// Timer callback that runs while RunSequenceDialog is busy with its dialog. Until a visible dialog
// with the expected caption and type is found it just returns, and the timer fires again 20 ms
// later.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND w = FindWindowA(nullptr, "Create Rehearsal Figures Based On...");
  auto* dialog = dynamic_cast<TRehearsalSeqenceDlg*>(ui::Control::FromHandle(w));
  if (!dialog || !IsWindowVisible(w)) return;
  // The timer is stopped before the answer runs. The answer may open a message box, whose own
  // message loop would otherwise dispatch this timer again and answer the same dialog twice.
  KillTimer(nullptr, timer);
  g_collapseDuring = g_form && g_form->CollapseOnDeactivate;
  g_answer(*dialog);
}

// SendMessage returns only after the control has handled the click, so a test can check the
// effects on the next line without pumping messages.
void Click(ui::Control* c) { SendMessageA(c->Handle(), BM_CLICK, 0, 0); }
void Key(ui::Control* c, WORD key) { SendMessageA(c->Handle(), WM_KEYDOWN, key, 0); }
void Type(ui::Edit* edit, const std::string& text) {
  SendMessageA(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

class RehearsalSequenceDialog : public ::testing::Test {
 protected:
  // The library as the host loads and initialises it, bound as the suite binds
  // it before a tool window opens: the texts go through its tables.
  static void SetUpTestSuite() {
    // A null module gives the path of the test program. Cutting after the last backslash keeps the
    // folder with its separator, so the library is looked for in Plugins beside the program,
    // whatever the current directory is.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    file = file.substr(0, file.find_last_of('\\') + 1) + "Plugins\\cordalib.fxt";
    HMODULE library = ::LoadLibraryA(file.c_str());
    ASSERT_NE(library, nullptr) << file;
    using Init = int16_t(WINAPI*)(HWND, int32_t);
    // The cast goes through void* because GetProcAddress returns a generic function pointer, and
    // compilers may warn when that is cast straight to a different signature.
    auto init = reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(library, "FinaleExtensionInit")));
    ASSERT_NE(init, nullptr);
    // The library is initialised before the handshake binds it, in the order the host and the
    // suite would do it. Each ASSERT ends the set-up at the first step that fails.
    ASSERT_EQ(init(Host(), 0), 1);
    ASSERT_TRUE(CordaHandshake(2, 14));
  }
  void SetUp() override { ui::Application::Initialize(); }

  // Message boxes are answered with OK as they come up; what they said is kept.
  testsupport::MessageBoxCatcher boxes;

  // RunSequenceDialog with the user's answer.
  void Run(FakeWindow& window, std::function<void(TRehearsalSeqenceDlg&)> answer) {
    // The answer and the form are in place before the timer starts, since the callback reads both.
    // RunSequenceDialog returns once the dialog has closed, and g_form is then cleared because the
    // window belongs to the calling test.
    g_answer = std::move(answer);
    g_form = &window.form;
    g_collapseDuring = true;
    SetTimer(nullptr, 0, 20, AnswerDialog);
    RunSequenceDialog(window);
    g_form = nullptr;
  }
};

TEST_F(RehearsalSequenceDialog, ShowsTheSavedChoicesAndFollowsTheEnablingRules) {
  StoreDocument document(20);
  Style style;
  TRehearsalSeqenceDlg dialog(Host(), document, style);
  GeneralSettings settings;
  settings.sequenceMethod = SequenceMethod::MeasureNumbers;
  settings.reoccurringStart = 50;  // beyond the document: its last measure
  settings.reoccurringEach = 4;
  settings.firstFigureIndex = 2;
  settings.lastMeasuresWithout = 3;
  settings.appendToExisting = 0;
  settings.tempoChanges = 0;
  dialog.Load(settings);

  EXPECT_EQ(dialog.Text(), "Create Rehearsal Figures Based On...");
  EXPECT_EQ(dialog.OKBtn->Text(), "Create figures");
  EXPECT_EQ(dialog.BarlineSheet->Caption(), "...Barline Styles");
  EXPECT_EQ(dialog.MeasureSheet->Caption(), "...Measure Numbers");
  EXPECT_EQ(dialog.OtherSheet->Caption(), "...Other");
  EXPECT_EQ(dialog.PageControl->ActivePage(), dialog.MeasureSheet);
  EXPECT_EQ(dialog.StartEdit->Text(), "20");
  EXPECT_EQ(dialog.EachEdit->Text(), "4");
  // The step between figures can be as large as the number of measures, here 20.
  EXPECT_EQ(dialog.EachUpDown->Max(), 20);
  // The expected label is computed with the style's own numbering and its J setting, so the check
  // does not depend on what the default style happens to be.
  EXPECT_EQ(dialog.FirstFigureEdit->Text(), FigureLabel(2, style.numberingStyle, style.excludeJ != 0));
  EXPECT_EQ(dialog.NeverEdit->Text(), "3");
  EXPECT_FALSE(dialog.AppendCheck->Checked());

  // The reoccurring fields follow the choice; the custom memo shows its hint
  // while empty, and loses it again.
  EXPECT_TRUE(dialog.StartEdit->Enabled());
  Click(dialog.CustomRadio);
  EXPECT_FALSE(dialog.StartEdit->Enabled());
  EXPECT_FALSE(dialog.EachUpDown->Enabled());
  // The hint is real text in the memo, so Text() returns it like typed input. The check on OK has
  // to tell the two apart, which the "custom showing its hint" case below covers.
  EXPECT_EQ(dialog.CustomMemo->Text(), "Create a measure sequence by using any of these delimiters: Comma, Space, Return");
  Click(dialog.ReoccurringRadio);
  EXPECT_TRUE(dialog.EachEdit->Enabled());
  EXPECT_EQ(dialog.CustomMemo->Text(), "");
  // The tempo sources follow "Playback tempo changes".
  EXPECT_FALSE(dialog.TempoToolCheck->Enabled());
  // Tempo changes were loaded as 0, so this click turns the box on. That is why 1 is expected in
  // the stored settings further down.
  Click(dialog.TempoChangeCheck);
  EXPECT_TRUE(dialog.MeasureExpressionCheck->Enabled() && dialog.NoteExpressionCheck->Enabled() &&
              dialog.TempoToolCheck->Enabled());

  // A label's accelerator focuses its field, on the sheet that shows.
  dialog.Show();
  EXPECT_TRUE(dialog.DialogChar('s'));
  EXPECT_TRUE(dialog.StartEdit->Focused());
  EXPECT_TRUE(dialog.DialogChar('f'));
  EXPECT_TRUE(dialog.FirstFigureEdit->Focused());
  EXPECT_TRUE(dialog.DialogChar('n'));  // "&New figures each" before "&Never create..."
  EXPECT_TRUE(dialog.EachEdit->Focused());

  // Up and Down step the first figure's label and the start measure (within
  // the document).
  Key(dialog.FirstFigureEdit, VK_UP);
  EXPECT_EQ(dialog.FirstFigureEdit->Text(), FigureLabel(3, style.numberingStyle, style.excludeJ != 0));
  // The start measure is already 20, the last one, so Up leaves it there. The two Down keys then
  // give 19 and 18, and 18 is what Store must write.
  Key(dialog.StartEdit, VK_UP);
  EXPECT_EQ(dialog.StartEdit->Text(), "20");
  Key(dialog.StartEdit, VK_DOWN);
  Key(dialog.StartEdit, VK_DOWN);
  EXPECT_EQ(dialog.StartEdit->Text(), "18");

  GeneralSettings stored;
  // False does not mean that nothing was stored: the fields checked below are filled from the
  // dialog all the same.
  EXPECT_FALSE(dialog.Store(stored));
  EXPECT_EQ(stored.sequenceMethod, SequenceMethod::MeasureNumbers);
  EXPECT_EQ(stored.firstFigureIndex, 3);
  EXPECT_EQ(stored.reoccurringStart, 18);
  EXPECT_EQ(stored.reoccurringEach, 4);
  EXPECT_EQ(stored.lastMeasuresWithout, 3);
  EXPECT_EQ(stored.tempoChanges, 1);
  EXPECT_EQ(stored.appendToExisting, 0);
}

// Runs CheckInput over a table of inputs on a document of 20 measures. Each case states whether
// the input is accepted, which message box appears if there is one, and the measures an accepted
// input yields.
TEST_F(RehearsalSequenceDialog, OkChecksTheChosenSheet) {
  const char* kNoBox = "";
  struct Case {
    const char* what;
    std::function<void(TRehearsalSeqenceDlg&)> input;
    bool accepted;
    std::string message;  // "" : a beep only
    std::vector<int16_t> measures;
  };
  auto custom = [](const char* text) {
    return [text](TRehearsalSeqenceDlg& d) {
      d.PageControl->SetActivePage(d.MeasureSheet);
      Click(d.CustomRadio);
      // An empty text leaves the memo untouched, so the hint stays in it and is what the check
      // meets.
      if (*text) Type(d.CustomMemo, text);
    };
  };
  auto reoccurring = [](const char* start, const char* each) {
    return [start, each](TRehearsalSeqenceDlg& d) {
      d.PageControl->SetActivePage(d.MeasureSheet);
      Click(d.ReoccurringRadio);
      Type(d.StartEdit, start);
      Type(d.EachEdit, each);
    };
  };
  auto other = [](bool breakRest, bool tempo, bool tool) {
    // The flags are captured by copy because the returned function runs long after other() has
    // returned.
    return [=](TRehearsalSeqenceDlg& d) {
      d.PageControl->SetActivePage(d.OtherSheet);
      d.BreakRestCheck->SetChecked(breakRest);
      // Time and key changes are switched off in each of these cases, so that only the three flags
      // passed in decide whether the sheet has a method selected.
      d.TimeChangeCheck->SetChecked(false);
      d.KeyChangeCheck->SetChecked(false);
      d.TempoChangeCheck->SetChecked(tempo);
      d.MeasureExpressionCheck->SetChecked(false);
      d.NoteExpressionCheck->SetChecked(false);
      d.TempoToolCheck->SetChecked(tool);
    };
  };
  // The limits follow from the 20 measures: 21 is refused both as a custom measure and as a step,
  // and so is a step of 0. Start 5 with step 5 is expected to give 5, 10 and 15, without 20.
  const Case cases[] = {
      {"no barline style",
       [](TRehearsalSeqenceDlg& d) {
         d.PageControl->SetActivePage(d.BarlineSheet);
         for (ui::CheckBox* c : {d.DoubleBarlineCheck, d.FinalBarlineCheck, d.SolidBarlineCheck, d.DashedBarlineCheck,
                                 d.TickBarlineCheck, d.RepeatCheck})
           c->SetChecked(false);
       },
       false, "At least one barline style must be checked.", {}},
      {"the saved barline styles", [](TRehearsalSeqenceDlg& d) { d.PageControl->SetActivePage(d.BarlineSheet); }, true, kNoBox, {}},
      {"custom", custom("5, 9 13"), true, kNoBox, {5, 9, 13}},
      {"custom with x", custom("5, x 13"), false, "'x' is not a valid measure in this document.", {}},
      {"custom beyond the last measure", custom("5 21"), false, "'21' is not a valid measure in this document.", {}},
      {"custom showing its hint", custom(""), false, kNoBox, {}},
      {"reoccurring", reoccurring("5", "5"), true, kNoBox, {5, 10, 15}},
      {"reoccurring start no measure", reoccurring("abc", "5"), false, kNoBox, {}},
      {"reoccurring each 0", reoccurring("5", "0"), false, kNoBox, {}},
      {"reoccurring each beyond the count", reoccurring("5", "21"), false, kNoBox, {}},
      {"nothing on the other sheet", other(false, false, true), false,
       "At least one method of where to create the rehearsal figures must be selected.", {}},
      {"tempo changes without a source", other(false, true, false), false,
       "At least one method of changing tempo must be checked.", {}},
      {"tempo changes from the Tempo Tool", other(false, true, true), true, kNoBox, {}},
      {"last measures no number",
       [](TRehearsalSeqenceDlg& d) {
         // The barline sheet passes as loaded, as the "saved barline styles" case shows, so a
         // refusal here comes from the field being typed into. The first figure case relies on the
         // same thing.
         d.PageControl->SetActivePage(d.BarlineSheet);
         Type(d.NeverEdit, "x");
       },
       false, kNoBox, {}},
      {"first figure no label",
       [](TRehearsalSeqenceDlg& d) {
         d.PageControl->SetActivePage(d.BarlineSheet);
         Type(d.FirstFigureEdit, "?");
       },
       false, kNoBox, {}},
  };
  for (const Case& c : cases) {
    // A new document, style and dialog for each case, so that no input carries over to the next
    // one.
    StoreDocument document(20);
    Style style;
    TRehearsalSeqenceDlg dialog(Host(), document, style);
    GeneralSettings settings;
    settings.customSequence.clear();
    dialog.Load(settings);
    dialog.Show();
    c.input(dialog);
    // Boxes caught while the input was being made are thrown away, so that those taken after
    // CheckInput belong to the check alone.
    boxes.take();
    EXPECT_EQ(dialog.CheckInput(), c.accepted) << c.what;
    const auto shown = boxes.take();
    if (c.message.empty()) {
      EXPECT_TRUE(shown.empty()) << c.what;
    } else {
      // ASSERT rather than EXPECT, because shown[0] is read next and must exist.
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].caption, "Input Error") << c.what;
      EXPECT_EQ(shown[0].text, c.message) << c.what;
    }
    if (c.accepted) EXPECT_EQ(dialog.Measures(), c.measures) << c.what;
  }
}

TEST_F(RehearsalSequenceDialog, RunCreatesTheFiguresAndSavesTheChoices) {
  FakeWindow window(20);
  window.settings.sequenceMethod = SequenceMethod::MeasureNumbers;
  // With 0 the dialog opens on the custom choice, so the answer can type into the memo without
  // clicking a radio button first.
  window.settings.reoccurring = 0;
  window.settings.customSequence.clear();
  Run(window, [](TRehearsalSeqenceDlg& d) {
    Type(d.CustomMemo, "13 5, 9");
    Click(d.OKBtn);
  });
  EXPECT_FALSE(g_collapseDuring);
  EXPECT_TRUE(window.form.CollapseOnDeactivate);
  // The measures were typed as 13, 5, 9 but are read back in measure order, while the saved
  // setting below keeps the text exactly as typed.
  EXPECT_EQ(window.document.figureMeasures(), (std::vector<int16_t>{5, 9, 13}));
  // A single start and finish around the three figures: the user can undo them in one step.
  EXPECT_EQ(window.document.edits, (std::vector<std::string>{std::string("start ") + kUndoCreateByMeasures, "finish"}));
  EXPECT_EQ(window.settings.customSequence, "13 5, 9");
  EXPECT_EQ(window.settings.reoccurring, 0);
  EXPECT_EQ(window.reloads, 1);
  EXPECT_TRUE(boxes.take().empty());

  // Cancel: nothing saved, nothing created, nothing reloaded.
  Run(window, [](TRehearsalSeqenceDlg& d) {
    Type(d.CustomMemo, "2");
    Click(d.CancelBtn);
  });
  EXPECT_EQ(window.settings.customSequence, "13 5, 9");
  // Still the two entries of the first run, so cancelling did not even start an edit.
  EXPECT_EQ(window.document.edits.size(), 2u);
  EXPECT_EQ(window.reloads, 1);
}

TEST_F(RehearsalSequenceDialog, RunTellsWhenNoFigureWasCreated) {
  FakeWindow window(20);
  window.settings.sequenceMethod = SequenceMethod::Barlines;
  window.settings.appendToExisting = 0;
  // An existing figure is placed on measure 4 while appending is off. It must survive, because a
  // search that finds no barline has nothing to put in its place.
  ASSERT_TRUE(window.figures.CreateFigure(4, 0, window.style));
  Run(window, [](TRehearsalSeqenceDlg& d) { Click(d.OKBtn); });
  const auto shown = boxes.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "No figures created");
  EXPECT_EQ(shown[0].text,
            "No barline with the selected styles were found in the document. No rehearsal figures were created.");
  EXPECT_EQ(window.document.figureMeasures(), (std::vector<int16_t>{4}));
  // The outcome is known before an edit is started, so no empty undo step is left behind.
  EXPECT_TRUE(window.document.edits.empty());
}

TEST_F(RehearsalSequenceDialog, RunReportsAFailedCreationThatWasUndone) {
  FakeWindow window(20);
  window.settings.sequenceMethod = SequenceMethod::MeasureNumbers;
  window.settings.reoccurring = 1;
  window.settings.reoccurringStart = 4;
  window.settings.reoccurringEach = 4;
  // The store fails at the third matching call and not at the first, so records have already been
  // written by then and the undo has something to take back.
  window.document.store.failNth('C', kAssignmentTag, 3);
  const auto before = window.document.snapshot();
  Run(window, [](TRehearsalSeqenceDlg& d) { Click(d.OKBtn); });
  EXPECT_EQ(window.reports, (std::vector<std::string>{kUndoCreateByMeasures}));
  EXPECT_EQ(window.document.snapshot(), before);
  // The list is reloaded after a failure too, even though the document is back as it was.
  EXPECT_EQ(window.reloads, 1);
}

TEST_F(RehearsalSequenceDialog, ALongCustomSequenceIsCutWhenSavedAndTheUserTold) {
  // With 300 measures, the numbers 101 to 200 are all valid and all three digits long. Each adds
  // five characters with its comma and space, which makes the 500.
  FakeWindow window(300);
  window.settings.sequenceMethod = SequenceMethod::MeasureNumbers;
  window.settings.reoccurring = 0;
  std::string text;
  for (int m = 101; m <= 200; ++m) text += std::to_string(m) + ", ";  // 500 characters
  Run(window, [&text](TRehearsalSeqenceDlg& d) {
    Type(d.CustomMemo, text);
    Click(d.OKBtn);
  });
  const auto shown = boxes.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Custom Sequence");
  const std::string& kept = window.settings.customSequence;
  EXPECT_LE(kept.size(), kCustomSequenceField - 1);
  // What was kept must be an unchanged beginning of the typed text, not a rewritten list.
  EXPECT_EQ(text.compare(0, kept.size(), kept), 0);
  // Cut after a whole measure text, which the message names.
  const std::size_t end = kept.find_last_not_of(", ");
  ASSERT_NE(end, std::string::npos);
  const std::size_t start = kept.find_last_of(", ", end) + 1;
  const std::string lastMeasure = kept.substr(start, end + 1 - start);
  EXPECT_EQ(lastMeasure.size(), 3u);
  EXPECT_NE(shown[0].text.find("'" + lastMeasure + "'"), std::string::npos) << shown[0].text;
  // The figures follow the whole sequence.
  EXPECT_EQ(window.document.figureMeasures().size(), 100u);
}

}  // namespace
}  // namespace suite::rehearsal

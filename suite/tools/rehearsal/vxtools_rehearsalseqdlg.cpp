// TRehearsalSeqenceDlg and RunSequenceDialog: the choices of a series of
// figures, their checks, and the creation they ask for with what the user
// is told afterwards.  Win32.
#include "vxtools_rehearsalseqdlg.h"

#include <algorithm>
#include <cstdlib>

#include "corda_binding.h"
#include "rehearsal_commands.h"
#include "rehearsal_labels.h"
#include "rehearsal_sequence.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {

// The buttons and the page control are placed from these two: OK starts at 408 - 8 - 75 - 8 - 100
// = 217, Cancel at 325, both at height 352 - 8 - 25 = 319.
constexpr int kClientWidth = 408;
constexpr int kClientHeight = 352;

// The library's error beep; the system's when the library is not bound (the
// dialog never calls the library before the suite's handshake).
void ErrorBeep() {
  // The binding's pointer is tested before the call, since it is null until the library is bound.
  if (cordaExports().pFTX_ErrorBeep)
    cordaExports().pFTX_ErrorBeep();
  else
    MessageBeep(MB_ICONEXCLAMATION);
}

// A whole number from the text, false when it is none or out of range.
bool WholeNumber(const std::string& text, int min, int max, int* value) {
  // Only spaces are trimmed: " 12 " reads as 12, while a tab, a sign or an inner space makes the
  // text no number.
  std::size_t begin = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  const std::string digits = text.substr(begin, end - begin + 1);
  // Nine digits at most keep the value below 999,999,999 + 1, which fits a 32-bit int, so atoi
  // cannot overflow.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = std::atoi(digits.c_str());
  // On false *value is left alone; the callers act on it only after true.
  if (n < min || n > max) return false;
  *value = n;
  return true;
}

// The message with its "%s" replaced by the text.
std::string WithText(std::string message, const std::string& text) {
  const std::size_t at = message.find("%s");
  // Only the first "%s" is replaced, and a message without one comes back unchanged.
  if (at != std::string::npos) message.replace(at, 2, text);
  return message;
}

// An up-down whose edit shows something else than its position (a label, a
// measure text): the Up and Down keys in the edit step it as its buttons do.
void StepWithKeys(ui::Edit* edit, const std::function<void(int)>& step) {
  // The step function is captured by copy, because the handler lives on after this call returns
  // and the reference would dangle.
  edit->OnKeyDown = [step](WORD& key, ui::ShiftState) {
    if (key != VK_UP && key != VK_DOWN) return;
    step(key == VK_UP ? 1 : -1);
    // The key comes by reference; zeroing it marks it as handled, so the edit does not also move
    // its caret.
    key = 0;
  };
}

}  // namespace

TRehearsalSeqenceDlg::TRehearsalSeqenceDlg(HWND owner, RehearsalDocument& document, const Style& style)
    : ui::Form(owner, "TRehearsalSeqenceDlg", Tr("Create Rehearsal Figures Based On..."),
               ui::Rect{0, 0, kClientWidth + 6, kClientHeight + 28}, ui::BorderStyle::Dialog),
      document_(document),
      style_(style),
      measureCount_(std::max(document.measureCount(), 0)) {
  SetClientSize(kClientWidth, kClientHeight);
  Position = ui::FormPosition::OwnerCenter;
  // At least 1, so a document without measures still gives the up-downs a valid range of 1 to 1.
  const int lastMeasure = std::max(measureCount_, 1);

  PageControl = Add<ui::PageControl>("PageControl", ui::Rect{8, 8, kClientWidth - 16, 236});
  // The page order is the order of the SequenceMethod values: Load picks a page by the saved
  // number and Method casts the page index back. Reordering the pages would change what saved
  // settings mean.
  BarlineSheet = PageControl->AddPage("BarlineSheet", Tr("...Barline Styles"));
  MeasureSheet = PageControl->AddPage("MeasureSheet", Tr("...Measure Numbers"));
  OtherSheet = PageControl->AddPage("OtherSheet", Tr("...Other"));

  BarlineSheet->Add<ui::BevelStaticText>("BarlineCaption", ui::Rect{8, 10, 360, 17},
                                         Tr("Rehearsal figures after these styles"));
  DoubleBarlineCheck = BarlineSheet->Add<ui::CheckBox>("DoubleBarlineCheck", ui::Rect{24, 36, 200, 18}, Tr("&Double barline"));
  FinalBarlineCheck = BarlineSheet->Add<ui::CheckBox>("FinalBarlineCheck", ui::Rect{24, 60, 200, 18}, Tr("F&inal barline"));
  SolidBarlineCheck = BarlineSheet->Add<ui::CheckBox>("SolidBarlineCheck", ui::Rect{24, 84, 200, 18}, Tr("&Solid barline"));
  DashedBarlineCheck = BarlineSheet->Add<ui::CheckBox>("DashedBarlineCheck", ui::Rect{24, 108, 200, 18}, Tr("Da&shed barline"));
  TickBarlineCheck = BarlineSheet->Add<ui::CheckBox>("TickBarlineCheck", ui::Rect{24, 132, 200, 18}, Tr("&Tick barline"));
  RepeatCheck = BarlineSheet->Add<ui::CheckBox>("RepeatCheck", ui::Rect{24, 164, 200, 18}, Tr("Beginning of &Repeat"));

  ReoccurringRadio = MeasureSheet->Add<ui::RadioButton>("ReoccurringRadio", ui::Rect{8, 10, 240, 18},
                                                        Tr("&Reoccurring Sequence:"));
  StartLabel = MeasureSheet->Add<ui::StaticText>("StartLabel", ui::Rect{28, 37, 120, 17}, Tr("&Start at measure:"));
  StartEdit = MeasureSheet->Add<ui::Edit>("StartEdit", ui::Rect{150, 34, 60, 22});
  StartUpDown = MeasureSheet->Add<ui::UpDown>("StartUpDown", ui::Rect{210, 34, 16, 22}, 1, lastMeasure);
  StartUpDown->SetAssociate(StartEdit);
  StartUpDown->Detach();  // the edit shows a measure text, not the position
  StartLabel->FocusControl = StartEdit;
  EachLabel = MeasureSheet->Add<ui::StaticText>("EachLabel", ui::Rect{28, 65, 120, 17}, Tr("&New figures each"));
  EachEdit = MeasureSheet->Add<ui::Edit>("EachEdit", ui::Rect{150, 62, 44, 22});
  EachUpDown = MeasureSheet->Add<ui::UpDown>("EachUpDown", ui::Rect{194, 62, 16, 22}, 1, lastMeasure);
  // Not detached, unlike the start field: this edit shows the position itself as a plain number.
  EachUpDown->SetAssociate(EachEdit);
  EachLabel->FocusControl = EachEdit;
  EachMeasuresLabel = MeasureSheet->Add<ui::StaticText>("EachMeasuresLabel", ui::Rect{218, 65, 120, 17}, Tr("measures"));
  CustomRadio = MeasureSheet->Add<ui::RadioButton>("CustomRadio", ui::Rect{8, 96, 240, 18}, Tr("&Custom Sequence:"));
  CustomMemo = MeasureSheet->Add<ui::Memo>("CustomMemo", ui::Rect{28, 118, 340, 84});
  // A limit of 0 lifts a Win32 edit control's default text limit. A long sequence can be typed and
  // used whole; it is shortened only when stored.
  CustomMemo->SetMaxLength(0);
  ReoccurringRadio->OnClick = [this] { ReoccurringClick(); };
  CustomRadio->OnClick = [this] { CustomClick(); };
  // Typing starts on an empty memo, not after the hint.
  CustomMemo->OnEnter = [this] {
    if (CustomMemo->Text() == CustomHint()) CustomMemo->SetText("");
  };
  // Only the direction of the click is used. StepStart works out the new measure from the edit's
  // text, so a measure typed by hand is the one stepped from.
  StartUpDown->OnClick = [this](ui::UpDownButton button, int) { StepStart(button == ui::UpDownButton::Up ? 1 : -1); };
  StepWithKeys(StartEdit, [this](int step) { StepStart(step); });

  BreakRestCheck = OtherSheet->Add<ui::CheckBox>("BreakRestCheck", ui::Rect{8, 12, 360, 18},
                                                 Tr("After &Measures with \"Break multi-measure rest\" attribute"));
  TimeChangeCheck = OtherSheet->Add<ui::CheckBox>("TimeChangeCheck", ui::Rect{8, 38, 360, 18}, Tr("After Time Signature Changes"));
  KeyChangeCheck = OtherSheet->Add<ui::CheckBox>("KeyChangeCheck", ui::Rect{8, 64, 360, 18}, Tr("After Key Signature Changes"));
  TempoChangeCheck = OtherSheet->Add<ui::CheckBox>("TempoChangeCheck", ui::Rect{8, 90, 360, 18}, Tr("&Playback tempo changes:"));
  MeasureExpressionCheck = OtherSheet->Add<ui::CheckBox>("MeasureExpressionCheck", ui::Rect{28, 114, 300, 18},
                                                         Tr("M&easure-attached Expressions"));
  NoteExpressionCheck = OtherSheet->Add<ui::CheckBox>("NoteExpressionCheck", ui::Rect{28, 138, 300, 18},
                                                      Tr("N&ote-attached Expressions"));
  TempoToolCheck = OtherSheet->Add<ui::CheckBox>("TempoToolCheck", ui::Rect{28, 162, 300, 18}, Tr("Single &Tempo Tool markings"));
  TempoChangeCheck->OnClick = [this] { UpdateEnabling(); };

  FirstFigureLabel = Add<ui::StaticText>("FirstFigureLabel", ui::Rect{8, 257, 90, 17}, Tr("&First figure:"));
  FirstFigureEdit = Add<ui::Edit>("FirstFigureEdit", ui::Rect{100, 254, 60, 22});
  // The position is a figure index counted from 0; the edit shows that index as a label in the
  // style's numbering.
  FirstFigureUpDown = Add<ui::UpDown>("FirstFigureUpDown", ui::Rect{160, 254, 16, 22}, 0, kMaxFigureIndex);
  FirstFigureUpDown->SetAssociate(FirstFigureEdit);
  FirstFigureUpDown->Detach();  // the edit shows a label of the style
  FirstFigureLabel->FocusControl = FirstFigureEdit;
  FirstFigureUpDown->OnClick = [this](ui::UpDownButton button, int) {
    StepFirstFigure(button == ui::UpDownButton::Up ? 1 : -1);
  };
  StepWithKeys(FirstFigureEdit, [this](int step) { StepFirstFigure(step); });
  AppendCheck = Add<ui::CheckBox>("AppendCheck", ui::Rect{210, 256, 190, 18}, Tr("&Append to existing"));
  NeverLabel = Add<ui::StaticText>("NeverLabel", ui::Rect{8, 289, 170, 17}, Tr("&Never create figures in the"));
  NeverEdit = Add<ui::Edit>("NeverEdit", ui::Rect{180, 286, 44, 22});
  NeverUpDown = Add<ui::UpDown>("NeverUpDown", ui::Rect{224, 286, 16, 22}, 0, 1000);
  NeverUpDown->SetAssociate(NeverEdit);
  NeverLabel->FocusControl = NeverEdit;
  NeverLastLabel = Add<ui::StaticText>("NeverLastLabel", ui::Rect{246, 289, 160, 17}, Tr("last measures of the piece"));

  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{kClientWidth - 8 - 75 - 8 - 100, kClientHeight - 8 - 25, 100, 25},
                          Tr("Create figures"));
  OKBtn->ModalResult = ui::mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{kClientWidth - 8 - 75, kClientHeight - 8 - 25, 75, 25}, Tr("Cancel"));
  CancelBtn->ModalResult = ui::mrCancel;
  CancelBtn->Cancel = true;

  OnCloseQuery = [this](bool& canClose) {
    // Only OK is checked; Cancel closes with any input. CheckInput also fills measures_, so the
    // measures are to be read after an accepted OK.
    if (ModalResult() == ui::mrOk) canClose = CheckInput();
  };
}

std::string TRehearsalSeqenceDlg::CustomHint() {
  return Tr("Create a measure sequence by using any of these delimiters: Comma, Space, Return");
}

void TRehearsalSeqenceDlg::Load(const GeneralSettings& s) {
  // A saved number outside the three pages is brought to the nearest one: 7 opens the last page,
  // -1 the first.
  const int method = std::clamp(static_cast<int>(s.sequenceMethod), 0, 2);
  PageControl->SetActivePage(PageControl->Page(method));
  // This order is the layout of barlineStyles and must match the array in Store, or saved choices
  // would move to other boxes.
  ui::CheckBox* barlines[6] = {DoubleBarlineCheck, FinalBarlineCheck, SolidBarlineCheck,
                               DashedBarlineCheck, TickBarlineCheck,  RepeatCheck};
  for (int i = 0; i < 6; ++i) barlines[i]->SetChecked(s.barlineStyles[static_cast<std::size_t>(i)] != 0);

  // Settings may come from a longer score: a start of 120 in a document of 80 measures becomes 80.
  // With no measures it becomes 1.
  const int start = std::clamp<int>(s.reoccurringStart, 1, std::max(measureCount_, 1));
  StartUpDown->SetPosition(start);
  // The edit takes the document's text for the measure, which may differ from its number; the
  // up-down keeps the number.
  StartEdit->SetText(document_.measureText(start));
  EachUpDown->SetPosition(std::clamp<int>(s.reoccurringEach, 1, std::max(measureCount_, 1)));
  EachEdit->SetText(std::to_string(EachUpDown->Position()));
  CustomMemo->SetText(s.customSequence);
  // The radio buttons come after the memo's text, so that CustomClick, should it run, sees the
  // loaded sequence and adds the hint only to an empty memo.
  if (s.reoccurring)
    ReoccurringRadio->SetChecked(true);
  else
    CustomRadio->SetChecked(true);

  BreakRestCheck->SetChecked(s.afterBreakRest != 0);
  TimeChangeCheck->SetChecked(s.afterTimeChange != 0);
  KeyChangeCheck->SetChecked(s.afterKeyChange != 0);
  TempoChangeCheck->SetChecked(s.tempoChanges != 0);
  MeasureExpressionCheck->SetChecked(s.tempoFromMeasureExpressions != 0);
  NoteExpressionCheck->SetChecked(s.tempoFromNoteExpressions != 0);
  TempoToolCheck->SetChecked(s.tempoFromTempoTool != 0);

  const int first = std::clamp<int>(s.firstFigureIndex, 0, kMaxFigureIndex);
  FirstFigureUpDown->SetPosition(first);
  // FigureLabel and FigureIndex must be given the same numbering style and J setting, since the
  // label written here is read back into an index later.
  FirstFigureEdit->SetText(FigureLabel(first, style_.numberingStyle, style_.excludeJ != 0));
  AppendCheck->SetChecked(s.appendToExisting != 0);
  NeverUpDown->SetPosition(std::clamp<int>(s.lastMeasuresWithout, 0, 1000));
  NeverEdit->SetText(std::to_string(NeverUpDown->Position()));
  // Brings the dependent controls in line with the loaded choices, whether or not setting the
  // checks raised any clicks.
  UpdateEnabling();
}

// Saves the choices of all three pages, not just the active one, and returns true when the custom
// sequence had to be cut to fit.
bool TRehearsalSeqenceDlg::Store(GeneralSettings& s) const {
  s.sequenceMethod = Method();
  const ui::CheckBox* barlines[6] = {DoubleBarlineCheck, FinalBarlineCheck, SolidBarlineCheck,
                                     DashedBarlineCheck, TickBarlineCheck,  RepeatCheck};
  for (int i = 0; i < 6; ++i) s.barlineStyles[static_cast<std::size_t>(i)] = barlines[i]->Checked() ? 1 : 0;
  s.reoccurring = ReoccurringRadio->Checked() ? 1 : 0;
  const int start = document_.stringToMeasure(StartEdit->Text());
  // CheckInput tests this field only when its own page and radio button are chosen. An unusable
  // text on another page therefore must not be saved, and the earlier setting stays.
  if (start >= 1 && start <= measureCount_) s.reoccurringStart = static_cast<int16_t>(start);
  int each = 0;
  if (WholeNumber(EachEdit->Text(), 1, std::max(measureCount_, 1), &each)) s.reoccurringEach = static_cast<int16_t>(each);
  std::string custom = CustomText();
  // Works on a copy of the text, so neither the memo nor the measures already gathered by
  // CheckInput are shortened.
  const bool cut = FitCustomSequence(&custom);
  s.customSequence = custom;
  s.afterBreakRest = BreakRestCheck->Checked();
  s.afterTimeChange = TimeChangeCheck->Checked();
  s.afterKeyChange = KeyChangeCheck->Checked();
  s.tempoChanges = TempoChangeCheck->Checked();
  s.tempoFromMeasureExpressions = MeasureExpressionCheck->Checked();
  s.tempoFromNoteExpressions = NoteExpressionCheck->Checked();
  s.tempoFromTempoTool = TempoToolCheck->Checked();
  const int32_t first = FigureIndex(FirstFigureEdit->Text(), style_.numberingStyle, style_.excludeJ != 0);
  if (first >= 0 && first <= kMaxFigureIndex) s.firstFigureIndex = static_cast<int16_t>(first);
  s.appendToExisting = AppendCheck->Checked();
  int never = 0;
  // The same bounds as in CheckInput and on the up-down; changing one means changing the others.
  if (WholeNumber(NeverEdit->Text(), 0, 1000, &never)) s.lastMeasuresWithout = static_cast<int16_t>(never);
  return cut;
}

SequenceMethod TRehearsalSeqenceDlg::Method() const {
  // The clamp keeps the cast within the three methods, even if no page were active.
  const int page = std::clamp(PageControl->ActivePageIndex(), 0, 2);
  return static_cast<SequenceMethod>(page);
}

bool TRehearsalSeqenceDlg::CheckInput() {
  // OK may be pressed again after a refusal, so measures from the earlier attempt are dropped
  // first. For the barline and other methods the list stays empty.
  measures_.clear();
  // The first figure and the last measures to leave out apply to all methods, so they are checked
  // before the active page.
  const int32_t first = FigureIndex(FirstFigureEdit->Text(), style_.numberingStyle, style_.excludeJ != 0);
  if (first < 0 || first > kMaxFigureIndex) {
    Refuse(FirstFigureEdit);
    return false;
  }
  int never = 0;
  if (!WholeNumber(NeverEdit->Text(), 0, 1000, &never)) {
    Refuse(NeverEdit);
    return false;
  }
  // Only the active page can refuse the input; wrong entries on the other two do not block OK.
  switch (Method()) {
    case SequenceMethod::Barlines: {
      const bool any = DoubleBarlineCheck->Checked() || FinalBarlineCheck->Checked() || SolidBarlineCheck->Checked() ||
                       DashedBarlineCheck->Checked() || TickBarlineCheck->Checked() || RepeatCheck->Checked();
      // InputError returns false, which becomes this check's refusal. The focus goes to the first
      // box of the group.
      if (!any) return InputError(Tr("At least one barline style must be checked."), DoubleBarlineCheck);
      return true;
    }
    case SequenceMethod::MeasureNumbers: {
      if (ReoccurringRadio->Checked()) {
        const int start = document_.stringToMeasure(StartEdit->Text());
        if (start < 1 || start > measureCount_) {
          Refuse(StartEdit);
          return false;
        }
        int each = 0;
        // The start check above has already refused a document without measures, so the upper
        // bound is at least 1 here.
        if (!WholeNumber(EachEdit->Text(), 1, measureCount_, &each)) {
          Refuse(EachEdit);
          return false;
        }
        measures_ = ReoccurringMeasures(start, each, measureCount_);
        return true;
      }
      std::string bad;
      // CustomText has taken out the hint. On failure the offending piece comes back in bad and is
      // named in the message.
      if (!CustomMeasures(document_, CustomText(), &measures_, &bad))
        return InputError(WithText(Tr("'%s' is not a valid measure in this document."), bad), CustomMemo);
      // An empty memo, or one that still shows the hint, parses without error but names no
      // measure, so it is refused here.
      if (measures_.empty()) {
        Refuse(CustomMemo);
        return false;
      }
      return true;
    }
    case SequenceMethod::Other: {
      // The three tempo sources do not count by themselves: they are disabled while the tempo box
      // is clear, yet may still carry a check.
      if (!BreakRestCheck->Checked() && !TimeChangeCheck->Checked() && !KeyChangeCheck->Checked() &&
          !TempoChangeCheck->Checked())
        return InputError(Tr("At least one method of where to create the rehearsal figures must be selected."),
                          BreakRestCheck);
      // The tempo box alone names no place to look for changes, so at least one of its sources
      // must be checked too.
      if (TempoChangeCheck->Checked() && !MeasureExpressionCheck->Checked() && !NoteExpressionCheck->Checked() &&
          !TempoToolCheck->Checked())
        return InputError(Tr("At least one method of changing tempo must be checked."), MeasureExpressionCheck);
      return true;
    }
  }
  return true;
}

bool TRehearsalSeqenceDlg::InputError(const std::string& text, ui::Control* focus) {
  // For mistakes that need explaining; it returns false so that CheckInput can return the call
  // directly. Refuse serves single fields, where a beep and the focus are enough.
  MessageBoxA(Handle(), text.c_str(), Tr("Input Error").c_str(), MB_OK | MB_ICONERROR);
  focus->SetFocus();
  return false;
}

void TRehearsalSeqenceDlg::Refuse(ui::Control* focus) {
  ErrorBeep();
  focus->SetFocus();
}

void TRehearsalSeqenceDlg::UpdateEnabling() {
  // The custom memo is not switched here: it stays enabled in both modes, so its text can be
  // edited at any time.
  const bool reoccurring = ReoccurringRadio->Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{StartLabel, StartEdit, StartUpDown, EachLabel, EachEdit,
                                                            EachUpDown, EachMeasuresLabel})
    c->SetEnabled(reoccurring);
  const bool tempo = TempoChangeCheck->Checked();
  // Disabling leaves the checks as they are, so they are back in force when the tempo box is
  // checked again.
  for (ui::Control* c : {MeasureExpressionCheck, NoteExpressionCheck, TempoToolCheck}) c->SetEnabled(tempo);
}

void TRehearsalSeqenceDlg::ReoccurringClick() {
  // Only the hint is removed; a sequence the user typed survives switching between the two modes.
  if (CustomMemo->Text() == CustomHint()) CustomMemo->SetText("");
  UpdateEnabling();
}

void TRehearsalSeqenceDlg::CustomClick() {
  // The hint goes only into an empty memo, so it never replaces a typed sequence.
  if (CustomMemo->Text().empty()) CustomMemo->SetText(CustomHint());
  UpdateEnabling();
}

std::string TRehearsalSeqenceDlg::CustomText() const {
  const std::string text = CustomMemo->Text();
  // The hint is display text, not input. Left in, its words would be parsed as measures and saved
  // with the settings.
  return text == CustomHint() ? std::string() : text;
}

void TRehearsalSeqenceDlg::StepFirstFigure(int step) {
  // Stepping starts from the typed label, since the detached up-down does not follow typing. If
  // the label does not read, the last stored position takes over.
  int32_t index = FigureIndex(FirstFigureEdit->Text(), style_.numberingStyle, style_.excludeJ != 0);
  if (index < 0 || index > kMaxFigureIndex) index = FirstFigureUpDown->Position();
  // Stops at both ends instead of wrapping: Down at index 0 stays at 0.
  index = std::clamp<int32_t>(index + step, 0, kMaxFigureIndex);
  FirstFigureUpDown->SetPosition(index);
  FirstFigureEdit->SetText(FigureLabel(index, style_.numberingStyle, style_.excludeJ != 0));
  FirstFigureEdit->SelectAll();
}

void TRehearsalSeqenceDlg::StepStart(int step) {
  // Without measures the clamp below would get a lower bound of 1 above an upper bound of 0, which
  // std::clamp does not allow.
  if (measureCount_ < 1) return;
  int measure = document_.stringToMeasure(StartEdit->Text());
  // A text that is no measure of the document falls back to the last position, so stepping also
  // repairs a bad entry.
  if (measure < 1 || measure > measureCount_) measure = StartUpDown->Position();
  // In a score of 80 measures, Up at 80 stays at 80 and Down at 1 stays at 1.
  measure = std::clamp(measure + step, 1, measureCount_);
  StartUpDown->SetPosition(measure);
  StartEdit->SetText(document_.measureText(measure));
  StartEdit->SelectAll();
}

void RunSequenceDialog(RehearsalWindow& window) {
  const Style* active = window.ActiveStyle();
  if (!active) {
    ErrorBeep();
    return;
  }
  // A copy, so the dialog and the creation work with one fixed style, whatever happens to the
  // object behind the window's pointer.
  const Style style = *active;
  TBaseForm& form = window.Form();
  // Lasts to the end of the function, so it also covers the creation and the messages that follow
  // the dialog.
  WindowBusyScope busy(form);
  GeneralSettings& settings = window.Settings();
  // Set only after an accepted OK; the cancelled path returns before it is used.
  SequenceMethod method;
  std::vector<int16_t> measures;
  {
    TRehearsalSeqenceDlg dialog(form.Handle(), window.Document(), style);
    dialog.Load(settings);
    if (dialog.ShowModal() != ui::mrOk) return;
    method = dialog.Method();
    // Taken before the block ends, as the dialog and its list are destroyed there. These come from
    // the whole sequence, even if the stored text is cut.
    measures = dialog.Measures();
    if (dialog.Store(settings)) {
      // The field keeps at most 399 characters: the sequence was cut after a
      // whole measure text, and the user learns where.
      const std::string& kept = settings.customSequence;
      // Finds the last measure text kept. For "1, 5, 12," the last non-delimiter is at index 7 and
      // the delimiter before it at 5, so the text runs from 6 to 7: "12".
      const std::size_t end = kept.find_last_not_of(kCustomSequenceDelimiters);
      std::string last;
      if (end != std::string::npos) {
        const std::size_t before = kept.find_last_of(kCustomSequenceDelimiters, end);
        // With no delimiter before it, the kept sequence is a single measure text and starts at 0.
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        last = kept.substr(start, end + 1 - start);
      }
      form.MessageBoxQuiet(form.Handle(),
                           WithText(Tr("The custom sequence is too long to be saved whole: it is kept up to the measure "
                                       "'%s'. The figures are created from the whole sequence."),
                                    last),
                           MB_OK | MB_ICONINFORMATION, Tr("Custom Sequence"));
    }
  }

  FigureList& figures = window.Figures();
  SequenceResult result;
  switch (method) {
    // Barlines and other events are searched for by the creation itself, following the settings
    // just stored; only the measure method receives a ready list.
    case SequenceMethod::Barlines:
      result = CreateByBarlines(figures, style, settings);
      break;
    case SequenceMethod::MeasureNumbers:
      result = CreateByMeasures(figures, style, settings, measures);
      break;
    case SequenceMethod::Other:
      // The host's progress display shows over the host window, and the tool
      // window comes back after it.
      if (cordaExports().pFTX_SetFinaleInFocus) cordaExports().pFTX_SetFinaleInFocus(1);
      result = CreateByOtherEvents(figures, style, settings);
      // Runs after the creation returns, whatever its outcome, so the messages below appear with
      // the tool window in front.
      form.BringToFront();
      break;
  }
  // Reloaded before the outcome is examined, so the list matches the document even after a
  // failure.
  window.ReloadFigures();

  // Only an empty search and a failure are reported; other outcomes pass silently, with the
  // reloaded list as the answer.
  switch (result.outcome) {
    case SequenceOutcome::NoneFound:
      form.MessageBoxQuiet(form.Handle(),
                           method == SequenceMethod::Barlines
                               ? Tr("No barline with the selected styles were found in the document. No rehearsal "
                                    "figures were created.")
                               : Tr("No rehearsal figures could be created, since no matches were found."),
                           MB_OK | MB_ICONINFORMATION, Tr("No figures created"));
      break;
    case SequenceOutcome::Failed: {
      // The window reports command results, so the failure is carried over into one. The undo text
      // follows the method and tells which creation failed.
      CommandResult failed;
      failed.outcome = CommandOutcome::Failed;
      window.ReportCommandResult(failed, Tr(method == SequenceMethod::Barlines ? kUndoCreateByBarlines
                                            : method == SequenceMethod::Other  ? kUndoCreateByOther
                                                                               : kUndoCreateByMeasures));
      break;
    }
    default:
      break;
  }
}

}  // namespace suite::rehearsal

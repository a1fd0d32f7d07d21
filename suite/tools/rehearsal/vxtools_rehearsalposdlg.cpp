// The position dialog and RunPositionDialog.  Win32.
#include "vxtools_rehearsalposdlg.h"

#include <commctrl.h>

#include <initializer_list>

#include "rehearsal_placement.h"
#include "vxtools_helpers.h"
#include "vxtools_rehearsalwindow.h"
#include "vxtools_translate.h"

namespace suite::rehearsal {

namespace {

// The format's "%s" and "%d" in order replaced by the texts (a translated
// format is outside input: it never reaches printf).
std::string Format(const std::string& format, std::initializer_list<std::string> texts) {
  std::string out;
  auto next = texts.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Only the format is scanned, never an inserted text, so a "%s" inside a text stays as it is.
    // "%s" and "%d" are treated alike: "#%d has" with "3" gives "#3 has". Once the texts run out,
    // further placeholders are copied literally, as is a "%" at the end.
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd') &&
        next != texts.end()) {
      out += *next++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

// The ampersand marks the access key: "0&3" shows 03 and answers to Alt+3, "1&0" shows 10 and
// answers to Alt+0.
const char* const kPresetCaptions[kPresetCount] = {"0&1", "0&2", "0&3", "0&4", "0&5",
                                                   "0&6", "0&7", "0&8", "0&9", "1&0"};

}  // namespace

// The presets are held by reference and must outlive the dialog. A redefined button is written
// straight into them, so it stays redefined even when the dialog is cancelled.
TRehearsalPosDlg::TRehearsalPosDlg(HWND owner, HWND statusHost, PositionPresets& presets)
    : ui::Form(owner, "TRehearsalPosDlg", Tr("Set Figure Position"), ui::Rect{0, 0, 366, 280},
               ui::BorderStyle::Dialog),
      presets_(presets),
      statusHost_(statusHost) {
  SetClientSize(360, 252);
  Position = ui::FormPosition::OwnerCenter;
  AbsoluteRadio = Add<ui::RadioButton>("AbsoluteRadio", ui::Rect{12, 12, 200, 17}, Tr("&Absolute"));
  RelativeRadio =
      Add<ui::RadioButton>("RelativeRadio", ui::Rect{12, 34, 300, 17}, Tr("&Relative to current positions"));
  WarningStatic = Add<ui::StaticText>("WarningStatic", ui::Rect{12, 58, 336, 17},
                                      Tr("Edit of multiple figures with different positions!"));
  ui::Font bold = WarningStatic->GetFont();
  bold.style |= ui::fsBold;
  WarningStatic->SetFont(bold);
  WarningStatic->SetVisible(false);
  Add<ui::StaticText>("HorizontalLabel", ui::Rect{12, 87, 84, 17}, Tr("&Horizontal:"));
  HorizontalEdit = Add<ui::Edit>("HorizontalEdit", ui::Rect{100, 84, 70, 22});
  HorizontalUpDown = Add<ui::UpDown>("HorizontalUpDown", ui::Rect{170, 84, 16, 22}, kPositionMin, kPositionMax);
  Add<ui::StaticText>("VerticalLabel", ui::Rect{12, 115, 84, 17}, Tr("&Vertical:"));
  VerticalEdit = Add<ui::Edit>("VerticalEdit", ui::Rect{100, 112, 70, 22});
  VerticalUpDown = Add<ui::UpDown>("VerticalUpDown", ui::Rect{170, 112, 16, 22}, kPositionMin, kPositionMax);
  OriginalBtn = Add<ui::Button>("OriginalBtn", ui::Rect{210, 84, 80, 25}, Tr("Original"));
  AffectCheck = Add<ui::CheckBox>("AffectCheck", ui::Rect{12, 146, 336, 17}, Tr("Affect &independently moved items"));
  for (int i = 0; i < static_cast<int>(kPresetCount); ++i) {
    PresetBtn[i] = Add<ui::Button>("PresetBtn" + std::to_string(i + 1), ui::Rect{12 + i * 34, 176, 31, 24},
                                   kPresetCaptions[i]);
    PresetBtn[i]->Tag = i + 1;
    // The index is captured by value, since the loop variable is gone when the click comes.
    // Buttons count from 1, the presets array from 0.
    PresetBtn[i]->OnClick = [this, i] { PresetBtnClick(i + 1); };
  }
  UnitTextEdit = Add<ui::Edit>("UnitTextEdit", ui::Rect{0, 0, 10, 10});
  UnitTextEdit->SetVisible(false);
  OKBtn = Add<ui::Button>("OKBtn", ui::Rect{360 - 8 - 75 - 8 - 75, 252 - 8 - 25, 75, 25}, Tr("OK"));
  OKBtn->ModalResult = ui::mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = Add<ui::Button>("CancelBtn", ui::Rect{360 - 8 - 75, 252 - 8 - 25, 75, 25}, Tr("Cancel"));
  CancelBtn->ModalResult = ui::mrCancel;
  CancelBtn->Cancel = true;

  horizontal_ = NumberEdit{HorizontalEdit, HorizontalUpDown, EditUnit::User, kPositionMin, kPositionMax};
  vertical_ = NumberEdit{VerticalEdit, VerticalUpDown, EditUnit::User, kPositionMin, kPositionMax};
  // The lambda reads the mode and values when it is called, so stepping starts from what the
  // current mode shows: the position itself, or its distance from the original.
  horizontal_.DetachStepping(kPositionStep, kPositionCtrlStep,
                             [this] { return absolute_ ? absoluteH_ : absoluteH_ - originalH_; });
  vertical_.DetachStepping(kPositionStep, kPositionCtrlStep,
                           [this] { return absolute_ ? absoluteV_ : absoluteV_ - originalV_; });
  HorizontalEdit->OnChange = [this] { EditChanged(); };
  VerticalEdit->OnChange = [this] { EditChanged(); };
  AbsoluteRadio->OnClick = [this] { ModeChanged(); };
  RelativeRadio->OnClick = [this] { ModeChanged(); };
  OriginalBtn->OnClick = [this] { OriginalBtnClick(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  AbsoluteRadio->SetChecked(true);
}

void TRehearsalPosDlg::SetOriginal(int32_t horizontal, int32_t vertical, bool shared) {
  // Starting with both values equal makes relative mode show 0.
  originalH_ = absoluteH_ = horizontal;
  originalV_ = absoluteV_ = vertical;
  shared_ = shared;
  ModeChanged();
}

void TRehearsalPosDlg::SetAbsolute(bool absolute) {
  (absolute ? AbsoluteRadio : RelativeRadio)->SetChecked(true);
  // Called directly, so the mode does not depend on SetChecked raising a click.
  ModeChanged();
}
bool TRehearsalPosDlg::Absolute() const { return absolute_; }
void TRehearsalPosDlg::SetAffectIndependent(bool affect) { AffectCheck->SetChecked(affect); }
bool TRehearsalPosDlg::AffectIndependent() const { return AffectCheck->Checked(); }

bool TRehearsalPosDlg::ShownValues(int32_t* horizontal, int32_t* vertical) const {
  // When the horizontal value does not read, the vertical one is not tried, so the results may be
  // used only after true.
  return horizontal_.Read(horizontal) && vertical_.Read(vertical);
}

void TRehearsalPosDlg::ModeChanged() {
  absolute_ = !RelativeRadio->Checked();
  // Figures at different positions are a concern only in absolute mode, which gives them all one
  // position; an offset keeps their differences.
  WarningStatic->SetVisible(absolute_ && !shared_);
  ShowValues();
}

void TRehearsalPosDlg::ShowValues() {
  // Writing one edit would otherwise run EditChanged while the other still shows text of the old
  // mode. With an original of 100 and an offset of 20, a switch to absolute would read the
  // vertical "20" as a position and lose the 120.
  showing_ = true;
  horizontal_.Write(absolute_ ? absoluteH_ : absoluteH_ - originalH_);
  vertical_.Write(absolute_ ? absoluteV_ : absoluteV_ - originalV_);
  showing_ = false;
  horizontal_.Check();
  vertical_.Check();
}

void TRehearsalPosDlg::EditChanged() {
  if (showing_) return;
  int32_t value = 0;
  // Typed text is turned into absolute form at once: with an original of 40, a relative 12 is kept
  // as 52. A field that fails its check leaves the last good value in place, and the other field
  // is still taken.
  if (horizontal_.Check() && horizontal_.Read(&value)) absoluteH_ = absolute_ ? value : value + originalH_;
  if (vertical_.Check() && vertical_.Read(&value)) absoluteV_ = absolute_ ? value : value + originalV_;
}

void TRehearsalPosDlg::OriginalBtnClick() {
  // Absolute: the original position; relative: no offset.
  absoluteH_ = originalH_;
  absoluteV_ = originalV_;
  ShowValues();
}

void TRehearsalPosDlg::PresetBtnClick(int button) {
  if (button < 1 || button > static_cast<int>(kPresetCount)) return;
  PositionPreset& preset = presets_[static_cast<size_t>(button - 1)];
  if (ui::KeyShiftState() & ui::ssCtrl) {
    int32_t h = 0, v = 0;
    // Both fields must read before the preset is touched, so it is never half redefined.
    if (!horizontal_.Read(&h, true) || !vertical_.Read(&v, true)) {
      MessageBeep(MB_OK);
      return;
    }
    // The values are stored as shown, together with the mode: in relative mode the preset keeps
    // offsets, not positions.
    preset = PositionPreset{h, v, absolute_};
    const std::string text = Format(Tr("Shortcut button #%d has now been redefined with the currently visible values."),
                                    {std::to_string(button)});
    MessageBoxA(Handle(), text.c_str(), Tr("Button Redefined").c_str(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  (preset.absolute ? AbsoluteRadio : RelativeRadio)->SetChecked(true);
  absolute_ = preset.absolute;
  // A relative preset counts from the original position, not from the values now shown, so
  // repeated clicks do not add up: -24 with an original of 100 gives 76 each time. The radio
  // button is set beforehand because ModeChanged takes the mode from it.
  absoluteH_ = preset.absolute ? preset.horizontal : originalH_ + preset.horizontal;
  absoluteV_ = preset.absolute ? preset.vertical : originalV_ + preset.vertical;
  ModeChanged();
}

std::string TRehearsalPosDlg::UserText(int32_t evpu) {
  SetItemUser(UnitTextEdit, evpu);
  return UnitTextEdit->Text();
}

std::string TRehearsalPosDlg::StatusText(HWND control) {
  if (OriginalBtn && control == OriginalBtn->Handle())
    return Format(Tr("%s [%s]  %s [%s]"), {UserText(originalH_), Tr("H"), UserText(originalV_), Tr("V")});
  for (int i = 0; i < static_cast<int>(kPresetCount); ++i) {
    if (control != PresetBtn[i]->Handle()) continue;
    // Read on each call, so a button just redefined shows its new values. Format fills the
    // placeholders in order, hence mode, horizontal, vertical.
    const PositionPreset& preset = presets_[static_cast<size_t>(i)];
    return Format(Tr("%s: %s [H]  %s [V]  Press <Ctrl> to redefine."),
                  {preset.absolute ? "ABS" : "REL", UserText(preset.horizontal), UserText(preset.vertical)});
  }
  if (control == HorizontalUpDown->Handle() || control == VerticalUpDown->Handle())
    return Tr("Hold down <Ctrl> to modify by 1 space.");
  return std::string();
}

void TRehearsalPosDlg::SetStatus(const std::string& text) {
  // WM_SETCURSOR arrives with nearly every mouse move; an unchanged text is not sent again.
  if (text == status_) return;
  status_ = text;
  // Without a status host or a status bar in it, the text is simply dropped.
  HWND status = statusHost_ ? FindWindowExA(statusHost_, nullptr, STATUSCLASSNAMEA, nullptr) : nullptr;
  if (status) SendMessageA(status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT TRehearsalPosDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Every control passes WM_SETCURSOR to its parent first: one place sees
  // what the pointer is over, the form itself included.
  if (message == WM_SETCURSOR && !Destroying()) SetStatus(StatusText(reinterpret_cast<HWND>(wParam)));
  // Clears the host's status bar, which would otherwise keep the last hint after the dialog is
  // gone.
  if (message == WM_DESTROY) SetStatus(std::string());
  return ui::Form::WindowProc(message, wParam, lParam);
}

void TRehearsalPosDlg::FormCloseQuery(bool& canClose) {
  // Cancel and the close box leave with whatever the fields hold; the range matters only for OK.
  if (ModalResult() != ui::mrOk) return;
  for (NumberEdit* field : {&horizontal_, &vertical_}) {
    int32_t value = 0;
    // The first field that fails is reported and gets the focus; the second is then not looked at.
    if (field->ReadInRange(&value)) continue;
    MessageBoxA(Handle(), Tr("The position is out of range.").c_str(), Tr("Range error").c_str(),
                MB_OK | MB_ICONERROR);
    field->edit->SetFocus();
    field->edit->SelectAll();
    canClose = false;
    return;
  }
}

void RunPositionDialog(RehearsalWindow& window) {
  const RowSet rows = window.SelectedRows();
  if (rows.empty()) return;
  FigureList& list = window.Figures();
  GeneralSettings& settings = window.Settings();
  int32_t h = 0, v = 0;
  const bool shared = SharedPosition(list, rows, &h, &v);
  MoveRequest move;
  {
    WindowBusyScope busy(window.Form());
    TRehearsalPosDlg dialog(window.Form().Handle(), window.Form().Owner(), window.Presets());
    dialog.SetOriginal(h, v, shared);
    dialog.SetAbsolute(settings.positionRelative == 0);
    dialog.SetAffectIndependent(settings.positionAffectIndependent != 0);
    // Cancel or an unreadable value returns before the settings are written, so the saved mode and
    // check box change only with an accepted move.
    if (dialog.ShowModal() != ui::mrOk || !dialog.ShownValues(&move.horizontal, &move.vertical)) return;
    move.absolute = dialog.Absolute();
    move.affectIndependent = dialog.AffectIndependent();
    settings.positionRelative = move.absolute ? 0 : 1;
    settings.positionAffectIndependent = move.affectIndependent ? 1 : 0;
  }
  // The block above has closed by now: the dialog is destroyed first, then the busy scope ends,
  // and only then are the records changed.
  const CommandResult result = MoveRows(list, rows, move);
  // The list is reloaded whatever the result, before the result is reported.
  window.ReloadFigures();
  window.ReportCommandResult(result, Tr(kUndoMove));
}

}  // namespace suite::rehearsal

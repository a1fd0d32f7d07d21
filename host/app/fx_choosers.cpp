// The host's choosers for plug-ins: a definition of a kind
// (FX_SelectionDialog), a text expression (FX_SelectExpressionDialog) and a
// font (FX_FontDialog), each a modal host dialog built like the host's own
// dialogs, answered by scripts through its controls.  docs/host-abi.md.
// Win32.
#include <windows.h>

#include <cstring>
#include <set>

#include "fx_functions.h"
#include "host_app.h"
#include "host_dialogs.h"
#include "record_calls.h"

using namespace zhost;

namespace {

// Definition records by chooser kind (0: the test host keeps none).
struct ChooserKind {
  int32_t kind;
  const char* caption;
  uint32_t tag;
};
// A kind that is not listed, such as 5, opens no dialog. Kinds with tag 0 do open one, and a
// number can still be typed there.
constexpr ChooserKind kChooserKinds[] = {
    {1, "Articulation Selection", 0x4F044958},  {2, "Chord Suffix Selection", 0},
    {3, "Shape Selection", 0x534F5344},         {4, "Text Expression Selection", 0x534F4454},
    {6, "Executable Shape Selection", 0},       {7, "Custom Line Selection", 0x4F066C73},
};

// Controls of the selection choosers.
constexpr int kDefinitionList = 101, kNumberEdit = 103, kEditButton = 104;

// Shared by runSelection and selectionProc. It lives on runSelection's stack, which works because
// the dialog is modal and ends before that function returns. value is the number shown at the
// start and, after OK, the number chosen.
struct Selection {
  int32_t value;
  bool changed = false;
  // Index i here must be row i of the list box, so the rows have to keep the order in which they
  // were added; a sorted list box would put 10 before 9 and break the match.
  std::vector<int16_t> numbers;  // the list's entries
};

// The set sorts the numbers and drops repeats, so records numbered 5, 2 and 5 give 2 and 5. Zero
// and negative numbers are left out, and without a current document the result is empty.
std::vector<int16_t> definitionNumbers(uint32_t tag) {
  std::set<int16_t> numbers;
  if (OpenDocument* d = app().current())
    d->doc.records.forEach([&](uint32_t t, const RecordNumbers& n, const Bytes&) {
      if (t == tag && n.cmper() > 0) numbers.insert(n.cmper());
    });
  return std::vector<int16_t>(numbers.begin(), numbers.end());
}

INT_PTR CALLBACK selectionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer. Windows sends some messages before that one,
  // hence the test of s further down.
  auto* s = reinterpret_cast<Selection*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    s = reinterpret_cast<Selection*>(lParam);
    for (size_t i = 0; i < s->numbers.size(); ++i) {
      SendDlgItemMessageA(dialog, kDefinitionList, LB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(std::to_string(s->numbers[i]).c_str()));
      // A starting value without a definition selects no row, but it still appears in the number
      // box.
      if (s->numbers[i] == s->value) SendDlgItemMessageA(dialog, kDefinitionList, LB_SETCURSEL, i, 0);
    }
    SetDlgItemInt(dialog, kNumberEdit, static_cast<UINT>(s->value), TRUE);
    return TRUE;
  }
  if (message != WM_COMMAND || !s) return FALSE;
  const int id = LOWORD(wParam);
  if (id == kDefinitionList && HIWORD(wParam) == LBN_SELCHANGE) {
    // Without a selection the index is -1, which the range test below rejects.
    const LRESULT index = SendDlgItemMessageA(dialog, kDefinitionList, LB_GETCURSEL, 0, 0);
    if (index >= 0 && static_cast<size_t>(index) < s->numbers.size())
      SetDlgItemInt(dialog, kNumberEdit, static_cast<UINT>(s->numbers[static_cast<size_t>(index)]), TRUE);
  } else if (id == kEditButton && HIWORD(wParam) == BN_CLICKED) {
    s->changed = true;  // the user edited the definitions
  } else if (id == IDOK) {
    // The number box decides, not the list: a typed number is taken even if no definition has it,
    // and text that is no number reads as 0.
    s->value = static_cast<int32_t>(GetDlgItemInt(dialog, kNumberEdit, nullptr, TRUE));
    EndDialog(dialog, IDOK);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  }
  return TRUE;
}

// Runs a selection chooser; *outcome gets the call log's result part.
int16_t runSelection(const char* caption, uint32_t tag, int32_t* value, int32_t* changed, std::string* outcome) {
  // No dialog opens and *outcome stays as the caller set it, which is " -> 0" in both callers.
  if (!value || !changed) return 0;
  Selection s{*value, false, {}};
  s.numbers = definitionNumbers(tag);
  HostDialogDescription description{caption, {0, 0, 0, 0}, caption, "", DialogBehaviour::Plain,
                      {{DialogControlKind::Static, 100, "Definitions:"},
                       {DialogControlKind::List, kDefinitionList, ""},
                       {DialogControlKind::Static, 102, "Number:"},
                       {DialogControlKind::Edit, kNumberEdit, ""},
                       {DialogControlKind::Push, kEditButton, "&Edit..."}}};
  const bool chosen = runDescribedDialog(description, selectionProc, reinterpret_cast<LPARAM>(&s)) == IDOK;
  // Cancel leaves *value alone, but a click on Edit is reported either way. *changed is raised to
  // 1 and never lowered here, so its starting value is the caller's business. Choosing 7 without
  // editing, with *changed at 0, logs " -> 1 value=7 changed=0".
  if (chosen) *value = s.value;
  if (s.changed) *changed = 1;
  *outcome = " -> " + std::to_string(chosen ? 1 : 0) + " value=" + std::to_string(*value) + " changed=" +
           std::to_string(*changed);
  return chosen ? 1 : 0;
}

// The font chooser's controls and state.
constexpr int kFontCombo = 101, kSizeEdit = 103, kBold = 104, kItalic = 105, kUnderline = 106, kStrikeout = 107,
              kSample = 108;
// One bit of the style word for each check box; bold with underline is 0x05.
constexpr struct {
  int id;
  int16_t bit;
} kStyleBoxes[] = {{kBold, 0x01}, {kItalic, 0x02}, {kUnderline, 0x04}, {kStrikeout, 0x20}};

// Carries the caller's font record into fontProc and the choice back. The fields font, size and
// style change only once OK has been accepted.
struct FontChoice {
  int16_t font, size, style;
  // A maximum of 0 or less means no upper limit; the minimum is tested in any case.
  int32_t minimum, maximum;
  std::vector<int16_t> fonts;  // the combo box's entries: font numbers
};

INT_PTR CALLBACK fontProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* f = reinterpret_cast<FontChoice*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    f = reinterpret_cast<FontChoice*>(lParam);
    if (OpenDocument* d = app().current())
      for (const auto& [number, name] : d->doc.fonts) {
        SendDlgItemMessageA(dialog, kFontCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // Read before push_back, so fonts.size() is the row just added: 2 for the third font. As
        // in the selection list, the combo box must keep the order of insertion.
        if (number == f->font) SendDlgItemMessageA(dialog, kFontCombo, CB_SETCURSEL, f->fonts.size(), 0);
        f->fonts.push_back(number);
      }
    SetDlgItemInt(dialog, kSizeEdit, static_cast<UINT>(f->size), TRUE);
    for (const auto& b : kStyleBoxes) CheckDlgButton(dialog, b.id, (f->style & b.bit) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
  }
  if (message != WM_COMMAND || !f) return FALSE;
  // Control goes on to the next line, which returns because the id is not IDOK.
  if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  if (LOWORD(wParam) != IDOK) return TRUE;
  const int size = static_cast<int>(GetDlgItemInt(dialog, kSizeEdit, nullptr, TRUE));
  // With limits 6 and 72, 72 passes and 73 is refused. Text that is no number reads as 0 and is
  // refused whatever the minimum.
  if (size <= 0 || size < f->minimum || (f->maximum > 0 && size > f->maximum)) {
    MessageBeep(MB_ICONEXCLAMATION);  // stays open, as a chooser refusing a size does
    return TRUE;
  }
  // Without a selected row the index is -1 and the font number passed in is kept.
  const LRESULT index = SendDlgItemMessageA(dialog, kFontCombo, CB_GETCURSEL, 0, 0);
  if (index >= 0 && static_cast<size_t>(index) < f->fonts.size()) f->font = f->fonts[static_cast<size_t>(index)];
  f->size = static_cast<int16_t>(size);
  // Each pass sets or clears one bit and leaves the others, so bits without a check box survive:
  // 0x0A with only Bold checked becomes 0x09.
  for (const auto& b : kStyleBoxes)
    f->style = static_cast<int16_t>(IsDlgButtonChecked(dialog, b.id) == BST_CHECKED ? f->style | b.bit : f->style & ~b.bit);
  EndDialog(dialog, IDOK);
  return TRUE;
}

// Low byte first, read bytewise so that the pointer needs no alignment: 0x34 0x12 gives 0x1234,
// and 0xFF 0xFF gives -1.
int16_t word(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
// The inverse of word; the cast to unsigned keeps the sign out of the shift.
void setWord(uint8_t* p, int16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

}  // namespace

FX_EXPORT int16_t WINAPI FX_SelectionDialog(HWND owner, int32_t kind, int32_t* value, int32_t* changed, uint32_t version) {
  (void)owner;  // the chooser is owned by the main window, as all host dialogs
  // The entry is opened before the dialog runs, so calls logged meanwhile come after it; the
  // result is appended to this entry at the end.
  const size_t entry = app().calls.add("FX_SelectionDialog " + std::to_string(kind) + " in=" +
                                       (value ? std::to_string(*value) : "null") + " v=" + hexWord(version));
  // Stays as it is when the kind is unknown or a pointer is null.
  std::string outcome = " -> 0";
  int16_t result = 0;
  for (const ChooserKind& k : kChooserKinds)
    if (k.kind == kind) result = runSelection(k.caption, k.tag, value, changed, &outcome);
  app().calls.append(entry, outcome);
  return result;
}

FX_EXPORT int16_t WINAPI FX_SelectExpressionDialog(HWND owner, int32_t* value, int32_t* changed, void* callerRecord,
                                                   uint32_t version) {
  (void)owner;
  (void)callerRecord;
  const size_t entry = app().calls.add("FX_SelectExpressionDialog in=" +
                                       (value ? std::to_string(*value) : std::string("null")) + " v=" + hexWord(version));
  std::string outcome = " -> 0";
  // The same tag as kind 4 of FX_SelectionDialog, so both list the same definitions under
  // different captions.
  const int16_t result = runSelection("Expression Selection", 0x534F4454, value, changed, &outcome);
  app().calls.append(entry, outcome);
  return result;
}

FX_EXPORT int16_t WINAPI FX_FontDialog(HWND owner, void* font, const char* sample, int32_t minimumSize,
                                       int32_t maximumSize, uint32_t version) {
  (void)owner;
  // The record is read as three 16-bit words: font number at byte 0, size at 2, style at 4. The
  // caller must provide at least these six bytes.
  auto* entry = static_cast<uint8_t*>(font);
  const size_t logEntry = app().calls.add("FX_FontDialog " + (entry ? std::to_string(word(entry)) + " " +
                                                                          std::to_string(word(entry + 2)) + " " +
                                                                          std::to_string(word(entry + 4))
                                                                    : std::string("null")) +
                                          " v=" + hexWord(version));
  if (!entry) {
    app().calls.append(logEntry, " -> 0");
    return 0;
  }
  FontChoice f{word(entry), word(entry + 2), word(entry + 4), minimumSize, maximumSize, {}};
  HostDialogDescription description{"Font", {0, 0, 0, 0}, "Font", "", DialogBehaviour::Plain,
                      {{DialogControlKind::Static, 100, "Font:"},
                       {DialogControlKind::Combo, kFontCombo, ""},
                       {DialogControlKind::Static, 102, "Size:"},
                       {DialogControlKind::Edit, kSizeEdit, ""},
                       {DialogControlKind::Check, kBold, "&Bold", BS_AUTOCHECKBOX},
                       {DialogControlKind::Check, kItalic, "&Italic", BS_AUTOCHECKBOX},
                       {DialogControlKind::Check, kUnderline, "&Underline", BS_AUTOCHECKBOX},
                       {DialogControlKind::Check, kStrikeout, "&Strikeout", BS_AUTOCHECKBOX},
                       {DialogControlKind::Static, kSample, sample ? sample : ""}}};
  const bool ok = runDescribedDialog(description, fontProc, reinterpret_cast<LPARAM>(&f)) == IDOK;
  // After Cancel the caller's record keeps its bytes and the log shows only the 0.
  if (ok) {
    setWord(entry, f.font);
    setWord(entry + 2, f.size);
    setWord(entry + 4, f.style);
  }
  app().calls.append(logEntry, " -> " + std::to_string(ok ? 1 : 0) + (ok ? " " + std::to_string(f.font) + " " +
                                                                               std::to_string(f.size) + " " +
                                                                               std::to_string(f.style)
                                                                         : std::string()));
  return ok ? 1 : 0;
}

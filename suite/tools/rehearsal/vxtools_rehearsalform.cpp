// The Rehearsal Figures window.  Win32.
#include "vxtools_rehearsalform.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <vector>

#include "core/baseform_rules.h"
#include "corda_binding.h"
#include "fx_host.h"
#include "rehearsal_labels.h"
#include "rehearsal_texts.h"
#include "vxtools_helpers.h"
#include "vxtools_rehearsalhost.h"
#include "vxtools_settings.h"
#include "vxtools_sharedframe.h"
#include "vxtools_shell.h"
#include "vxtools_translate.h"
#include "vxtools_webview.h"

namespace suite::rehearsal {

namespace {

constexpr int kMargin = 6;
constexpr int kEditorKeepsKeys = 9997;  // a control's Tag: the keyboard hook leaves it its dialog keys
constexpr int kLineHeight = 16;
constexpr int kTreeWidth = 210;
constexpr int kAssignmentTreeHeight = 160;
constexpr int kMarkImage = symbol::kPointAtMark;
const int kDesignedColumnWidths[kListColumnCount] = {56, 40, 100};

constexpr const char* kNoActiveStyleText =
    "No style is currently active.\nActivate a style by double-clicking on it in the style tree view.";
constexpr const char* kHelpPage = "rehearsalfigures.html";

// What the tool keeps between plug-in start and end, window or not.
struct StoredSettings {
  GeneralSettings general;
  WindowSettings window;
  PositionPresets presets = DefaultPresets();
};
// Built on first use and kept until the program or module ends, so references into it, such as
// those the menu handlers capture, outlive the window.
StoredSettings& Stored() {
  static StoredSettings stored;
  return stored;
}

// Drops every trailing backslash from kPresetsKey, so the constructor and SaveLibrary address the
// presets by the same subkey.
std::string PresetsSubkey() {
  std::string key = kPresetsKey;
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

// The window is at work: no reload on activation and no collapse while a
// command, dialog, message box or host call runs.
class Working {
 public:
  // The old flag is read in the initializer list, before the body clears it. The destructor
  // restores that value instead of setting true, so scopes nest: a message box inside a running
  // command leaves the flag false until the command's own scope ends too.
  Working(TBaseForm& form, bool& reload) : busy_(form), reload_(reload), old_(reload) { reload_ = false; }
  ~Working() { reload_ = old_; }

 private:
  // Being a member, the busy scope ends after the destructor's body, so the reload flag is back
  // before the window stops counting as busy.
  WindowBusyScope busy_;
  bool& reload_;
  bool old_;
};

}  // namespace

// The items whose state follows the window: one set for the popup menus,
// one for the main menu.
struct TRehearsalFigForm::MenuSet {
  // RefreshMenuStates dereferences these pointers without a test, so both sets must be filled by
  // AddFigureListItems and AddGeneralItems before it first runs.
  ui::MenuItem *newItem = nullptr, *deleteItem = nullptr, *displayItem = nullptr, *renumberItem = nullptr,
               *positionItem = nullptr, *figureEqualsItem = nullptr, *selectItem = nullptr, *aboveItem = nullptr,
               *belowItem = nullptr, *pointAtItem = nullptr, *createSequenceItem = nullptr,
               *renumberAllItem = nullptr, *duplicatesItem = nullptr, *reportItem = nullptr,
               *propertiesItem = nullptr;
  ui::MenuItem* pointAt[kPointAtModeCount] = {};
  ui::MenuItem *autotrackItem = nullptr, *multipleDeleteItem = nullptr, *folderDeleteItem = nullptr,
               *activeDeleteItem = nullptr, *hintsItem = nullptr;
  // Every item with its English caption, for another language.
  std::vector<std::pair<ui::MenuItem*, std::string>> captions;

  // A caption that starts with '-' becomes a plain separator and stays out of captions. For the
  // rest the English text is kept, so Translate can go from English to any language instead of
  // from the last translation.
  ui::MenuItem* Add(ui::MenuItem* menu, const char* english, std::function<void()> onClick = nullptr) {
    ui::MenuItem* item = menu->Add(english[0] == '-' ? std::string("-") : TrMenu(english), std::move(onClick));
    if (english[0] != '-') captions.emplace_back(item, english);
    return item;
  }
};

TRehearsalFigForm::TRehearsalFigForm(HWND host)
    : TBaseForm(host, "TRehearsalFigForm", Tr("Rehearsal Figures"), ui::Rect{0, 0, 560, 400}),
      document_(std::make_unique<HostRehearsalDocument>()),
      figures_(*document_) {
  // The cast holds because the initializer list has just created exactly this type. figures_ is
  // built on *document_, so document_ must be declared ahead of it in the class.
  auto* binding = static_cast<HostRehearsalDocument*>(document_.get());
  binding->window = this;
  // This writes the same flag that Working saves and restores, so a value set during a Working
  // scope lasts only until that scope ends.
  binding->setReloadOnActivation = [this](bool on) { reloadOnActivation_ = on; };
  MinimumWidth = 420;
  MinimumHeight = 240;
  StoredSettings& stored = Stored();
  // Creation step: the multiple-delete question is asked again every time.
  stored.general.askOnMultipleDelete = true;

  ActiveStyleStatic = Add<ui::StaticText>("ActiveStyleStatic", ui::Rect{}, "");
  FigureListView = Add<ui::ListView>("FigureListView", ui::Rect{}, true, true);
  // The headers start empty: the first two columns get images below, and the assignment column
  // gets its caption in Translate.
  for (int c = 0; c < kListColumnCount; ++c) FigureListView->AddColumn("", kDesignedColumnWidths[c]);
  NoActiveStyleStatic = Add<ui::StaticText>("NoActiveStyleStatic", ui::Rect{}, "", ui::Alignment::Center);
  StyleMeasureTreeView = Add<ui::TreeView>("StyleMeasureTreeView", ui::Rect{}, true);
  DirectMeasureEdit = Add<ui::Edit>("DirectMeasureEdit", ui::Rect{0, 0, 60, 20});
  DirectMeasureUpDown = Add<ui::UpDown>("DirectMeasureUpDown", ui::Rect{60, 0, 16, 20}, 0, 100);
  DirectMeasureUpDown->SetAssociate(DirectMeasureEdit);
  DirectFigureEdit = Add<ui::Edit>("DirectFigureEdit", ui::Rect{0, 0, 60, 20});
  DirectFigureUpDown = Add<ui::UpDown>("DirectFigureUpDown", ui::Rect{60, 0, 16, 20}, 0, 100);
  DirectFigureUpDown->SetAssociate(DirectFigureEdit);
  DirectAssignmentTreeView = Add<ui::TreeView>("DirectAssignmentTreeView", ui::Rect{0, 0, 120, kAssignmentTreeHeight});
  // The editors keep Return, Escape, Cancel and Execute from the suite's
  // keyboard hook (which would close the window on Escape).
  for (ui::Control* editor : std::initializer_list<ui::Control*>{DirectMeasureEdit, DirectFigureEdit,
                                                                 DirectAssignmentTreeView})
    editor->Tag = kEditorKeepsKeys;

  FigureListView->SetHeaderImages(&SharedFrame().SymbolImageList);
  FigureListView->SetColumnImage(kMeasureColumn, symbol::kMeasureHead);
  FigureListView->SetColumnImage(kFigureColumn, symbol::kFigureHead);

  measureEditor_ = std::make_unique<ui::CellEditor>(FigureListView, DirectMeasureEdit, DirectMeasureUpDown);
  figureEditor_ = std::make_unique<ui::CellEditor>(FigureListView, DirectFigureEdit, DirectFigureUpDown);
  assignmentEditor_ = std::make_unique<ui::CellEditor>(FigureListView, DirectAssignmentTreeView);
  // The commit handlers return at once unless the editor is marked as changed, so these marks are
  // what let an edit through to the document.
  DirectMeasureEdit->OnChange = [this] { measureEditor_->MarkChanged(); };
  DirectFigureEdit->OnChange = [this] { figureEditor_->MarkChanged(); };
  DirectAssignmentTreeView->OnChange = [this](ui::TreeNode) { assignmentEditor_->MarkChanged(); };
  // A double-click counts as a change even when the tree's selection stays put; CommitAssignment
  // still drops it if the assignment equals the one the edit began with.
  DirectAssignmentTreeView->OnDblClick = [this] { assignmentEditor_->MarkChanged(); };
  measureEditor_->OnCommit = [this] { CommitMeasure(); };
  figureEditor_->OnCommit = [this] { CommitFigure(); };
  assignmentEditor_->OnCommit = [this] { CommitAssignment(); };
  assignmentEditor_->OnDiscard = [this] { KeepAssignmentExpansion(); };
  measureEditor_->OnStep = [this](int step) {
    const int next = StepMeasure(document_->stringToMeasure(DirectMeasureEdit->Text()), step, document_->measureCount());
    // A result of zero or less means there is no measure to step to: it beeps and the text stays
    // as it was.
    if (next <= 0) {
      cordalink::pFTX_ErrorBeep();
      return;
    }
    DirectMeasureEdit->SetText(document_->measureText(next));
    DirectMeasureEdit->SelectAll();
  };
  figureEditor_->OnStep = [this](int step) {
    std::string next;
    const Style* style = ActiveStyle();
    // A label can be stepped only under a style, so a missing active style beeps just as an
    // unsteppable text does.
    if (!style || !StepFigureLabel(DirectFigureEdit->Text(), step, *style, &next)) {
      cordalink::pFTX_ErrorBeep();
      return;
    }
    DirectFigureEdit->SetText(next);
    DirectFigureEdit->SelectAll();
  };

  FigureListView->OnColumnClick = [this](int column) { SortBy(column); };
  FigureListView->OnClick = [this] { Autotrack(); };
  FigureListView->OnDblClick = [this] {
    const ui::ListHit hit = FigureListView->SubItemAtCursor();
    // Only a hit on a row opens an editor; a double-click on empty space gives a negative item and
    // does nothing.
    if (hit.item >= 0) EditCell(hit.item, hit.subItem);
  };
  FigureListView->OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (button == ui::MouseButton::Right) popupRow_ = FigureListView->ItemAt(x, y);
  };
  FigureListView->OnKeyDown = [this](WORD& key, ui::ShiftState shift) {
    // The shift state is compared exactly, so Shift+Delete or Ctrl+Delete does not delete figures.
    // Clearing the key marks it as used up.
    if (key == VK_DELETE && shift == 0) {
      key = 0;
      DeleteSelected();
    } else if (key == 'A' && shift == ui::ssCtrl) {
      key = 0;
      FigureListView->SelectAll();
    } else if (key == 'I' && shift == ui::ssCtrl) {
      key = 0;
      FigureListView->InvertSelection();
    }
  };
  FigureListView->OnKeyPress = [](char& ch) {
    if (ch == 'A' || ch == 'a' || ch == 'I' || ch == 'i') ch = 0;
  };
  // The host's undo and redo keys come first, wherever the focus is.
  KeyPreview = true;
  OnKeyDown = [this](WORD& key, ui::ShiftState shift) {
    // An undo or redo in the host can change or remove the figures on display, so the list is read
    // again after each key that was handled.
    if (HostUndoKeyDown(key, shift)) {
      key = 0;
      ReloadFigures();
    }
  };
  OnKeyPress = [this](char& ch) { HostUndoKeyPress(ch); };

  // The tree wrapper must exist before BuildMenus, which lets it fill the "Styles" and "Measures"
  // menus.
  library_ = std::make_unique<RehearsalLibraryTree>(*this, StyleMeasureTreeView);
  BuildMenus();
  FigureListView->PopupMenuRef = &FigureListPopupMenu;
  StyleMeasureTreeView->PopupMenuRef = &StyleMeasurePopupMenu;
  PopupMenuRef = &SheetPopupMenu;

  // The stored place, size, column widths and hints.
  const WindowSettings& w = stored.window;
  // The stored rectangle is used only as a whole: one missing value, or a width or height that is
  // not positive, leaves the designed 560 by 400 in place.
  if (w.left != kNotStored && w.top != kNotStored && w.width != kNotStored && w.height != kNotStored &&
      w.width > 0 && w.height > 0)
    SetBounds(ui::Rect{w.left, w.top, w.width, w.height});
  // Measured after the stored bounds are applied, so the first LayOut sees no change of width and
  // does not stretch the assignment column.
  designedWidth_ = ClientRect().right;
  // Each column falls back on its own: with only the second width stored as 70, the result is 56,
  // 70, 100. A stored 0 is accepted.
  std::vector<int> widths(kDesignedColumnWidths, kDesignedColumnWidths + kListColumnCount);
  for (int c = 0; c < kListColumnCount; ++c)
    if (w.columnWidths[c] != kNotStored && w.columnWidths[c] >= 0) widths[c] = w.columnWidths[c];
  ShowHint = w.showHints != 0;

  // The presets of the position dialog, then the libraries with the stored
  // active style.
  std::vector<uint8_t> presets = EncodePresets(stored.presets);
  // The buffer starts as the encoded current presets, which gives it the size to read; the presets
  // change only when the read succeeds.
  if (ReadSettings(presets.data(), presets.size(), PresetsSubkey().c_str(), kPresetsValue, false))
    DecodePresets(presets.data(), presets.size(), &stored.presets);
  RegistryLibraryStorage storage;
  library_->Load(storage);

  OnResize = [this] { LayOut(); };
  // With CheckVersion() true the menu bar is attached at each show and taken off at each hide.
  // Translate comes before ReloadFigures so the rows are built in the current language.
  OnShow = [this] {
    if (CheckVersion()) SetMenu(&MainMenu);
    // The language may have changed while the window was hidden (the shell
    // tells open windows only).
    Translate();
    FigureListView->SetSmallImages(&SharedFrame().SymbolImageList);
    ReloadFigures();
  };
  OnHide = [this] {
    // An open editor is discarded, not committed, when the window hides.
    CloseEditors();
    // The image list belongs to the shared frame; the rows use it only while the window is shown,
    // and OnShow attaches it again.
    FigureListView->SetSmallImages(nullptr);
    if (CheckVersion()) SetMenu(nullptr);
  };
  // With CheckVersion() false the menu bar is attached once, here, and neither OnShow nor OnHide
  // touches it.
  if (!CheckVersion()) SetMenu(&MainMenu);
  LayOut();
  // Set after LayOut, so that the stored widths have the last word over any adjustment made there.
  FigureListView->SetColumnWidths(widths);
  // Needs the menu sets and the library tree, so it cannot move above their creation.
  Translate();
  ShowActiveStyle();
}

// Defaulted here and not in the class, because a unique_ptr can destroy a MenuSet only where that
// type is complete, and it is defined in this source.
TRehearsalFigForm::~TRehearsalFigForm() = default;

// ---------------------------------------------------------------- menus

void TRehearsalFigForm::AddFigureListItems(ui::MenuItem* menu, MenuSet& s) {
  s.newItem = s.Add(menu, "New...", [this] { NewFigure(); });
  s.deleteItem = s.Add(menu, "Delete", [this] { DeleteSelected(); });
  s.displayItem = s.Add(menu, "Display in Document", [this] { DisplayInDocument(); });
  s.Add(menu, "-");
  s.renumberItem = s.Add(menu, "Renumber...", [this] {
    Working working(*this, reloadOnActivation_);
    RunRenumberDialog(*this, false);
  });
  s.positionItem = s.Add(menu, "Position...", [this] {
    Working working(*this, reloadOnActivation_);
    RunPositionDialog(*this);
  });
  s.figureEqualsItem = s.Add(menu, "Figure = Measure Number", [this] { FigureEqualsMeasure(); });
  s.Add(menu, "-");
  s.selectItem = s.Add(menu, "Select");
  s.Add(s.selectItem, "All", [this] { FigureListView->SelectAll(); });
  s.Add(s.selectItem, "None", [this] { FigureListView->SelectNone(); });
  s.aboveItem = s.Add(s.selectItem, "Above", [this] {
    // The row is looked up at the click, not when the menu was built. The test for -1 must stay
    // ahead of the cast, which would turn it into a huge row number.
    const int row = PopupRow();
    if (row >= 0) SelectRows(RowsAbove(static_cast<std::size_t>(row), figures_.entries().size()));
  });
  s.belowItem = s.Add(s.selectItem, "Below", [this] {
    const int row = PopupRow();
    if (row >= 0) SelectRows(RowsBelow(static_cast<std::size_t>(row), figures_.entries().size()));
  });
  s.Add(s.selectItem, "Invert", [this] { FigureListView->InvertSelection(); });
  s.pointAtItem = s.Add(menu, "Point at");
  // Items are stored by mode number, so pointAt[mode] can be ticked or recaptioned directly; each
  // handler holds its own copy of mode.
  for (int mode = 0; mode < kPointAtModeCount; ++mode) {
    s.pointAt[mode] = s.Add(s.pointAtItem, PointAtCaption(mode), [this, mode] { SetPointAtMode(mode); });
    s.pointAt[mode]->SetRadioItem(true);
  }
  s.Add(s.pointAtItem, "-");
  s.Add(s.pointAtItem, "Gaps...", [this] {
    // The inner block ends the Working scope before the rows are marked again, and that happens
    // only when the dialog reports a change.
    bool changed = false;
    {
      Working working(*this, reloadOnActivation_);
      changed = RunGapsDialog(*this);
    }
    if (changed) MarkRows();
  });
  s.Add(menu, "-");
  s.createSequenceItem = s.Add(menu, "Create Sequence...", [this] {
    Working working(*this, reloadOnActivation_);
    RunSequenceDialog(*this);
  });
  s.renumberAllItem = s.Add(menu, "Renumber All...", [this] {
    Working working(*this, reloadOnActivation_);
    RunRenumberDialog(*this, true);
  });
  s.duplicatesItem = s.Add(menu, "Remove All Duplicates", [this] { RemoveAllDuplicates(); });
  s.Add(menu, "-");
  s.reportItem = s.Add(menu, "Report...", [this] {
    Working working(*this, reloadOnActivation_);
    ShowFigureListReport(*this);
  });
  s.propertiesItem = s.Add(menu, "Properties...", [this] {
    Working working(*this, reloadOnActivation_);
    RunPropertiesDialog(*this, false);
  });
}

void TRehearsalFigForm::AddGeneralItems(ui::MenuItem* options, ui::MenuItem* links, MenuSet& s, bool withClose) {
  // The handlers below capture this reference, which stays valid because Stored() holds a static.
  // They only flip the value in memory: the ticks follow at the next RefreshMenuStates, and
  // SaveRehearsalSettings writes the block.
  GeneralSettings& g = Stored().general;
  // Switching it on jumps to the selected figure at once; after switching it off, the call to
  // Autotrack finds the setting at 0 and does nothing.
  s.autotrackItem = s.Add(options, "Autotrack Figure", [this, &g] {
    g.autotrack = g.autotrack ? 0 : 1;
    Autotrack();
  });
  s.multipleDeleteItem = s.Add(options, "Safety Question on Multiple Delete",
                               [&g] { g.askOnMultipleDelete = !g.askOnMultipleDelete; });
  s.folderDeleteItem =
      s.Add(options, "Safety Question on Folder Delete", [&g] { g.askOnFolderDelete = !g.askOnFolderDelete; });
  s.activeDeleteItem = s.Add(options, "Safety Question When Deleting Active Style",
                             [&g] { g.askOnActiveStyleDelete = g.askOnActiveStyleDelete ? 0 : 1; });
  s.Add(options, "-");
  s.hintsItem = s.Add(options, "Hints", [this] { ShowHint = !ShowHint; });
  s.Add(options, "Reports...", [this] {
    Working working(*this, reloadOnActivation_);
    ShowReportOptions(this);
  });
  // The general popup passes one menu for both parts and needs a divider; the menu bar passes two
  // separate menus and does not.
  if (links == options) s.Add(links, "-");
  s.Add(links, "Home", [] { OpenHelpLink(kHomePage); });
  s.Add(links, "Rehearsal Figures", [] { OpenHelpLink(ToolHelpPage(kHelpPage)); });
  s.Add(links, "Support", [] { OpenHelpLink(kSupportPage); });
  if (withClose) {
    s.Add(links, "-");
    s.Add(links, "Close", [this] { Close(); });
  }
}

// Builds the same commands twice, since the popups and the menu bar each need item objects of
// their own. It has to run before Translate or RefreshMenuStates, which walk both sets.
void TRehearsalFigForm::BuildMenus() {
  popupItems_ = std::make_unique<MenuSet>();
  mainItems_ = std::make_unique<MenuSet>();
  AddFigureListItems(&FigureListPopupMenu, *popupItems_);
  FigureListPopupMenu.OnPopup = [this] {
    // The row under the pointer, else the one selected row.
    POINT at = FigureListPopupMenu.PopupPoint;
    ScreenToClient(FigureListView->Handle(), &at);
    const int hit = FigureListView->ItemAt(at.x, at.y);
    if (hit >= 0) popupRow_ = hit;
    // A single selected row wins over the row under the pointer. With only row 2 selected and the
    // pointer on row 4, popupRow_ is 2; with rows 2 and 5 selected it is 4; with those two
    // selected and the pointer on no row it is -1.
    if (FigureListView->SelCount() == 1) popupRow_ = FigureListView->ItemIndex();
    else if (hit < 0) popupRow_ = -1;
    RefreshMenuStates();
  };
  // The general popup: the options, then the links and Close.
  AddGeneralItems(&SheetPopupMenu, &SheetPopupMenu, *popupItems_, true);
  SheetPopupMenu.OnPopup = [this] { RefreshMenuStates(); };

  // The top-level titles go through the set's Add as well, so Translate renames them along with
  // the items.
  ui::MenuItem* zelto = mainItems_->Add(&MainMenu, "Zelto!");
  ui::MenuItem* figureList = mainItems_->Add(&MainMenu, "Figure List");
  stylesMenu_ = mainItems_->Add(&MainMenu, "Styles");
  measuresMenu_ = mainItems_->Add(&MainMenu, "Measures");
  ui::MenuItem* options = mainItems_->Add(&MainMenu, "Options");
  AddFigureListItems(figureList, *mainItems_);
  AddGeneralItems(options, zelto, *mainItems_, true);
  // Comes last because it hands over the two top-level menus created above.
  library_->BuildMenus(&StyleMeasurePopupMenu, stylesMenu_, measuresMenu_);
}

// Gives the row that "Above" and "Below" start from, or -1. The remembered row is checked against
// the present count, as the list may have become shorter: with 3 rows, a remembered 3 gives -1.
int TRehearsalFigForm::PopupRow() const {
  if (FigureListView->SelCount() == 1) return FigureListView->ItemIndex();
  return popupRow_ >= 0 && popupRow_ < FigureListView->Count() ? popupRow_ : -1;
}

void TRehearsalFigForm::RefreshMenuStates() {
  const GeneralSettings& g = Stored().general;
  const bool active = ActiveStyle() != nullptr;
  const int selected = FigureListView->SelCount();
  const bool any = FigureListView->Count() > 0;
  char gapCaption[128];
  // Both sets get the same states, whichever menu is about to open, so they cannot drift apart.
  for (MenuSet* s : {popupItems_.get(), mainItems_.get()}) {
    s->newItem->SetEnabled(active);
    s->deleteItem->SetEnabled(selected >= 1);
    s->displayItem->SetEnabled(selected == 1);
    s->renumberItem->SetEnabled(selected >= 1);
    s->positionItem->SetEnabled(selected >= 1);
    s->figureEqualsItem->SetEnabled(selected >= 1);
    s->selectItem->SetEnabled(any);
    s->aboveItem->SetEnabled(PopupRow() >= 0);
    s->belowItem->SetEnabled(PopupRow() >= 0);
    s->pointAtItem->SetEnabled(any);
    for (int mode = 0; mode < kPointAtModeCount; ++mode) s->pointAt[mode]->SetChecked(mode == g.pointAtMode);
    // The translated caption is itself the format string, so a translation must keep its one
    // number placeholder. snprintf cuts an overlong caption to the buffer's 128 bytes.
    std::snprintf(gapCaption, sizeof gapCaption, Tr(PointAtCaption(kPointGapLarger)).c_str(), g.gapLargerThan);
    s->pointAt[kPointGapLarger]->SetCaption(gapCaption);
    std::snprintf(gapCaption, sizeof gapCaption, Tr(PointAtCaption(kPointGapLess)).c_str(), g.gapLessThan);
    s->pointAt[kPointGapLess]->SetCaption(gapCaption);
    s->createSequenceItem->SetEnabled(active);
    s->renumberAllItem->SetEnabled(any);
    s->duplicatesItem->SetEnabled(any);
    s->reportItem->SetEnabled(any);
    s->propertiesItem->SetEnabled(selected >= 1);
    s->autotrackItem->SetChecked(g.autotrack != 0);
    s->multipleDeleteItem->SetChecked(g.askOnMultipleDelete);
    s->folderDeleteItem->SetChecked(g.askOnFolderDelete);
    s->activeDeleteItem->SetChecked(g.askOnActiveStyleDelete != 0);
    s->hintsItem->SetChecked(ShowHint);
  }
}

LRESULT TRehearsalFigForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A menu of the menu bar opens: its states as they are now, the tree's
  // "Styles" and "Measures" after its current node and the list's selection.
  if (message == WM_INITMENUPOPUP && popupItems_) {
    // The states must be right before the base class handles the message and the menu appears. The
    // tests on popupItems_ and library_ cover messages that arrive before the constructor has
    // created them.
    RefreshMenuStates();
    if (library_) library_->UpdateMenus();
  }
  return TBaseForm::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------- layout

void TRehearsalFigForm::LayOut() {
  const RECT client = ClientRect();
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  // The body starts below the style line: 6 + 16 + 4 = 26.
  const int top = kMargin + kLineHeight + 4;
  const int bodyHeight = std::max(60, height - top - kMargin);
  // Three margins and the tree are taken off: a client width of 560 leaves 560 - 18 - 210 = 332
  // for the list, the tree starts at 344 and ends at 554, one margin from the edge. The floor of
  // 120 keeps the list from vanishing in a narrow window.
  const int listWidth = std::max(120, width - 3 * kMargin - kTreeWidth);
  ActiveStyleStatic->SetBounds(ui::Rect{kMargin, kMargin, listWidth, kLineHeight});
  FigureListView->SetBounds(ui::Rect{kMargin, top, listWidth, bodyHeight});
  NoActiveStyleStatic->SetBounds(ui::Rect{kMargin, top, listWidth, bodyHeight});
  StyleMeasureTreeView->SetBounds(ui::Rect{kMargin * 2 + listWidth, top, kTreeWidth, bodyHeight});
  // Column 2 follows the window's width.
  if (designedWidth_ > 0 && width != designedWidth_ && FigureListView->ColumnCount() == kListColumnCount) {
    // The assignment column takes the whole change: going from 560 to 600 turns 100 into 140, and
    // going from 560 to 460 would give 0 and is held at 20. The user's own column widths serve as
    // the base.
    std::vector<int> widths = FigureListView->ColumnWidths();
    widths[kAssignmentColumn] = std::max(20, widths[kAssignmentColumn] + width - designedWidth_);
    FigureListView->SetColumnWidths(widths);
  }
  // The new width becomes the base for the next resize, so each change is applied once.
  designedWidth_ = width;
  // An open editor sits at the cell's old position, so it is discarded after the controls have
  // moved.
  CloseEditors();
}

void TRehearsalFigForm::ShowActiveStyle() {
  const bool active = ActiveStyle() != nullptr;
  ui::Font font = ActiveStyleStatic->GetFont();
  font.style = active ? unsigned{ui::fsBold} : 0u;
  ActiveStyleStatic->SetFont(font);
  ActiveStyleStatic->SetText(Tr("Active Style") + ": " + (active ? library_->ActiveStyleName() : Tr("<NONE>")));
  // The notice and the list share one rectangle in LayOut, so exactly one of them is visible at a
  // time.
  NoActiveStyleStatic->SetVisible(!active);
  FigureListView->SetVisible(active);
  // Raises the notice above its siblings without moving or resizing it.
  if (!active) SetWindowPos(NoActiveStyleStatic->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TRehearsalFigForm::Translate() {
  SetText(CaptionWithVersion(Tr("Rehearsal Figures")));
  FigureListView->SetColumnCaption(kAssignmentColumn, Tr("Assigned to"));
  NoActiveStyleStatic->SetText(Tr(kNoActiveStyleText));
  FigureListView->Hint = Tr("All rehearsal figures in the document with the active style.\nRight-click for option.");
  ActiveStyleStatic->Hint = Tr("The style for the visible rehearsal figures.");
  StyleMeasureTreeView->Hint = Tr("Double-click on a style to make it active.\nRight-click for options.");
  Hint = Tr("Right-click on the dialog background for general options.");
  FigureListPopupMenu.SetBanner(Tr("Figure List"));
  SheetPopupMenu.SetBanner(Tr("General"));
  // Captions are made anew from the English texts kept in each set, so repeated language changes
  // do not build on one another.
  for (MenuSet* s : {popupItems_.get(), mainItems_.get()})
    for (auto& [item, english] : s->captions) item->SetCaption(TrMenu(english.c_str()));
  library_->LanguageChanged();
  // Must follow the caption loop, which puts the bare templates back on the two gap items; this
  // call fills in their numbers again.
  RefreshMenuStates();
  ShowActiveStyle();
}

// ---------------------------------------------------------------- rows

const Style* TRehearsalFigForm::ActiveStyle() { return library_ ? library_->ActiveStyle() : nullptr; }
// Like ActiveStyle, it can be asked before the library tree exists and then gives an empty name.
std::string TRehearsalFigForm::ActiveStyleName() { return library_ ? library_->ActiveStyleName() : std::string(); }

// Callers get the live settings, not a copy, so a change applies at once. SaveRehearsalSettings
// writes these; the presets below are written by SaveLibrary.
GeneralSettings& TRehearsalFigForm::Settings() { return Stored().general; }
PositionPresets& TRehearsalFigForm::Presets() { return Stored().presets; }

// Row numbers outside the entries are dropped, so callers can index entries() with the result
// directly; they still have to test for an empty set before using front().
RowSet TRehearsalFigForm::SelectedRows() {
  RowSet rows;
  for (int index : FigureListView->SelectedIndexes())
    if (index >= 0 && static_cast<std::size_t>(index) < figures_.entries().size()) rows.push_back(index);
  return rows;
}

// Replaces the selection instead of adding to it, so an empty set deselects everything.
void TRehearsalFigForm::SelectRows(const RowSet& rows) {
  FigureListView->BeginUpdate();
  FigureListView->SelectNone();
  for (std::size_t row : rows) FigureListView->SetSelected(static_cast<int>(row), true);
  FigureListView->EndUpdate();
}

// Reads the active style's figures again and rebuilds the rows in the current sort order. Row
// numbers do not survive this, so a positive keepMeasure selects every figure in that measure and
// scrolls to the first; zero or less selects nothing here.
void TRehearsalFigForm::ReloadFigures(int keepMeasure) {
  // Editors refer to rows that are about to be replaced, so they close first.
  CloseEditors();
  figures_.Load(ActiveStyle());
  SortEntries(&figures_.entries(), sort_);
  FillRows();
  if (keepMeasure > 0) {
    RowSet rows;
    for (std::size_t i = 0; i < figures_.entries().size(); ++i)
      if (figures_.entries()[i].targetMeasure == keepMeasure) rows.push_back(i);
    SelectRows(rows);
    if (!rows.empty()) FigureListView->MakeVisible(static_cast<int>(rows.front()));
  }
}

// Row i shows entry i: sorting reorders the entries themselves, so the
// commands, the reports and the selection all see the list's order.
void TRehearsalFigForm::FillRows() {
  // An old row number would point at some other figure once the rows are rebuilt.
  popupRow_ = -1;
  FigureListView->BeginUpdate();
  FigureListView->Clear();
  for (const RehearsalFigureEntry& e : figures_.entries())
    FigureListView->AddItem(document_->measureText(e.targetMeasure),
                            {e.label, AssignmentText(*document_, e.assignment)});
  FigureListView->EndUpdate();
  // A negative sort column means the list is unsorted, and no header shows an arrow.
  FigureListView->SetSortIndicator(
      sort_.column, sort_.column < 0 ? ui::SortDirection::None
                                     : (sort_.ascending ? ui::SortDirection::Ascending : ui::SortDirection::Descending));
  // The new rows carry no marks yet, so each refill has to mark them again.
  MarkRows();
}

void TRehearsalFigForm::MarkRows() {
  const GeneralSettings& g = Stored().general;
  PointAtInputs in;
  // The document's selection is fetched only for the one mode that needs it.
  if (g.pointAtMode == kPointMassMover) in.selection = document_->selection();
  in.style = ActiveStyle();
  in.gapLargerThan = g.gapLargerThan;
  in.gapLessThan = g.gapLessThan;
  // Passed as a function, so PointAtMarks decides for which entries the document is asked.
  in.independentlyMoved = [this](const RehearsalFigureEntry& e) { return IndependentlyMoved(*document_, e); };
  const std::vector<bool> marks = PointAtMarks(g.pointAtMode, figures_.entries(), in);
  // Bounded by both the marks and the rows, so a list that is not in step with the entries is
  // never indexed past its end. Image -1 clears an earlier mark.
  for (std::size_t i = 0; i < marks.size() && static_cast<int>(i) < FigureListView->Count(); ++i)
    FigureListView->SetImageIndex(static_cast<int>(i), marks[i] ? kMarkImage : -1);
}

void TRehearsalFigForm::SetPointAtMode(int mode) {
  // Modes outside the table are ignored, which keeps the stored mode usable by RefreshMenuStates
  // and MarkRows.
  if (mode < 0 || mode >= kPointAtModeCount) return;
  Stored().general.pointAtMode = static_cast<int16_t>(mode);
  MarkRows();
}

void TRehearsalFigForm::SortBy(int column) {
  if (column < 0 || column >= kListColumnCount) return;
  CloseEditors();
  // The selection follows its figures.
  std::vector<std::pair<int16_t, int16_t>> selected;
  // Selected figures are remembered by record measure and record index, since row numbers change
  // with the sort. This has to happen before SortEntries reorders the entries.
  for (std::size_t row : SelectedRows())
    selected.emplace_back(figures_.entries()[row].recordMeasure, figures_.entries()[row].recordIndex);
  // The order stays in sort_, so ReloadFigures later sorts the same way.
  sort_.Click(column);
  SortEntries(&figures_.entries(), sort_);
  FillRows();
  RowSet rows;
  for (std::size_t i = 0; i < figures_.entries().size(); ++i) {
    // If the figure in row 0 was selected and sorting moves it to row 7, its key is found again
    // there and row 7 is selected.
    const auto key = std::make_pair(figures_.entries()[i].recordMeasure, figures_.entries()[i].recordIndex);
    if (std::find(selected.begin(), selected.end(), key) != selected.end()) rows.push_back(i);
  }
  SelectRows(rows);
}

void TRehearsalFigForm::ActiveStyleChanged() {
  // The style line and the choice between list and notice are updated first, then the rows are
  // read for the new style.
  ShowActiveStyle();
  ReloadFigures();
}

// ---------------------------------------------------------------- commands

void TRehearsalFigForm::ReportCommandResult(const CommandResult& result, const std::string& what) {
  std::string text;
  // A failed command outranks the count of single failures, as it was undone as a whole. Without
  // either, no message appears.
  if (result.outcome == CommandOutcome::Failed) {
    text = Tr("The document could not be changed; the operation was undone.");
  } else if (result.failed > 0) {
    char line[160];
    // The translated sentence is the format, so it needs exactly one %d; the cast makes the
    // argument match it.
    std::snprintf(line, sizeof line, Tr("%d rehearsal figures could not be changed.").c_str(),
                  static_cast<int>(result.failed));
    text = line;
  } else {
    return;
  }
  Working working(*this, reloadOnActivation_);
  // The command's name is the box's title; with no name, the tool's title stands in.
  MessageBoxQuiet(Handle(), text, MB_OK | MB_ICONERROR, what.empty() ? Tr("Rehearsal Figures") : what);
}

// The command has already run by the time it gets here, as its result is the argument. The list is
// reloaded after failures too, so that it shows what the document really holds.
void TRehearsalFigForm::Run(const CommandResult& result, const std::string& what, int keepMeasure) {
  ReportCommandResult(result, what);
  ReloadFigures(keepMeasure);
}

// An in-place edit the model refused (nothing changed) beeps as invalid input does.
void TRehearsalFigForm::RunEdit(const CommandResult& result, const std::string& what, int keepMeasure) {
  // The beep is needed because ReportCommandResult tells of failures, and a refusal by itself
  // gives no message.
  if (result.outcome == CommandOutcome::Refused) cordalink::pFTX_ErrorBeep();
  Run(result, what, keepMeasure);
}

void TRehearsalFigForm::NewFigure() {
  if (!ActiveStyle()) return;
  {
    Working working(*this, reloadOnActivation_);
    RunPropertiesDialog(*this, true);
  }
}

void TRehearsalFigForm::DeleteSelected() {
  const RowSet rows = SelectedRows();
  // The Delete key also leads here without passing the menu's enabled state, so the conditions are
  // tested again.
  if (rows.empty() || !ActiveStyle()) return;
  // Opened before the question: without it, a reload when the box closes could reorder the
  // entries, and rows would then name other figures.
  Working working(*this, reloadOnActivation_);
  // Only two or more figures are asked about, and any answer but Yes leaves them alone.
  if (rows.size() > 1 && Stored().general.askOnMultipleDelete &&
      MessageBoxQuiet(Handle(), Tr("Do you want to delete all selected rehearsal figures?"),
                      MB_YESNO | MB_ICONQUESTION, Tr("Safety Question")) != IDYES)
    return;
  Run(DeleteRows(figures_, rows), Tr("Delete"));
}

void TRehearsalFigForm::DisplayInDocument() {
  const RowSet rows = SelectedRows();
  if (rows.empty()) return;
  // With several rows selected, the first one decides where to go; a measure of zero or less has
  // no place to scroll to.
  const int16_t measure = figures_.entries()[rows.front()].targetMeasure;
  if (measure <= 0) return;
  Working working(*this, reloadOnActivation_);
  // Scrolls to the instrument in slot 1, whatever staff the figure is assigned to.
  hostapi::FX_ScrollTo(measure, hostapi::FX_SlotToInst(1));
}

void TRehearsalFigForm::Autotrack() {
  // Clicking empty space can leave nothing selected, and the view then stays where it is.
  if (Stored().general.autotrack && FigureListView->SelCount() > 0) DisplayInDocument();
}

void TRehearsalFigForm::FigureEqualsMeasure() {
  const Style* style = ActiveStyle();
  const RowSet rows = SelectedRows();
  if (!style || rows.empty()) return;
  Working working(*this, reloadOnActivation_);
  // Only the numbers style can take over measure numbers, so other styles stop here before the
  // document is touched.
  if (style->numberingStyle != kNumbersStyle) {
    MessageBoxQuiet(Handle(), Tr("Currently, 'Digits' is the unly supported numbering style for this is function."),
                    MB_OK | MB_ICONINFORMATION, Tr("Unsupported Numbering Style"));
    return;
  }
  const CommandResult result = FiguresFromMeasures(figures_, rows, *style);
  // A refusal gets its own explanation and skips the reload; other outcomes, failures included, go
  // through Run.
  if (result.outcome == CommandOutcome::Refused) {
    MessageBoxQuiet(Handle(),
                    Tr("The measure numbers are not using the numbering same style as the active rehearsal number "
                       "style."),
                    MB_OK | MB_ICONERROR, Tr("Numbering Style Mismatch"));
    return;
  }
  Run(result, Tr("Figure = Measure Number"));
}

void TRehearsalFigForm::RemoveAllDuplicates() {
  if (figures_.entries().empty()) return;
  Working working(*this, reloadOnActivation_);
  // Works on the whole list, whatever is selected.
  const CommandResult result = RemoveDuplicates(figures_);
  if (result.outcome == CommandOutcome::NothingChanged) {
    MessageBoxQuiet(Handle(), Tr("No duplicates were found in the rehearsal figure list."), MB_OK | MB_ICONINFORMATION,
                    Tr("No items deleted"));
    return;
  }
  Run(result, Tr("Remove All Duplicates"));
}

// ---------------------------------------------------------------- in-place editing

bool TRehearsalFigForm::EditCell(int row, int column) {
  const Style* style = ActiveStyle();
  if (!style || row < 0 || row >= FigureListView->Count() || static_cast<std::size_t>(row) >= figures_.entries().size())
    return false;
  // Only one editor may be open, and whatever was typed in the previous one is dropped.
  CloseEditors();
  // This refers into the entries, so it is good only until the next ReloadFigures.
  const RehearsalFigureEntry& entry = figures_.entries()[static_cast<std::size_t>(row)];
  switch (column) {
    case kMeasureColumn:
      // The text goes in before Show, so the OnChange it may fire comes before the editor opens.
      DirectMeasureEdit->SetText(document_->measureText(entry.targetMeasure));
      if (!measureEditor_->Show(row, column)) return false;
      DirectMeasureEdit->SelectAll();
      return true;
    case kFigureColumn:
      DirectFigureEdit->SetText(entry.label);
      if (!figureEditor_->Show(row, column)) return false;
      DirectFigureEdit->SelectAll();
      return true;
    case kAssignmentColumn:
      // Kept so that CommitAssignment can tell a real change from a click on the same target.
      editStartAssignment_ = entry.assignment;
      DirectAssignmentTreeView->BeginUpdate();
      FillAssignmentTree(DirectAssignmentTreeView, *document_, Stored().general, &entry.assignment);
      DirectAssignmentTreeView->EndUpdate();
      // A tree does not fit into one row, so it opens below the cell with a fixed height.
      return assignmentEditor_->Show(row, column, ui::CellPlacement::Below, kAssignmentTreeHeight);
    default:
      return false;
  }
}

// Discards whatever is being edited without committing it. The tree's expansion is read first,
// while the editor is still open; the null tests allow calls before the editors are created.
void TRehearsalFigForm::CloseEditors() {
  if (assignmentEditor_ && assignmentEditor_->IsOpen()) KeepAssignmentExpansion();
  for (ui::CellEditor* editor : {measureEditor_.get(), figureEditor_.get(), assignmentEditor_.get()})
    if (editor) editor->Discard();
}

void TRehearsalFigForm::CommitMeasure() {
  const Style* style = ActiveStyle();
  if (!measureEditor_->Changed() || !style) return;
  const int measure = document_->stringToMeasure(DirectMeasureEdit->Text());
  // Text that names no acceptable measure beeps and changes nothing, and this is settled before
  // the narrowing to int16_t below.
  if (!AcceptableMeasure(measure, document_->measureCount())) {
    cordalink::pFTX_ErrorBeep();
    return;
  }
  // The edit applies to all selected rows, not just the one typed in: with three rows selected,
  // typing 12 moves all three to measure 12. Passing that measure on selects them there after the
  // reload.
  const RowSet rows = SelectedRows();
  if (rows.empty()) return;
  Working working(*this, reloadOnActivation_);
  RunEdit(SetTargetMeasure(figures_, rows, static_cast<int16_t>(measure), *style), Tr("Measure"), measure);
}

void TRehearsalFigForm::CommitFigure() {
  const Style* style = ActiveStyle();
  if (!figureEditor_->Changed() || !style) return;
  const int32_t index = AcceptableFigureIndex(DirectFigureEdit->Text(), *style);
  // A negative index means the text is no label under this style.
  if (index < 0) {
    cordalink::pFTX_ErrorBeep();
    return;
  }
  const RowSet rows = SelectedRows();
  if (rows.empty()) return;
  Working working(*this, reloadOnActivation_);
  // Taken from the first selected row before the command runs, because the reload replaces the
  // entries. Afterwards every figure in that measure is selected.
  const int measure = figures_.entries()[rows.front()].targetMeasure;
  RunEdit(SetFigureIndex(figures_, rows, index, *style), Tr("Rehearsal Figure"), measure);
}

// The branches' expansion is kept for the next time the tree opens.
void TRehearsalFigForm::KeepAssignmentExpansion() {
  GeneralSettings& g = Stored().general;
  for (ui::TreeNode node = DirectAssignmentTreeView->Root(); node; node = DirectAssignmentTreeView->NextSibling(node)) {
    // Top-level nodes without children have no expansion worth keeping.
    if (!DirectAssignmentTreeView->FirstChild(node)) continue;
    const int16_t expanded = DirectAssignmentTreeView->Expanded(node) ? 1 : 0;
    // The list branch is recognised by its caption in the current language; any other branch with
    // children counts as the staff branch.
    if (DirectAssignmentTreeView->Text(node) == Tr("List")) g.staffListBranchExpanded = expanded;
    else g.staffBranchExpanded = expanded;
  }
}

void TRehearsalFigForm::CommitAssignment() {
  // Done before any early return, so opening or closing a branch is remembered even when no
  // assignment is changed.
  KeepAssignmentExpansion();
  if (!assignmentEditor_->Changed()) return;
  StaffAssignment assignment;
  if (!SelectedAssignment(DirectAssignmentTreeView, &assignment)) {
    cordalink::pFTX_ErrorBeep();
    return;
  }
  // Choosing the starting assignment again must not create a document change.
  if (assignment == editStartAssignment_) return;
  const RowSet rows = SelectedRows();
  if (rows.empty()) return;
  Working working(*this, reloadOnActivation_);
  const int measure = figures_.entries()[rows.front()].targetMeasure;
  RunEdit(SetAssignment(figures_, rows, assignment), Tr("Assigned to"), measure);
}

// Says whether undo and redo go to the host. While a changed cell or a style tree name is being
// edited, the keys belong to that text; an editor that is open but unchanged does not hold them
// back.
bool TRehearsalFigForm::HandlesUndoKeys() {
  for (ui::CellEditor* editor : {measureEditor_.get(), figureEditor_.get(), assignmentEditor_.get()})
    if (editor && editor->IsOpen() && editor->Changed()) return false;
  return !(library_ && library_->IsEditingName());
}

void TRehearsalFigForm::OnActivation(bool activated) {
  if (!activated) return;
  CloseEditors();
  // The document may have changed while another window was active. Working clears the flag, so the
  // return from the tool's own dialogs and message boxes causes no reload in the middle of a
  // command.
  if (reloadOnActivation_ && CollapseOnDeactivate) ReloadFigures();
}

// Writes the library tree and the position presets, the two things the constructor reads from the
// registry itself.
void TRehearsalFigForm::SaveLibrary() {
  RegistryLibraryStorage storage;
  library_->Save(storage);
  const std::vector<uint8_t> presets = EncodePresets(Stored().presets);
  WriteSettings(presets.data(), presets.size(), PresetsSubkey().c_str(), kPresetsValue);
}

// ---------------------------------------------------------------- the registry's row

TBaseForm* CreateRehearsalFigForm() {
  // Must come before the constructor, which already asks for translated texts.
  // LoadRehearsalSettings makes the same call, so it has to bear being repeated.
  RegisterRehearsalTexts();
  return new TRehearsalFigForm(HostMainWindow());
}

void LoadRehearsalSettings() {
  RegisterRehearsalTexts();
  // The window's constructor takes its place, columns and hints from here, so this has to run
  // before the window is created for the stored values to count.
  StoredSettings& stored = Stored();
  // A short value keeps the defaults of what it lacks.
  std::vector<uint8_t> general = EncodeGeneral(stored.general);
  if (ReadSettings(general.data(), general.size(), nullptr, kGeneralBlockName, false))
    DecodeGeneral(general.data(), general.size(), &stored.general);
  std::vector<uint8_t> window = EncodeWindow(stored.window);
  if (ReadSettings(window.data(), window.size(), nullptr, kWindowBlockName, false))
    DecodeWindow(window.data(), window.size(), &stored.window);
}

void SaveRehearsalSettings() {
  // Covers only the general block; the window block is written by ShutdownRehearsalFigForm, which
  // needs the live window for it.
  const std::vector<uint8_t> general = EncodeGeneral(Stored().general);
  WriteSettings(general.data(), general.size(), nullptr, kGeneralBlockName);
}

// Plug-in end while the window exists: its place, columns and hints, the
// presets and both trees.
void ShutdownRehearsalFigForm(TBaseForm& window) {
  auto* form = dynamic_cast<TRehearsalFigForm*>(&window);
  // Another kind of form, or one without a handle, leaves the stored settings as they are.
  if (!form || !form->Handle()) return;
  WindowSettings& w = Stored().window;
  RECT r{};
  GetWindowRect(form->Handle(), &r);
  int height = r.bottom - r.top;
  // A collapsed window is saved with the height kept in its collapse state: one shrunk to 30 with
  // 400 on record is stored as 400, and so opens at full size next time.
  if (form->CollapseState().collapsed && form->CollapseState().height > 0) height = form->CollapseState().height;
  w.left = r.left;
  w.top = r.top;
  w.width = r.right - r.left;
  w.height = height;
  const std::vector<int> widths = form->FigureListView->ColumnWidths();
  // Stops at the shorter of the two, so a list with fewer columns leaves the other stored widths
  // alone.
  for (int c = 0; c < kListColumnCount && c < static_cast<int>(widths.size()); ++c) w.columnWidths[c] = widths[c];
  w.showHints = form->ShowHint ? 1 : 0;
  const std::vector<uint8_t> image = EncodeWindow(w);
  WriteSettings(image.data(), image.size(), nullptr, kWindowBlockName);
  form->SaveLibrary();
}

void ReloadRehearsalFigForm(TBaseForm& window, int32_t, int32_t) {
  auto* form = dynamic_cast<TRehearsalFigForm*>(&window);
  // A hidden window is skipped, as its OnShow reloads the figures anyway.
  if (form && form->Handle() && IsWindowVisible(form->Handle())) form->ReloadFigures();
}

void RehearsalLanguageChanged(TBaseForm& window) {
  if (auto* form = dynamic_cast<TRehearsalFigForm*>(&window)) {
    form->Translate();
    // The rows hold text made in the earlier language, so they are rebuilt after the captions.
    form->ReloadFigures();
  }
}

}  // namespace suite::rehearsal

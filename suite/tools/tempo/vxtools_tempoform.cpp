// The Tempo Viewer window.  Win32.
#include "vxtools_tempoform.h"

#include <string>

#include "corda_binding.h"
#include "fx_host.h"
#include "vxtools_helpers.h"
#include "vxtools_shell.h"

namespace suite {

namespace {

constexpr int kMargin = 8;
// Room for two lines of details: a gap of 6, then lines of 16 that start 18 apart, which ends 40
// below the list.
constexpr int kDetailHeight = 44;
// In the order of RowTexts::columns, which FillColumns passes on by index; the widths below follow
// the same order.
const char* const kColumnCaptions[tempo::kColumnCount] = {"Type", "Method", "Start", "Tempo", "To", "End"};
const int kColumnWidths[tempo::kColumnCount] = {90, 110, 60, 80, 80, 60};

// A row's element index, kept as the item's data so sorting never loses it.
struct RowData : ui::ItemData {
  explicit RowData(int i) : element(i) {}
  int element;
};

}  // namespace

// The controls come first, because the handlers, LayOut and UpdateTempoList all use them. Those
// made with an empty rectangle get their place from LayOut. Reading the document comes last, when
// the list, the notice and the detail texts exist.
TTempoForm::TTempoForm(HWND host) : TBaseForm(host, "TTempoForm", "Tempo Viewer", ui::Rect{0, 0, 540, 380}) {
  MinimumWidth = 360;
  MinimumHeight = 200;
  TempoListView = Add<ui::ListView>("TempoListView", ui::Rect{kMargin, kMargin, 500, 250}, true, true);
  for (int c = 0; c < tempo::kColumnCount; ++c) TempoListView->AddColumn(kColumnCaptions[c], kColumnWidths[c]);
  StartBeatStatic = Add<ui::StaticText>("StartBeatStatic", ui::Rect{}, "");
  ExactTempoLabel = Add<ui::StaticText>("ExactTempoLabel", ui::Rect{}, "Exact tempo:");
  ExactTempoStatic = Add<ui::StaticText>("ExactTempoStatic", ui::Rect{}, "");
  ElementCountLabel = Add<ui::StaticText>("ElementCountLabel", ui::Rect{}, "# of elements:");
  ElementCountStatic = Add<ui::StaticText>("ElementCountStatic", ui::Rect{}, "");
  EndBeatStatic = Add<ui::StaticText>("EndBeatStatic", ui::Rect{}, "");
  ExactEndTempoLabel = Add<ui::StaticText>("ExactEndTempoLabel", ui::Rect{}, "Exact end tempo:");
  ExactEndTempoStatic = Add<ui::StaticText>("ExactEndTempoStatic", ui::Rect{}, "");
  UpdateTempoListStatic = Add<ui::StaticText>("UpdateTempoListStatic", ui::Rect{}, "Updating Tempo List...",
                                              ui::Alignment::Center, true);
  ui::Font big;
  big.name = "Arial";
  big.size = 20;
  UpdateTempoListStatic->SetFont(big);
  UpdateTempoListStatic->SetVisible(false);

  TempoListView->OnDrawCell = [this](int index, int column, COLORREF& text, COLORREF& background) {
    auto* row = TempoListView->DataAs<RowData>(index);
    // RemoveRows shortens list_ before it corrects the items, so an item may for a moment point
    // past the end. A cell drawn then keeps the colours it was given.
    if (!row || row->element >= list_.size()) return;
    if (settings_.useObjectColors) text = settings_.textColor(list_.at(row->element).kind);
    if (settings_.useColumnColors) background = settings_.backgroundColor(column);
  };
  // The arguments aren't needed: ShowDetails reads the whole selection itself, as the details
  // depend on exactly one row being selected.
  TempoListView->OnSelectItem = [this](int, bool) { ShowDetails(); };
  TempoListView->OnKeyDown = [this](WORD& key, ui::ShiftState shift) {
    // Delete counts only without Shift, Ctrl or Alt; other keys are offered to the host's undo
    // handling. A key that was acted on is set to 0.
    if (key == VK_DELETE && shift == 0) {
      key = 0;
      DeleteSelected();
    } else if (HostUndoKeyDown(key, shift)) {
      key = 0;
    }
  };
  TempoListView->OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (button != ui::MouseButton::Right) return;
    // Kept for TempoListMenuPopup, which runs later and by then can't rely on where the pointer
    // is.
    rightClickHit_ = TempoListView->SubItemAt(x, y);
    rightClickPending_ = true;
  };
  OnResize = [this] { LayOut(); };
  BuildMenus();
  TempoListView->PopupMenuRef = &TempoListMenu;
  PopupMenuRef = &FormMenu;
  LayOut();
  UpdateTempoList();
}

void TTempoForm::BuildMenus() {
  deleteItem_ = TempoListMenu.Add("Delete", [this] { DeleteSelected(); });
  objectColorItem_ = TempoListMenu.Add("Object Color");
  for (const tempo::NamedColor& choice : tempo::kObjectColorChoices) {
    ui::MenuItem* item = objectColorItem_->Add(choice.name, nullptr);
    // Copied, so that each item keeps the colour of its own pass through the loop.
    const uint32_t color = choice.color;
    item->OnClick = [this, color] {
      // The row is the one TempoListMenuPopup stored when the menu opened. The colour belongs to
      // the kind and not to the row, so the whole list is redrawn, and only if the kind can have a
      // colour.
      if (clickedRow_ < 0 || clickedRow_ >= list_.size()) return;
      if (settings_.setObjectColor(list_.at(clickedRow_).kind, color)) InvalidateRect(TempoListView->Handle(), nullptr, TRUE);
    };
  }
  columnColorItem_ = TempoListMenu.Add("Column Color");
  for (const tempo::NamedColor& choice : tempo::kColumnColorChoices) {
    ui::MenuItem* item = columnColorItem_->Add(choice.name, nullptr);
    const uint32_t color = choice.color;
    item->OnClick = [this, color] {
      if (settings_.setColumnColor(clickedColumn_, color)) InvalidateRect(TempoListView->Handle(), nullptr, TRUE);
    };
  }
  TempoListMenu.Add("-");
  // TempoListMenuPopup shows either this item or the two below it, depending on whether the
  // clicked row is gradual.
  displayItem_ = TempoListMenu.Add("Display in Document", [this] { DisplayInDocument(false); });
  displayStartItem_ = TempoListMenu.Add("Display Start Point in Document", [this] { DisplayInDocument(false); });
  displayEndItem_ = TempoListMenu.Add("Display End Point in Document", [this] { DisplayInDocument(true); });
  TempoListMenu.OnPopup = [this] { TempoListMenuPopup(); };

  detailedItem_ = FormMenu.Add("Detailed Information", [this] {
    settings_.detailedInformation = !settings_.detailedInformation;
    detailedItem_->SetChecked(settings_.detailedInformation);
    // LayOut comes first: it resizes the list and can only hide the detail texts. ShowDetails then
    // shows those that have something to say; without it the area would stay blank after switching
    // on.
    LayOut();
    ShowDetails();
  });
  objectColorsItem_ = FormMenu.Add("Use Object Colors", [this] {
    settings_.useObjectColors = !settings_.useObjectColors;
    objectColorsItem_->SetChecked(settings_.useObjectColors);
    InvalidateRect(TempoListView->Handle(), nullptr, TRUE);
  });
  columnColorsItem_ = FormMenu.Add("Use Column Colors", [this] {
    settings_.useColumnColors = !settings_.useColumnColors;
    columnColorsItem_->SetChecked(settings_.useColumnColors);
    InvalidateRect(TempoListView->Handle(), nullptr, TRUE);
  });
  bracesItem_ = FormMenu.Add("Start/End of Measure as { and }", [this] {
    settings_.measureEndsAsBraces = !settings_.measureEndsAsBraces;
    bracesItem_->SetChecked(settings_.measureEndsAsBraces);
    // Only the wording of the positions changes, so the rows are written again from the elements
    // already read.
    FillColumns();
  });
  FormMenu.Add("-");
  ui::MenuItem* links = FormMenu.Add("Zelto!");
  links->Add("Home", [] { OpenHelpLink(kHomePage); });
  links->Add("Support", [] { OpenHelpLink(kSupportPage); });
  links->Add("Tempo Manager", [] { OpenHelpLink(ToolHelpPage("tempoviewer.html")); });
  // The check marks start from the settings, as the handlers above set them only after a click.
  detailedItem_->SetChecked(settings_.detailedInformation);
  objectColorsItem_->SetChecked(settings_.useObjectColors);
  columnColorsItem_->SetChecked(settings_.useColumnColors);
  bracesItem_->SetChecked(settings_.measureEndsAsBraces);
}

// For a client area 380 high with details on, bottom is 372 and the list gets 372 - 8 - 44 = 320.
// The detail lines then start at 334 and 352, and the second ends at 368, inside the margin.
void TTempoForm::LayOut() {
  const RECT client = ClientRect();
  const int width = client.right - client.left - 2 * kMargin;
  const int bottom = client.bottom - kMargin;
  const bool details = settings_.detailedInformation;
  const int listHeight = bottom - kMargin - (details ? kDetailHeight : 0);
  TempoListView->SetBounds(ui::Rect{kMargin, kMargin, width, listHeight > 40 ? listHeight : 40});
  // The notice is 300 x 44, so half of each is taken off to centre it over the list.
  UpdateTempoListStatic->SetBounds(ui::Rect{kMargin + width / 2 - 150, kMargin + listHeight / 2 - 22, 300, 44});
  const int y1 = kMargin + listHeight + 6, y2 = y1 + 18;
  StartBeatStatic->SetBounds(ui::Rect{kMargin, y1, 190, 16});
  ExactTempoLabel->SetBounds(ui::Rect{kMargin + 195, y1, 110, 16});
  ExactTempoStatic->SetBounds(ui::Rect{kMargin + 305, y1, 60, 16});
  ElementCountLabel->SetBounds(ui::Rect{kMargin + 370, y1, 80, 16});
  ElementCountStatic->SetBounds(ui::Rect{kMargin + 450, y1, 40, 16});
  EndBeatStatic->SetBounds(ui::Rect{kMargin, y2, 190, 16});
  ExactEndTempoLabel->SetBounds(ui::Rect{kMargin + 195, y2, 110, 16});
  ExactEndTempoStatic->SetBounds(ui::Rect{kMargin + 305, y2, 60, 16});
  // Hides and never shows: which of these texts belong on screen depends on the selected row, and
  // ShowDetails decides that.
  for (ui::StaticText* s : {StartBeatStatic, ExactTempoLabel, ExactTempoStatic, ElementCountLabel, ElementCountStatic,
                            EndBeatStatic, ExactEndTempoLabel, ExactEndTempoStatic})
    if (!details) s->SetVisible(false);
}

void TTempoForm::UpdateTempoList() {
  UpdateTempoListStatic->SetVisible(true);
  // Paints the notice at once. The build below runs on this same thread, so an ordinary paint
  // message would wait until the work is over.
  UpdateWindow(UpdateTempoListStatic->Handle());
  TempoListView->BeginUpdate();
  // The items go before the elements are rebuilt, so none of them holds an index into the old
  // list.
  TempoListView->Clear();
  list_.build(document_);
  TempoListView->EndUpdate();
  FillColumns();
  UpdateTempoListStatic->SetVisible(false);
  ShowDetails();
}

void TTempoForm::FillColumns() {
  // Read before Clear, which takes the items and their selection away. One row is selected again
  // afterwards, even if several were before.
  const int selected = TempoListView->ItemIndex();
  TempoListView->BeginUpdate();
  TempoListView->Clear();
  for (int i = 0; i < list_.size(); ++i) {
    const tempo::RowTexts texts = tempo::rowTexts(document_, list_.at(i), settings_.measureEndsAsBraces);
    TempoListView->AddItem(texts.columns[0], {texts.columns[1], texts.columns[2], texts.columns[3], texts.columns[4],
                                              texts.columns[5]},
                           std::make_unique<RowData>(i));
  }
  TempoListView->EndUpdate();
  if (selected >= 0 && selected < TempoListView->Count()) TempoListView->SetSelected(selected, true);
}

// The rows of removed elements leave the list; the others keep their texts
// (no measure text is asked for again) and point to their element's new index.
void TTempoForm::RemoveRows(const std::vector<int>& elements) {
  if (elements.empty()) return;
  // The indexes in `elements` count from before the removal, and so do those in the items until
  // the loop below corrects them.
  list_.removeRows(elements);
  TempoListView->BeginUpdate();
  // From the last item to the first, since deleting an item moves up those after it and a forward
  // loop would skip one.
  for (int i = TempoListView->Count() - 1; i >= 0; --i) {
    auto* row = TempoListView->DataAs<RowData>(i);
    if (!row) continue;
    int below = 0;
    bool removed = false;
    for (int e : elements) {
      removed = removed || e == row->element;
      // Counts the removed elements in front of this one. With 1 and 3 removed, element 2 becomes
      // 1 and element 4 becomes 2. An index given twice would be counted twice, so the list must
      // hold each once.
      below += e < row->element;
    }
    if (removed)
      TempoListView->DeleteItem(i);
    else
      row->element -= below;
  }
  TempoListView->EndUpdate();
}

void TTempoForm::ShowDetails() {
  // Starts out not visible, so with no row or several rows selected all the detail texts are
  // cleared and hidden.
  tempo::TempoDetails d;
  const std::vector<int> selection = TempoListView->SelectedIndexes();
  if (selection.size() == 1) {
    auto* row = TempoListView->DataAs<RowData>(selection[0]);
    if (row && row->element < list_.size()) d = tempo::details(document_, list_.at(row->element));
  }
  const bool shown = settings_.detailedInformation && d.visible;
  StartBeatStatic->SetText(d.startBeat);
  StartBeatStatic->SetVisible(shown);
  // This label's wording comes with the details, as it differs between a single tempo and the
  // start of a gradual change. The labels for the count and the end tempo are fixed and only shown
  // or hidden.
  ExactTempoLabel->SetText(d.exactTempoLabel);
  ExactTempoStatic->SetText(d.exactTempo);
  ExactTempoLabel->SetVisible(shown && !d.exactTempoLabel.empty());
  ExactTempoStatic->SetVisible(shown && !d.exactTempoLabel.empty());
  ElementCountStatic->SetText(d.elementCount);
  ElementCountLabel->SetVisible(shown && !d.elementCount.empty());
  ElementCountStatic->SetVisible(shown && !d.elementCount.empty());
  EndBeatStatic->SetText(d.endBeat);
  EndBeatStatic->SetVisible(shown && !d.endBeat.empty());
  ExactEndTempoStatic->SetText(d.exactEndTempo);
  ExactEndTempoLabel->SetVisible(shown && !d.exactEndTempo.empty());
  ExactEndTempoStatic->SetVisible(shown && !d.exactEndTempo.empty());
}

// The clicked row: the one under the mouse, else the selected one when exactly
// one is selected; the column under the mouse.
void TTempoForm::TempoListMenuPopup() {
  // The cell the right button went down on: the pointer may have moved since
  // (the position the context menu message carries is not always the click's).
  ui::ListHit hit;
  if (rightClickPending_) {
    hit = rightClickHit_;
  } else {
    // Reached when no right click came before, such as when the menu is opened from the keyboard.
    // The popup point is in screen coordinates and has to be made relative to the list.
    POINT at = TempoListMenu.PopupPoint;
    ScreenToClient(TempoListView->Handle(), &at);
    hit = TempoListView->SubItemAt(at.x, at.y);
  }
  // A stored click serves one menu only; otherwise a later menu opened without the mouse would use
  // the old cell.
  rightClickPending_ = false;
  int item = hit.item;
  // The column comes from the cell alone. When the row is taken from the selection below, there is
  // no column, and Column Color is disabled.
  clickedColumn_ = item >= 0 ? hit.subItem : -1;
  if (item < 0 && TempoListView->SelCount() == 1) item = TempoListView->ItemIndex();
  clickedRow_ = -1;
  if (item >= 0) {
    auto* row = TempoListView->DataAs<RowData>(item);
    if (row) clickedRow_ = row->element;
  }
  const bool hasRow = clickedRow_ >= 0 && clickedRow_ < list_.size();
  // Delete works on the selected rows, not on the clicked one, so it depends on the selection
  // alone.
  deleteItem_->SetEnabled(TempoListView->SelCount() > 0);
  objectColorItem_->SetEnabled(settings_.useObjectColors && hasRow);
  const uint16_t kind = hasRow ? list_.at(clickedRow_).kind : 0;
  // The kind's own colour, also while object colours are off (the grayed
  // submenu still shows what they would draw).
  const int slot = hasRow ? tempo::objectColorSlot(kind) : -1;
  for (int i = 0; i < objectColorItem_->Count(); ++i)
    objectColorItem_->Item(i)->SetChecked(slot >= 0 &&
                                          tempo::kObjectColorChoices[i].color == settings_.objectColors[slot]);
  const bool hasColumn = clickedColumn_ >= 0 && clickedColumn_ < tempo::kColumnCount;
  columnColorItem_->SetEnabled(settings_.useColumnColors && hasColumn);
  // hasColumn is tested first, because clickedColumn_ may be -1 and must not reach columnColors as
  // an index.
  for (int i = 0; i < columnColorItem_->Count(); ++i)
    columnColorItem_->Item(i)->SetChecked(hasColumn &&
                                          tempo::kColumnColorChoices[i].color == settings_.columnColors[clickedColumn_]);
  const bool gradual = hasRow && list_.at(clickedRow_).gradual();
  displayItem_->SetVisible(!gradual);
  // Needs a start measure, as DisplayInDocument has nowhere to scroll to without one.
  displayItem_->SetEnabled(hasRow && list_.at(clickedRow_).startMeasure > 0);
  displayStartItem_->SetVisible(gradual);
  displayEndItem_->SetVisible(gradual);
}

void TTempoForm::DisplayInDocument(bool endPoint) {
  if (clickedRow_ < 0 || clickedRow_ >= list_.size()) return;
  const tempo::TempoElement& e = list_.at(clickedRow_);
  const int16_t measure = endPoint ? e.endMeasure : e.startMeasure;
  if (measure <= 0) return;
  // Scrolling can move the activation to the host's window. While this is off, OnActivation
  // doesn't rebuild the list either.
  CollapseOnDeactivate = false;
  hostapi::FX_ScrollTo(measure, hostapi::FX_SlotToInst(1));
  CollapseOnDeactivate = true;
}

void TTempoForm::DeleteSelected() {
  const std::vector<int> selection = TempoListView->SelectedIndexes();
  if (selection.empty()) return;
  // The view can be in another order than the elements, so each selected item is translated
  // through its data before planning.
  std::vector<int> rows;
  for (int index : selection) {
    auto* row = TempoListView->DataAs<RowData>(index);
    if (row) rows.push_back(row->element);
  }
  if (rows.size() > 1 && settings_.safetyQuestion &&
      MessageBoxQuiet(Handle(), "Do you want to delete all selected tempos?", MB_YESNO | MB_ICONQUESTION,
                      "Safety Question") != IDYES)
    return;
  // Refused here only when it is the sole choice. Together with other rows it goes on to the plan,
  // which doesn't count it as a failure.
  if (rows.size() == 1 && list_.at(rows[0]).baseKind() == tempo::kInitialTempo) {
    MessageBoxQuiet(Handle(), "You can't delete the initial tempo.", MB_OK | MB_ICONERROR, "Delete Error");
    return;
  }
  for (int r : rows) list_.elements()[static_cast<size_t>(r)].deleteMark = true;
  const tempo::DeletePlan plan = tempo::planDeletion(document_, list_, rows);
  // The plan and its result refer to elements by index, so the list must not be rebuilt before
  // RemoveRows has used them. Returning from the host or from a message box would otherwise do
  // that through OnActivation.
  rebuildOnActivation_ = false;
  CollapseOnDeactivate = false;
  // Set for this one deletion and taken away right after, so that other edits of the document
  // don't call it.
  document_.beforeEndEdit = [] { NudgeHost(); };
  const tempo::DeleteResult result = tempo::runDeletion(document_, plan);
  document_.beforeEndEdit = nullptr;
  if (result.documentChanged && plan.redraw) hostapi::FX_RedrawMusic();
  // After a failed deletion the result names no rows, and RemoveRows returns at once with the list
  // unchanged.
  RemoveRows(result.removedRows);
  ShowDetails();
  // A failure comes first and excludes the other message: the edit was cancelled as a whole, so a
  // count of undeleted rows would mislead.
  if (result.failed)
    MessageBoxQuiet(Handle(), "The tempos could not be deleted; nothing was changed.", MB_OK | MB_ICONERROR,
                    "Delete Error");
  else if (result.notDeleted > 0)
    MessageBoxQuiet(Handle(), tempo::notDeletedMessage(result.notDeleted), MB_OK | MB_ICONERROR, "Delete Error");
  // The focus returns while both flags are still off, so coming back from a message box doesn't
  // read the whole document again.
  SetFocus();
  CollapseOnDeactivate = true;
  rebuildOnActivation_ = true;
}

void TTempoForm::OnActivation(bool activated) {
  // The document may have been edited while another window was in front, so the list is read again
  // on return. Either flag being off holds this back during the window's own calls to the host.
  if (activated && rebuildOnActivation_ && CollapseOnDeactivate) UpdateTempoList();
}

// The form is handed over as a plain pointer; nothing here keeps or deletes it.
TBaseForm* CreateTempoForm() { return new TTempoForm(HostMainWindow()); }

// Nothing is pending in this window: the list is read again from the document now in front.
void ReloadTempoForm(TBaseForm& window, int32_t, int32_t) {
  // The cast gives null for a window of another type, and then nothing happens.
  if (auto* form = dynamic_cast<TTempoForm*>(&window)) form->UpdateTempoList();
}

}  // namespace suite

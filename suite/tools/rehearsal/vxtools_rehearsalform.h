// TRehearsalFigForm, the "Rehearsal Figures" tool window: the figure list of
// the active style with its point-at marks, the in-place editors over its
// cells (measure, figure, assignment), the style and sequence tree beside it
// (RehearsalLibraryTree), the active-style line and the overlay shown while
// no style is active, the banner popup menus and the main menu, keys,
// sorting, and the tool's stored settings.  Document changes go through
// core/rehearsal_commands.h; the dialogs, sequences and reports are the
// parts declared in vxtools_rehearsalwindow.h.  Win32.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "rehearsal_listrules.h"
#include "rehearsal_pointat.h"
#include "ui.h"
#include "vxtools_baseform.h"
#include "vxtools_rehearsaltree.h"
#include "vxtools_rehearsalwindow.h"

namespace suite::rehearsal {

class TRehearsalFigForm : public TBaseForm, public RehearsalWindow {
 public:
  explicit TRehearsalFigForm(HWND host);
  ~TRehearsalFigForm() override;

  ui::StaticText* ActiveStyleStatic;
  ui::ListView* FigureListView;
  ui::StaticText* NoActiveStyleStatic;
  ui::TreeView* StyleMeasureTreeView;
  ui::Edit* DirectMeasureEdit;
  ui::UpDown* DirectMeasureUpDown;
  ui::Edit* DirectFigureEdit;
  ui::UpDown* DirectFigureUpDown;
  ui::TreeView* DirectAssignmentTreeView;

  ui::BannerPopupMenu FigureListPopupMenu{"Figure List"};
  ui::BannerPopupMenu StyleMeasurePopupMenu{"Styles/Measures"};
  ui::BannerPopupMenu SheetPopupMenu{"General"};
  ui::MainMenu MainMenu;

  // RehearsalWindow.
  TBaseForm& Form() override { return *this; }
  RehearsalDocument& Document() override { return *document_; }
  FigureList& Figures() override { return figures_; }
  RowSet SelectedRows() override;
  const Style* ActiveStyle() override;
  void ReloadFigures(int keepMeasure = 0) override;
  void ActiveStyleChanged() override;
  void ReportCommandResult(const CommandResult& result, const std::string& what) override;
  GeneralSettings& Settings() override;
  PositionPresets& Presets() override;

  // The figure list's commands (popup and "Figure List" menu alike).
  void NewFigure();
  void DeleteSelected();
  void DisplayInDocument();
  void FigureEqualsMeasure();
  void RemoveAllDuplicates();
  void SetPointAtMode(int mode);
  void MarkRows();
  // Opens the in-place editor of the column at the row.
  bool EditCell(int row, int column);
  // Captions, menu texts and hints again in the user's language.
  void Translate();
  // Plug-in end: the tree and the presets into the registry.
  void SaveLibrary();

  void OnActivation(bool activated) override;
  bool HandlesUndoKeys() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct MenuSet;
  void BuildMenus();
  void AddFigureListItems(ui::MenuItem* menu, MenuSet& set);
  void AddGeneralItems(ui::MenuItem* options, ui::MenuItem* links, MenuSet& set, bool withClose);
  void RefreshMenuStates();
  void LayOut();
  void FillRows();
  void ShowActiveStyle();
  void SortBy(int column);
  void SelectRows(const RowSet& rows);
  void CloseEditors();
  void CommitMeasure();
  void CommitFigure();
  void CommitAssignment();
  void Run(const CommandResult& result, const std::string& what, int keepMeasure = 0);
  void RunEdit(const CommandResult& result, const std::string& what, int keepMeasure = 0);
  void KeepAssignmentExpansion();
  void Autotrack();
  int PopupRow() const;

  std::unique_ptr<RehearsalDocument> document_;
  FigureList figures_;
  std::unique_ptr<RehearsalLibraryTree> library_;
  std::unique_ptr<ui::CellEditor> measureEditor_, figureEditor_, assignmentEditor_;
  StaffAssignment editStartAssignment_;
  ListSort sort_;
  int popupRow_ = -1;          // the row the last list popup was opened on
  bool reloadOnActivation_ = true;
  int designedWidth_ = 0;      // the client width the column widths were made for
  std::unique_ptr<MenuSet> popupItems_, mainItems_;
  ui::MenuItem* stylesMenu_ = nullptr;
  ui::MenuItem* measuresMenu_ = nullptr;
};

// The tool registry's row: create, settings at plug-in start and end,
// reload for the document in front, language change.
TBaseForm* CreateRehearsalFigForm();
void LoadRehearsalSettings();
void SaveRehearsalSettings();
void ShutdownRehearsalFigForm(TBaseForm& window);
void ReloadRehearsalFigForm(TBaseForm& window, int32_t loadedFrom, int32_t now);
void RehearsalLanguageChanged(TBaseForm& window);

}  // namespace suite::rehearsal

// What the Rehearsal Figures window offers its parts (the style and sequence
// tree, the dialogs, sequence creation and the reports), and the entry
// points of those parts the window calls.  The window (vxtools_rehearsalform)
// implements RehearsalWindow; each part lives in a file of its own.  Win32.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "rehearsal_commands.h"
#include "rehearsal_document.h"
#include "rehearsal_figures.h"
#include "rehearsal_library.h"
#include "rehearsal_settings.h"
#include "ui.h"
#include "vxtools_baseform.h"

namespace suite::rehearsal {

class RehearsalWindow {
 public:
  virtual ~RehearsalWindow() = default;
  // The tool window: owner of every dialog and message box of the tool.
  virtual TBaseForm& Form() = 0;
  virtual RehearsalDocument& Document() = 0;
  virtual FigureList& Figures() = 0;
  // The figure list's selected rows, in list order.
  virtual RowSet SelectedRows() = 0;
  // The active style, null when none is active.
  virtual const Style* ActiveStyle() = 0;
  // Recognition again under the active style: rows rebuilt, point-at marks
  // refreshed, the selection of `keepMeasure`'s row shown when > 0.
  virtual void ReloadFigures(int keepMeasure = 0) = 0;
  // The tree made another style active (or none): the active-style line, the
  // overlay and the list follow.
  virtual void ActiveStyleChanged() = 0;
  // Tells the user about figures whose change could not be written, or that
  // an operation failed and was undone (message box owned by the window).
  virtual void ReportCommandResult(const CommandResult& result, const std::string& what) = 0;
  virtual GeneralSettings& Settings() = 0;
  virtual PositionPresets& Presets() = 0;
};

// Suspends the window's collapse on deactivation and its reload on
// activation while a dialog, message box or host call of the tool runs.
class WindowBusyScope {
 public:
  explicit WindowBusyScope(TBaseForm& form);
  ~WindowBusyScope();
  WindowBusyScope(const WindowBusyScope&) = delete;
  WindowBusyScope& operator=(const WindowBusyScope&) = delete;

 private:
  TBaseForm& form_;
  bool collapse_;
};

// The style definition dialog (TRehearsalDefDlg); false on Cancel, the style
// untouched then.
bool EditStyle(RehearsalWindow& window, Style* style);
// "Set Figure Position" for the selected figures.
void RunPositionDialog(RehearsalWindow& window);
// "Rehearsal Figure Properties" for the selected figures, or "Create New
// Rehearsal Figure" with createNew.
void RunPropertiesDialog(RehearsalWindow& window, bool createNew);
// "Renumber sequence" for the selected figures, or every figure with all.
void RunRenumberDialog(RehearsalWindow& window, bool all);
// "Point-at Settings"; true when a limit changed.
bool RunGapsDialog(RehearsalWindow& window);
// "Create Rehearsal Figures Based On..." and the creation it asks for.
void RunSequenceDialog(RehearsalWindow& window);

// The assignment tree's content (in-place editor and properties dialog): "All
// Staves", the staves, the staff lists (branch left out when there is none);
// branch expansion from the settings.  Each node's data says what it assigns;
// the current assignment is selected when given.
void FillAssignmentTree(ui::TreeView* tree, RehearsalDocument& document, const GeneralSettings& settings,
                        const StaffAssignment* current);
// The assignment of the selected node; false for a branch caption or none.
bool SelectedAssignment(ui::TreeView* tree, StaffAssignment* assignment);
// The expansion of the tree's two branches into the settings (when the tree
// closes).
void StoreAssignmentTreeExpansion(ui::TreeView* tree, GeneralSettings* settings);
// The "Assigned to" text of an assignment.
std::string AssignmentText(RehearsalDocument& document, const StaffAssignment& assignment);

// The figure list report ("Rehearsal Figure List") in the report viewer.
void ShowFigureListReport(RehearsalWindow& window);
// One style of the style report: where it is, whether it is active.
struct StyleReportRow {
  std::string location;  // the folder path
  std::string name;
  bool active = false;
  Style style;
};
// The style report ("Rehearsal Figure Styles"); rows empty: the "No report" box.
void ShowStyleReport(RehearsalWindow& window, const std::vector<StyleReportRow>& rows);

}  // namespace suite::rehearsal

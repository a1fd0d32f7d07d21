// TTempoForm, the "Tempo Viewer" tool window: the list of the document's tempo
// statements with its detail area and the overlay shown while it is rebuilt,
// the list's banner popup menu (delete, object and column colours, display in
// the document), the background popup menu (display settings, help links) and
// the Delete key.  The model is core/ (tempo_list, tempo_texts, tempo_delete);
// this window never reads a record itself.  Win32.
#pragma once

#include <windows.h>

#include <memory>

#include "tempo_delete.h"
#include "tempo_display.h"
#include "tempo_list.h"
#include "tempo_texts.h"
#include "ui.h"
#include "vxtools_baseform.h"
#include "vxtools_tempohost.h"

namespace suite {

class TTempoForm : public TBaseForm {
 public:
  explicit TTempoForm(HWND host);

  ui::ListView* TempoListView;
  ui::StaticText* StartBeatStatic;
  ui::StaticText* ExactTempoLabel;
  ui::StaticText* ExactTempoStatic;
  ui::StaticText* ElementCountLabel;
  ui::StaticText* ElementCountStatic;
  ui::StaticText* EndBeatStatic;
  ui::StaticText* ExactEndTempoLabel;
  ui::StaticText* ExactEndTempoStatic;
  ui::StaticText* UpdateTempoListStatic;

  ui::BannerPopupMenu TempoListMenu{"Tempo List"};
  ui::PopupMenu FormMenu;

  // Algorithm of the list: the overlay, the elements, the columns.
  void UpdateTempoList();
  // Deletes the selected rows (asks first when several are selected).
  void DeleteSelected();

  const tempo::TempoList& List() const { return list_; }
  tempo::TempoDisplaySettings& Settings() { return settings_; }

  void OnActivation(bool activated) override;

 private:
  void BuildMenus();
  void FillColumns();
  void RemoveRows(const std::vector<int>& elements);
  void ShowDetails();
  void LayOut();
  void TempoListMenuPopup();
  void DisplayInDocument(bool endPoint);
  void FinishDelete(bool redraw);

  tempo::HostTempoDocument document_;
  tempo::TempoList list_;
  tempo::TempoDisplaySettings settings_;
  bool rebuildOnActivation_ = true;
  int clickedRow_ = -1;
  int clickedColumn_ = -1;
  ui::ListHit rightClickHit_;
  bool rightClickPending_ = false;

  ui::MenuItem* deleteItem_ = nullptr;
  ui::MenuItem* objectColorItem_ = nullptr;
  ui::MenuItem* columnColorItem_ = nullptr;
  ui::MenuItem* displayItem_ = nullptr;
  ui::MenuItem* displayStartItem_ = nullptr;
  ui::MenuItem* displayEndItem_ = nullptr;
  ui::MenuItem* detailedItem_ = nullptr;
  ui::MenuItem* objectColorsItem_ = nullptr;
  ui::MenuItem* columnColorsItem_ = nullptr;
  ui::MenuItem* bracesItem_ = nullptr;
};

// The tool registry's row: create, and reload for the document in front.
TBaseForm* CreateTempoForm();
void ReloadTempoForm(TBaseForm& window, int32_t loadedFrom, int32_t now);

}  // namespace suite

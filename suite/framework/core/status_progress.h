// StatusProgress: the progress of a long load, save or copy, shown in the
// host's status bar (its title in the bar's text, a progress bar over the
// right third of the bar's first part).  The status bar itself is bound once
// at start-up (Win32: status_progress_win32.h; tests bind their own).
// Portable.
#pragma once

#include <cstdint>
#include <string>

namespace framework {

// The host's status bar as the progress uses it.  Implementations never throw.
class TF_StatusBar {
 public:
  virtual ~TF_StatusBar() = default;
  virtual std::string Text() = 0;  // the text of part 0
  virtual void SetText(const std::string& text) = 0;
  // Shows the progress bar with range 0..range, step 1, position 0.
  virtual void ShowBar(int32_t range) = 0;
  virtual void SetPosition(int32_t position) = 0;
  virtual void HideBar() = 0;
};

// The status bar every progress run uses; null (the start) makes Begin throw
// code 2, as a progress without its module would.
void TF_SetStatusBar(TF_StatusBar* bar);
TF_StatusBar* TF_GetStatusBar();

class StatusProgress {
 public:
  static constexpr size_t kMaxText = 200;
  static constexpr int32_t kUnknownRange = 500;

  StatusProgress() = default;
  StatusProgress(const StatusProgress&) = delete;
  StatusProgress& operator=(const StatusProgress&) = delete;
  // Ends a run still shown; never throws.
  ~StatusProgress() { End(); }

  // total 0: unknown (positions 1, 2, 3 ... on 0..500).  While another run
  // shows, this one shows nothing (one run at a time).
  void Begin(int32_t total, const std::string& title);
  void Step(int32_t n = 1);
  void End() noexcept;
  int32_t Position() const { return position_; }

  // Off: the status text is remembered once and runs do not put it back; on
  // again: it is put back (brackets many short runs).  Starts on.
  static void KeepStatusText(bool keep);

 private:
  TF_StatusBar* bar_ = nullptr;  // while this run shows
  int32_t total_ = 0;
  int64_t done_ = 0;
  int32_t position_ = 0;
  int64_t nextChange_ = 1;  // done from which the position next moves
  std::string previousText_;
};

}  // namespace framework

// The progress runs and the status text they put back.  Portable.
#include "status_progress.h"

#include <algorithm>
#include <cstdint>

#include "framework_errors.h"

namespace framework {

namespace {
TF_StatusBar* statusBar = nullptr;
const StatusProgress* showing = nullptr;  // the one run shown
bool keepText = true;
std::string sharedText;  // remembered while keeping is off
std::string Bounded(std::string text) {
  if (text.size() > StatusProgress::kMaxText) text.resize(StatusProgress::kMaxText);
  return text;
}
}  // namespace

void TF_SetStatusBar(TF_StatusBar* bar) { statusBar = bar; }
TF_StatusBar* TF_GetStatusBar() { return statusBar; }

void StatusProgress::Begin(int32_t total, const std::string& title) {
  if (!statusBar) throw TF_Error(TF_NOT_SUPPORTED);
  End();
  total_ = std::max<int32_t>(total, 0);
  done_ = 0;
  position_ = 0;
  nextChange_ = 1;
  if (showing) return;
  showing = this;
  bar_ = statusBar;
  previousText_ = Bounded(bar_->Text());
  bar_->SetText(Bounded(title));
  bar_->ShowBar(total_ > 0 ? 100 : kUnknownRange);
}

void StatusProgress::Step(int32_t n) {
  done_ += n;
  // Most steps of a long run leave the position where it is: they end here.
  if (done_ < nextChange_ && n >= 0) return;
  // 64-bit: a long run never wraps; the position stays within the range.
  const int32_t range = total_ > 0 ? 100 : kUnknownRange;
  const int64_t position = total_ > 0 ? done_ * 100 / total_ : done_;
  const int32_t clamped = int32_t(std::clamp<int64_t>(position, 0, range));
  // The first count of done that moves the bar on.
  nextChange_ = clamped >= range ? INT64_MAX : total_ > 0 ? ((int64_t(clamped) + 1) * total_ + 99) / 100 : clamped + 1;
  // The bar hears only of changes (a long run moves it 100 times, not once a record).
  if (clamped == position_) return;
  position_ = clamped;
  if (bar_) bar_->SetPosition(position_);
}

void StatusProgress::End() noexcept {
  if (!bar_) return;
  bar_->HideBar();
  if (keepText) {
    try {
      bar_->SetText(previousText_);
    } catch (...) {
    }
  }
  bar_ = nullptr;
  showing = nullptr;
}

void StatusProgress::KeepStatusText(bool keep) {
  if (keep == keepText) return;
  keepText = keep;
  if (!statusBar) return;
  if (!keep)
    sharedText = Bounded(statusBar->Text());
  else
    statusBar->SetText(sharedText);
}

}  // namespace framework

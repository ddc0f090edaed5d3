/*
 * Keeps the open ads, pending timers and toast history of a run and advances them from
 * OnFrameBegin. Ads leave through CloseAd, whether a button or the countdown ends them, so the
 * log, overlay and callback steps stay the same. An attached overlay is told of changes after the
 * state has been updated.
 */
#include "platform/services/HostScreen.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

double HostScreen::Now() const { return Runtime::Current().unscaledTime(); }

void HostScreen::After(double seconds, std::function<void()> fn) {
  // A negative delay counts as zero, and the sequence number records the order of requests for
  // equal due times.
  timers_.push_back({Now() + std::max(0.0, seconds), ++timer_seq_, std::move(fn)});
}

int HostScreen::OpenAd(AdShowInfo info, std::function<void(bool)> on_closed) {
  info.id = next_ad_id_++;
  if (info.seconds < 0) info.seconds = 0;
  Log::Info("[host] ad " + std::to_string(info.id) + " up: " + info.network + " " +
            (info.rewarded ? "rewarded video " : "interstitial ") + info.placement + ", " +
            std::to_string(info.seconds) + " s");
  ads_.push_back({info, Now() + info.seconds, std::move(on_closed)});
  if (overlay_) overlay_->AdOpened(info);
  return info.id;
}

void HostScreen::CloseAd(int id) {
  auto it = std::find_if(ads_.begin(), ads_.end(), [id](const OpenedAd& a) { return a.info.id == id; });
  if (it == ads_.end()) return;
  // The ad is taken out before its callback runs, so the callback may open another ad, and a
  // second close of the same id does nothing.
  OpenedAd ad = std::move(*it);
  ads_.erase(it);
  // The small tolerance keeps rounding in the sum of times from marking a finished ad as closed
  // early.
  bool watched = Now() + 1e-9 >= ad.ends;
  Log::Info("[host] ad " + std::to_string(id) + (watched ? " closed at the end" : " closed early"));
  if (overlay_) overlay_->AdClosed(id);
  if (ad.on_closed) ad.on_closed(watched);
}

void HostScreen::ShowToast(const std::string& text, float seconds) {
  Log::Info("[host] toast: " + text);
  toast_ = text;
  toast_until_ = Now() + seconds;
  toasts_.push_back(text);
  if (overlay_) overlay_->ToastShown(text, seconds);
}

std::string HostScreen::currentToast() const { return Now() < toast_until_ ? toast_ : std::string(); }

void HostScreen::ShowAddress(const std::string& url) {
  addresses_.push_back(url);
  if (overlay_) overlay_->AddressShown(url);
}

void HostScreen::OnFrameBegin() {
  double now = Now();
  // Ads end by themselves only when no overlay is there to offer a close button.
  if (!overlay_) {
    // Ids are collected first because CloseAd erases from ads_, which would invalidate the loop's
    // iterators.
    std::vector<int> ended;
    for (auto& a : ads_)
      if (now + 1e-9 >= a.ends) ended.push_back(a.info.id);
    for (int id : ended) CloseAd(id);
  }
  if (timers_.empty()) return;
  // Due timers leave timers_ before any runs, so a callback can call After without disturbing the
  // loop; what it adds waits for a later frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (now + 1e-9 >= it->due) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // With timers due at 1.0 and 1.2 and a frame at 1.5, both run now, the 1.0 one first.
  std::sort(due.begin(), due.end(),
            [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& t : due) t.fn();
}

}  // namespace platform

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/services/HostOverlay.h"

namespace platform {

// The stand-ins' share of the screen and clock for one run: full-screen ads, toasts and shown addresses,
// and timers on the unscaled game clock (ads and the host keep running while the game is paused). Every
// timer and ad end runs on the game thread at the start of a frame, never inside the call that caused it.
class HostScreen : public System {
 public:
  static HostScreen& Current() { return Runtime::Current().Service<HostScreen>(); }

  void SetOverlay(HostOverlay* overlay) { overlay_ = overlay; }
  HostOverlay* overlay() const { return overlay_; }

  // Runs `fn` once `seconds` of unscaled game time have passed (at the earliest at the next frame).
  void After(double seconds, std::function<void()> fn);

  // Puts up a full-screen ad. `on_closed(watched_to_end)` runs when it goes away: by itself at the end of
  // its countdown, or through CloseAd.
  int OpenAd(AdShowInfo info, std::function<void(bool watched_to_end)> on_closed);
  // The ad's close button. Before the countdown has run out the ad was not watched to the end.
  void CloseAd(int id);
  bool adShowing() const { return !ads_.empty(); }
  // The topmost ad, or null.
  const AdShowInfo* currentAd() const { return ads_.empty() ? nullptr : &ads_.back().info; }

  // A toast replaces the one on screen.
  void ShowToast(const std::string& text, float seconds);
  // The toast on screen, "" when none.
  std::string currentToast() const;
  const std::vector<std::string>& toasts() const { return toasts_; }

  void ShowAddress(const std::string& url);
  const std::vector<std::string>& addresses() const { return addresses_; }

  // Changes identity with every run; lets process-wide clients notice that their run has ended.
  std::weak_ptr<int> token() const { return token_; }

  void OnFrameBegin() override;
  int SystemOrder() const override { return -100; }

 private:
  struct Timer {
    double due;
    unsigned long long seq;
    std::function<void()> fn;
  };
  struct OpenedAd {
    AdShowInfo info;
    double ends;
    std::function<void(bool)> on_closed;
  };
  double Now() const;

  HostOverlay* overlay_ = nullptr;
  std::vector<Timer> timers_;
  unsigned long long timer_seq_ = 0;
  std::vector<OpenedAd> ads_;
  int next_ad_id_ = 1;
  std::string toast_;
  double toast_until_ = 0;
  std::vector<std::string> toasts_;
  std::vector<std::string> addresses_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform

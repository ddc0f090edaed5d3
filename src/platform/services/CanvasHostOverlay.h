#pragma once
// The host's screen drawn on a canvas above everything else: a full-screen ad with a countdown and a
// close button, a timed toast banner and a short-lived banner with an opened address. It lives on an
// object kept across scene loads and runs on unscaled time, so ads play on while the game is paused.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/HostOverlay.h"

namespace platform {

class Button;
class Canvas;
class GameObject;
class Image;
class Text;

class CanvasHostOverlay : public Behaviour, public HostOverlay {
 public:
  // Draws over every other canvas.
  static constexpr int kSortingOrder = 32767;
  // How long an opened address stays on screen, in seconds.
  static constexpr float kAddressSeconds = 3.0f;

  // Creates the overlay in the current run and attaches it to the run's HostScreen; returns the one
  // already attached when there is one.
  static CanvasHostOverlay* Attach();

  // HostOverlay
  void AdOpened(const AdShowInfo& ad) override;
  void AdClosed(int id) override;
  void ToastShown(const std::string& text, float seconds) override;
  void AddressShown(const std::string& url) override;

  // The id of the ad on screen, 0 when none.
  int shownAd() const { return ads_.empty() ? 0 : ads_.back().info.id; }
  // Whole seconds left on the shown ad's countdown (rounded up), 0 when it has run out or none is shown.
  int secondsLeft() const;

  Canvas* canvas() const { return canvas_; }
  GameObject* adPanel() const { return ad_panel_; }
  Text* adTitle() const { return ad_title_; }
  Text* countdownText() const { return countdown_; }
  Button* closeButton() const { return close_; }
  GameObject* toastBanner() const { return toast_banner_; }
  Text* toastText() const { return toast_text_; }
  GameObject* addressBanner() const { return address_banner_; }
  Text* addressText() const { return address_text_; }

  void Update() override;
  void OnDestroy() override;

 private:
  struct ShownAd {
    AdShowInfo info;
    double ends;
  };
  void Build();
  void ShowTopAd();
  void RefreshCountdown();
  void OnCloseClicked();

  std::vector<ShownAd> ads_;
  double toast_until_ = 0;
  double address_until_ = 0;

  Canvas* canvas_ = nullptr;
  GameObject* ad_panel_ = nullptr;
  Text* ad_title_ = nullptr;
  Text* ad_detail_ = nullptr;
  Text* countdown_ = nullptr;
  Button* close_ = nullptr;
  GameObject* toast_banner_ = nullptr;
  Image* toast_image_ = nullptr;
  Text* toast_text_ = nullptr;
  GameObject* address_banner_ = nullptr;
  Text* address_text_ = nullptr;
};

}  // namespace platform

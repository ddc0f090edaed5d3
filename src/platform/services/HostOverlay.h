#pragma once
#include <string>

namespace platform {

// A full-screen ad put up by one of the ad stand-ins.
struct AdShowInfo {
  int id = 0;
  std::string network;    // "network1" or "network2"
  std::string placement;  // placement or ad unit
  bool rewarded = false;
  float seconds = 0;  // length of the countdown
};

// What the host would draw over the game: ads, toasts and opened addresses. A windowed presentation
// implements this and attaches itself with HostScreen::SetOverlay; without one, everything is logged and
// an ad closes by itself when its countdown ends.
class HostOverlay {
 public:
  virtual ~HostOverlay() = default;
  // Show the ad with a countdown of `ad.seconds` and a close button that calls HostScreen::CloseAd(ad.id).
  // With an overlay attached the ad stays up until that call.
  virtual void AdOpened(const AdShowInfo& ad) = 0;
  virtual void AdClosed(int id) = 0;
  // A timed banner.
  virtual void ToastShown(const std::string& text, float seconds) = 0;
  // An address the host was asked to open (shown even when no browser is launched).
  virtual void AddressShown(const std::string& url) = 0;
};

}  // namespace platform

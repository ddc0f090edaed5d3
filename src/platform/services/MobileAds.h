#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace platform::mobileads {

// The second ad network, simulated (see AdSettings for its behaviour): a rewarded-video client and
// interstitial clients from the network's client factory. Its events are raised on the game thread at the
// start of a frame, or on a thread of the network's own when "ads.network2.callback_thread" is "worker";
// a handler must then hand its work to the game thread itself.

// A request for an ad; the default builder sets no options.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };
};

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardBasedVideoAdClient {
 public:
  virtual ~RewardBasedVideoAdClient() = default;
  virtual void CreateRewardBasedVideoAd() = 0;
  // Nothing happens while a video is loading or loaded, or with an empty unit id.
  virtual void LoadAd(const AdRequest& request, const std::string& ad_unit_id) = 0;
  virtual bool IsLoaded() = 0;
  // Shows the loaded video; it is used up. Without one, nothing is shown.
  virtual void ShowRewardBasedVideoAd() = 0;
  // Raised once the video was watched to the end.
  Event<const Reward&> OnAdRewarded;
};

class InterstitialClient {
 public:
  virtual ~InterstitialClient() = default;
  virtual void CreateInterstitialAd(const std::string& ad_unit_id) = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() = 0;
  virtual void ShowInterstitial() = 0;
  // Raised when a shown interstitial goes away.
  Event<> OnAdClosed;
};

class AdClientFactory {
 public:
  // One client for the whole process.
  static std::shared_ptr<RewardBasedVideoAdClient> BuildRewardBasedVideoClient();
  // A new client each call.
  static std::shared_ptr<InterstitialClient> BuildInterstitialClient();
};

}  // namespace platform::mobileads

#pragma once
// The demo flow's menu: its coin count, the page report and one button per framework operation.
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"

namespace game {

class MenuSample : public platform::Behaviour {
 public:
  static constexpr int kVideoReward = 1000;

  platform::Ref<platform::Text> CoinsTxt;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;

  void PlayClick();
  void WatchVideo();
  // The one-shot answer to WatchVideo's video.
  void VideoCallback(bool isRewarded);
  void LBClick();
  void ACHClick();
  void MoreGamesClick();
  void SubmitScore();
  void ShowAd();
  void ShowRewardVideoAd();
  void FBLoginClick();
  void FBShareClick();
  // Test buttons of the first video-ad network; they do nothing here.
  void ValidateIntegrationClick() {}
  void LoadInterstitialClick() {}
  void ShowInterstitialClick() {}
  void ShowRewardedVideoClick() {}
};

}  // namespace game

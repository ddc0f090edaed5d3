#pragma once
// The run-long manager: start-up and the opening of the menu scene, the per-page ad rules with the
// interstitial and video rotations, the reward context of rewarded videos, and the values of the remote
// configuration. One component in the first scene, reached everywhere through `instance`.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "common/GameTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"

namespace game {

class AdManager : public platform::Behaviour {
 public:
  using PageType = common::PageType;
  using RewardType = common::RewardType;
  using RewardDescType = common::RewardDescType;
  using RewardVideoCallback = common::RewardVideoCallback;
  enum class GameCategory { Driving = 0, Simulation, Action, Racing, Casual, Tapping, Match3, Other };

  static inline platform::Ref<AdManager> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  // ---- start-up
  platform::Ref<platform::GameObject> Loading;  // the loading overlay
  bool IsMenuLoaded = false;
  bool IsMenuAdOpened = false;
  int SessionCount = 0;

  // ---- page rules and rotation
  std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
  float LsAdDelay = 0, UpgradeAdDelay = 0, LcAdDelay = 0, LfAdDelay = 0, PreLfAdDelay = 0;
  int AdDelay = 90;
  float LastAdShownTime = 0;
  std::vector<int> RotationAdsList{1, 2, 3};
  std::vector<int> RotationVideoAdsList{1, 2, 3};
  std::vector<int> RatingPopInLevels;
  std::vector<int> SharingPopInLevels;

  // ---- rewards
  int VideoRewardCoins = 0;
  RewardType VideoRewardType = RewardType::Coins;
  RewardVideoCallback RewardSuccessEvent;
  int WelcomeGiftReward = 0;
  int RewardToWatchAnotherVideo = 0;
  GameCategory Game_Category = GameCategory::Driving;
  // Plays a rewarded video on the ad networks and reports once whether it paid; set by the scene that
  // builds the manager. Without one the rotation's videos are only logged.
  std::function<void(std::function<void(bool rewarded)>)> PlayRewardedVideo;

  // ---- remote values
  std::string AllCommonUrl, MenuAdUrl;
  int RateCoins = 0, ShareCoins = 0;
  std::string RateDesc, ShareDesc, ShareUrl;
  std::string MenuAdImgLink, MenuAdLinkTo, MgLink, ExitLink;
  platform::SpritePtr menuAdImg;
  float menuAdDelay = 1;
  std::vector<std::string> MgImgLinkList, MgLinkToList;
  std::vector<platform::SpritePtr> MgImgList;
  std::vector<int> DiscountMenu;          // kept from the remote document, unused
  std::array<int, 2> DiscountUpls{0, 0};  // kept from the remote document, unused

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // ---- start-up
  void LoadFirstScene();
  platform::Coroutine OpenMenuScene(float waitTime, bool IsFromXml);
  static bool isWifi_OR_Data_Availble();
  void GoToPush();

  // ---- page rules and rotation
  void RunActions(PageType CurrentPage, int LvlNo, int score);
  void ShowAd();
  void RequestAd();
  void RequestAdWithDelay();
  void RequestRewardVideo();
  void SetInitialAdIndex();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();
  bool CheckAndDisplayPopUp(int LvlNo);
  void ShowRatePopUp();
  void ShowSharePopUp();
  void SubmitScore(int score);
  void UnlockAchievements(int LvlNo);
  void ShowLeaderBoards();
  void ShowAchievements();
  void ShowMoreGames();
  void ShowSocialBtns();
  void HideSocialBtns();
  void ShowLCMoreGames();
  void HideLCMoreGames();

  // ---- rewards
  void ShowRewardVideo(int coins, RewardType type);
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  void VideoWatchedSuccessfully(bool isRewarded);
  platform::Coroutine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
  static constexpr const char* kNoShareLinkToast = "Nothing to share yet: connect to the internet and try again";
  // False when there is no link yet or the host could not take it; nothing is paid then.
  bool FacebookShare(int rewardCoins);
  void FacebookShareFromScene(int rewardCoins) { FacebookShare(rewardCoins); }
  void ShareIT();
  void FBLike(int rewardCoins);
  void InstagramFollow(int rewardCoins);
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void ShowToast(const std::string& msg);

 private:
  void OnSceneLoaded(const platform::SceneInfo& scene, platform::LoadSceneMode mode);
  void ShowLoading(bool on);
  bool SlotOn(int slot) const;
  // The video network at the current index, then the rotation moves on.
  void TakeNextVideo();

  int scene_hook_ = 0;
  int AdIndexAtRAdsList = -1;
  int AdIndexAtVideoRAdsList = -1;
  int RotationAdCheckCount = 0;
  int RotationVideoAdCheckCount = 0;
  float PopUpDelayTime = 1;
};

}  // namespace game

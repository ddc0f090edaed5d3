#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/services/Advertisement.h"
#include "platform/services/DateTime.h"
#include "platform/services/MobileAds.h"

namespace platform {
class Runtime;
}

// The one component through which the game's pages reach the ad networks and the app store: a rewarded
// video over two networks with a toast when neither has one, interstitials, toasts, the developer and app
// store pages and the quit dialog. A persistent singleton placed in the first scene.
//
// The ids come from settings: "ads.network1.game_id", "ads.network2.interstitial_unit" and
// "ads.network2.rewarded_unit" (empty turns the second network off for rewarded video).
class KelmoSdk : public platform::Behaviour {
 public:
  using Action = std::function<void()>;

  KelmoSdk();

  // ---- editable on the component
  std::shared_ptr<const platform::Prefab> moregameObj;  // promotion template copied at start
  std::string adUnitId;                                 // the second network's interstitial unit
  std::string gameId;                                   // the first network's game id
  std::string dev_name = "Dorvanex";                    // developer name of the store's developer page
  platform::Ref<platform::GameObject> curMoreGameObj;   // the copy of moregameObj

  // ---- class-level state
  static platform::Ref<KelmoSdk> _instance;
  static bool IsAdInitDone;
  static Action _handleFinished, _handleSkipped, _handleFailed, _onContinue;
  // Completion of the last rewarded video started on the second network.
  static Action pendingVideoComplete;
  static std::shared_ptr<platform::mobileads::RewardBasedVideoAdClient> videoAd;
  static std::shared_ptr<platform::mobileads::InterstitialClient> interstitialAd;
  static platform::DateTime nextWatchDateTime;
  static const std::string watchVideoTimeTag;
  static float collingDownTime;
  // Others may join or leave; never raised (completions travel only through PlayVideo's action).
  static platform::Event<> VideoComplete;

  // The facade, or the first active one in the loaded scenes; null when there is none.
  static KelmoSdk* Instance();

  // ---- rewarded video
  // `videoComplete` runs once the video was watched to the end, never otherwise.
  static void PlayVideo(Action videoComplete);
  static void ShowVideoAd(Action handleFinished);
  // The same rewarded video for a caller that also needs to hear of a video that paid nothing:
  // `rewarded(true)` once a video was watched to the end; `rewarded(false)` when the first network's
  // video was skipped or failed or neither network had one.
  static void ShowRewardedVideo(std::function<void(bool rewarded)> rewarded);
  static bool IsReady();
  static bool IsReady(const std::string& zoneID);
  static bool IsVideoReady();
  // The first network's show; the handlers replace the earlier ones whether or not a show follows.
  static void ShowAd(const std::string& zoneID = "", Action handleFinished = nullptr,
                     Action handleSkipped = nullptr, Action handleFailed = nullptr,
                     Action onContinue = nullptr);
  static bool isShowing();
  static bool isSupported();
  static bool isInitialized();

  // ---- interstitial, toast, store, quit
  void ShowInterstitial();
  void ShowInterstitialAndVideoAd();
  static void showToast(const std::string& msg);
  void OpenMoreGame();
  void RateApp();
  void OnQuitGame();
  void CloseMoreGame();
  void CloseQuitGame();

  // ---- video cooldown, offered to pages
  static void SetLastWatchTime();
  static bool IsCoolingDownOver();
  static std::string GetCoolingDownTime();

  // ---- host messages addressed to the object "KelmoSdk"
  void VideoSuc();
  void TestVideoSuc();
  void ReleaseSdk();

  static void RegisterMethods(platform::MethodTable& m);
  // Back to the state of a fresh process (class-level state otherwise lives for the whole process).
  static void ResetClassState();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnInit();
  void InitVideoAd();
  void InitAd();
  void InitMoreGame();
  void CreateInterstitialAd();
  static void CreateVideoAd();
  static void ShowRewardBasedVideo();
  // The rewarded video with its fallback; `notRewarded` (may be empty) runs for a video that paid nothing.
  static void ShowVideo(Action handleFinished, Action notRewarded);
  static void RequestRewardedVideo();
  static const std::string& RewardedUnitId();
  static void OnRewardedVideoComplete(const platform::mobileads::Reward& reward);
  static void OnAdClosed();
  static void HandleShowResult(platform::Advertisement::ShowResult result);
  // Networks may report on threads of their own; game code only ever runs on the game thread.
  static void RunOnGameThread(Action fn);

  static std::optional<std::string> rewarded_unit_id_;
  static int reward_subscription_;
  static int closed_subscription_;
  static std::atomic<platform::Runtime*> game_runtime_;
};

/*
 * Puts two ad networks behind static calls that keep their clients, handlers and subscriptions at
 * class level, where they outlive the component. Awake settles which copy survives; Start then
 * sets up the ads once and copies the promotion template. A rewarded request tries Advertisement,
 * then videoAd, then falls back to a toast. Results return through stored handlers by way of
 * RunOnGameThread, and ResetClassState undoes all of it for a fresh run.
 */
#include "publishersdk/sdk/KelmoSdk.h"

#include <cstdio>
#include <cstdlib>

#include "common/ClassState.h"
#include "platform/core/Log.h"
#include "platform/services/HostScreen.h"
#include "platform/core/Runtime.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/dialogs/QuitGameNormal.h"
#include "publishersdk/promotion/MoreGames.h"
#include "publishersdk/sdk/StoreLinks.h"

using platform::Advertisement;
using platform::DateTime;
using platform::Log;
using platform::mobileads::AdClientFactory;
using platform::mobileads::AdRequest;

platform::Ref<KelmoSdk> KelmoSdk::_instance;
bool KelmoSdk::IsAdInitDone = false;
KelmoSdk::Action KelmoSdk::_handleFinished;
KelmoSdk::Action KelmoSdk::_handleSkipped;
KelmoSdk::Action KelmoSdk::_handleFailed;
KelmoSdk::Action KelmoSdk::_onContinue;
KelmoSdk::Action KelmoSdk::pendingVideoComplete;
std::shared_ptr<platform::mobileads::RewardBasedVideoAdClient> KelmoSdk::videoAd;
std::shared_ptr<platform::mobileads::InterstitialClient> KelmoSdk::interstitialAd;
// Until InitVideoAd replaces this, the cooldown counts as over, because the current time is later
// than MinValue.
DateTime KelmoSdk::nextWatchDateTime = DateTime::MinValue();
const std::string KelmoSdk::watchVideoTimeTag = "watchVideoTime";
// In seconds, as SetLastWatchTime passes it to AddSeconds: 3600 is one hour.
float KelmoSdk::collingDownTime = 3600;
platform::Event<> KelmoSdk::VideoComplete;
std::optional<std::string> KelmoSdk::rewarded_unit_id_;
// Zero stands for no subscription; ResetClassState tests for it before it touches the rewarded
// client.
int KelmoSdk::reward_subscription_ = 0;
int KelmoSdk::closed_subscription_ = 0;
// Atomic because Awake and OnDestroy write it on the game thread while ad callbacks may read it
// from other threads.
std::atomic<platform::Runtime*> KelmoSdk::game_runtime_{nullptr};
// The variable exists only so that static initialisation registers the reset.
[[maybe_unused]] static const bool kept = common::ClassState::Add(&KelmoSdk::ResetClassState);

namespace {

const char* const kRewardedZone = "rewardedVideo";
const char* const kNotReadyToast = "Sorry,video is not ready ,please wait !";

// "{0:D2}": at least two digits, a minus sign before a negative value.
std::string TwoDigits(int v) {
  char buf[16];
  // The sign is written separately because the width in "%02d" would count it: -5 has to become
  // "-05", not "-5".
  std::snprintf(buf, sizeof buf, v < 0 ? "-%02d" : "%02d", std::abs(v));
  return buf;
}

}  // namespace

KelmoSdk::KelmoSdk()
    : adUnitId(platform::Settings::Get("ads.network2.interstitial_unit", "kelmo-interstitial")),
      gameId(platform::Settings::Get("ads.network1.game_id", "3517490")) {}

void KelmoSdk::RegisterMethods(platform::MethodTable& m) {
  m.Add("ShowInterstitial", &KelmoSdk::ShowInterstitial);
  m.Add("ShowInterstitialAndVideoAd", &KelmoSdk::ShowInterstitialAndVideoAd);
  m.Add("OpenMoreGame", &KelmoSdk::OpenMoreGame);
  m.Add("RateApp", &KelmoSdk::RateApp);
  m.Add("OnQuitGame", &KelmoSdk::OnQuitGame);
  m.Add("CloseMoreGame", &KelmoSdk::CloseMoreGame);
  m.Add("CloseQuitGame", &KelmoSdk::CloseQuitGame);
  m.Add("VideoSuc", &KelmoSdk::VideoSuc);
  m.Add("TestVideoSuc", &KelmoSdk::TestVideoSuc);
  m.Add("ReleaseSdk", &KelmoSdk::ReleaseSdk);
}

// ------------------------------------------------------------------------------------------- lifetime

KelmoSdk* KelmoSdk::Instance() {
  // Awake normally fills _instance; the search serves callers that come earlier. Without a current
  // runtime there is nothing to search and the result is null.
  if (!_instance) {
    if (auto* rt = platform::Runtime::CurrentOrNull()) _instance = rt->FindObjectOfType<KelmoSdk>();
  }
  return _instance.get();
}

void KelmoSdk::Awake() {
  gameObject()->SetName("KelmoSdk");
  // A later copy removes itself before it touches _instance or game_runtime_, so both keep
  // belonging to the first one.
  if (_instance && _instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  _instance = this;
  platform::DontDestroyOnLoad(gameObject());
  // Kept for ad callbacks on threads that have no current runtime of their own; RunOnGameThread
  // posts to it.
  game_runtime_ = &platform::Runtime::Current();
}

void KelmoSdk::Start() {
  // A second copy destroyed at creation does nothing more.
  if (gameObject()->destroyRequested()) return;
  OnInit();
}

void KelmoSdk::OnDestroy() {
  // Only the registered copy clears the runtime. Without the test, a duplicate being destroyed
  // would cut the surviving copy off from its ad callbacks.
  if (_instance.get() == this) game_runtime_ = nullptr;
}

void KelmoSdk::OnInit() {
  // The flag is class-level, so a component created later keeps the existing clients and
  // subscriptions, yet still gets its own copy of the promotion template.
  if (!IsAdInitDone) {
    IsAdInitDone = true;
    InitVideoAd();
    InitAd();
  }
  InitMoreGame();
}

void KelmoSdk::InitMoreGame() {
  if (moregameObj) curMoreGameObj = platform::Instantiate(*moregameObj);
}

void KelmoSdk::InitVideoAd() {
  Advertisement::Initialize(gameId, false);

  // Written in the sortable form; the device culture's general form of older stores is read as well.
  DateTime now = DateTime::Now().WholeSeconds();
  // With no stored time the cooldown ends at the current second, so a new player does not have to
  // wait. An unreadable value is treated the same way instead of blocking the video.
  if (!platform::PlayerPrefs::HasKey(watchVideoTimeTag)) {
    nextWatchDateTime = now;
  } else if (auto stored = DateTime::Parse(platform::PlayerPrefs::GetString(watchVideoTimeTag))) {
    nextWatchDateTime = *stored;
  } else {
    Log::Warning("the stored " + watchVideoTimeTag + " could not be read; it counts as now");
    nextWatchDateTime = now;
  }

  CreateVideoAd();
}

void KelmoSdk::CreateVideoAd() {
  videoAd = AdClientFactory::BuildRewardBasedVideoClient();
  videoAd->CreateRewardBasedVideoAd();
  // The client is shared by the whole process, so an earlier handler could still be attached if
  // this runs again; with two handlers one video would pay its completion twice.
  videoAd->OnAdRewarded.Remove(reward_subscription_);
  reward_subscription_ = videoAd->OnAdRewarded.Add(&KelmoSdk::OnRewardedVideoComplete);
  RequestRewardedVideo();
}

void KelmoSdk::InitAd() {
  // On other hosts interstitialAd stays null, which is why its users test it first.
  if (platform::IsAndroidHost()) CreateInterstitialAd();
}

void KelmoSdk::CreateInterstitialAd() {
  interstitialAd = AdClientFactory::BuildInterstitialClient();
  interstitialAd->CreateInterstitialAd(adUnitId);
  interstitialAd->OnAdClosed.Remove(closed_subscription_);
  closed_subscription_ = interstitialAd->OnAdClosed.Add(&KelmoSdk::OnAdClosed);
}

const std::string& KelmoSdk::RewardedUnitId() {
  // The optional tells "not read yet" from a setting that is empty. Once read, the value is kept
  // until ResetClassState, so later changes to the setting go unnoticed until then.
  if (!rewarded_unit_id_)
    rewarded_unit_id_ = platform::Settings::Get("ads.network2.rewarded_unit", "kelmo-rewarded");
  return *rewarded_unit_id_;
}

void KelmoSdk::RunOnGameThread(Action fn) {
  // A current runtime means this is already the game thread, and fn runs before the call returns;
  // otherwise it is queued and runs later. The pointer is loaded once, so OnDestroy clearing it
  // after the test does not turn rt null before Post.
  if (platform::Runtime::CurrentOrNull()) {
    fn();
  } else if (auto* rt = game_runtime_.load()) {
    rt->Post(std::move(fn));
  } else {
    Log::Error("an ad network reported off the game thread with no game to hand it to; dropped");
  }
}

// -------------------------------------------------------------------------------------- rewarded video

void KelmoSdk::PlayVideo(Action videoComplete) { ShowVideoAd(std::move(videoComplete)); }

void KelmoSdk::ShowVideoAd(Action handleFinished) { ShowVideo(std::move(handleFinished), nullptr); }

void KelmoSdk::ShowRewardedVideo(std::function<void(bool rewarded)> rewarded) {
  // Calling an empty std::function throws, and both lambdas below call rewarded without a test, so
  // a missing callback is replaced by one that does nothing.
  if (!rewarded) rewarded = [](bool) {};
  ShowVideo([rewarded] { rewarded(true); }, [rewarded] { rewarded(false); });
}

// Stops at the first network that has a video. On the first one, skipped and failed both lead to
// notRewarded; the second one keeps only the completion. With neither ready, a new load is
// requested, the toast appears and notRewarded follows.
void KelmoSdk::ShowVideo(Action handleFinished, Action notRewarded) {
  if (IsReady()) {
    ShowAd(kRewardedZone, std::move(handleFinished), notRewarded, notRewarded);
    return;
  }
  if (!RewardedUnitId().empty()) {
    if (videoAd && videoAd->IsLoaded()) {
      ShowRewardBasedVideo();
      pendingVideoComplete = std::move(handleFinished);
      return;
    }
    // This attempt still ends with the toast; the load is for a later one.
    if (videoAd) RequestRewardedVideo();
  }
  showToast(kNotReadyToast);
  if (!notRewarded) return;
  // Told on the next frame, as a shown video's end is: the caller may be waiting inside its own request.
  std::weak_ptr<int> run = platform::HostScreen::Current().token();
  // The token is held weakly so that the waiting step does not keep it alive; once it has expired,
  // the answer is dropped.
  platform::HostScreen::Current().After(0, [run, notRewarded] {
    if (!run.expired()) notRewarded();
  });
}

void KelmoSdk::RequestRewardedVideo() { videoAd->LoadAd(AdRequest::Builder().Build(), RewardedUnitId()); }

void KelmoSdk::ShowRewardBasedVideo() {
  if (videoAd->IsLoaded()) {
    videoAd->ShowRewardBasedVideoAd();
  } else {
    RequestRewardedVideo();
  }
}

void KelmoSdk::OnRewardedVideoComplete(const platform::mobileads::Reward&) {
  RunOnGameThread([] {
    // Runs a copy, because the completion may start another video and so overwrite
    // pendingVideoComplete while it is being called. It is empty after PlayVideo(nullptr), hence
    // the test.
    Action complete = pendingVideoComplete;
    if (complete) complete();
  });
}

bool KelmoSdk::IsReady() { return Advertisement::IsReady(); }
bool KelmoSdk::IsReady(const std::string&) { return Advertisement::IsReady(); }

bool KelmoSdk::IsVideoReady() { return IsReady(kRewardedZone) || (videoAd && videoAd->IsLoaded()); }

void KelmoSdk::ShowAd(const std::string& zoneID, Action handleFinished, Action handleSkipped,
                      Action handleFailed, Action onContinue) {
  _handleFinished = std::move(handleFinished);
  _handleSkipped = std::move(handleSkipped);
  _handleFailed = std::move(handleFailed);
  _onContinue = std::move(onContinue);
  if (Advertisement::IsReady()) {
    Log::Info("Showing ad now...");
    Advertisement::ShowOptions options;
    // The result is captured by value, as the posted step may run after this callback has
    // returned. The handlers are not captured: HandleShowResult picks them from the class-level
    // fields when it runs.
    options.resultCallback = [](Advertisement::ShowResult r) {
      RunOnGameThread([r] { HandleShowResult(r); });
    };
    Advertisement::Show(zoneID, std::move(options));
  } else {
    // None of the handlers runs on this path. A caller that needs an answer checks IsReady first,
    // as ShowVideo does.
    Log::Warning("Unable to show ad. The ad placement zone " +
                 (zoneID.empty() ? std::string("default") : zoneID) + " is not ready.");
  }
}

// Runs the handler that fits the result and then _onContinue, whichever result it was. Either may
// be empty, as ShowAd's default arguments leave them.
void KelmoSdk::HandleShowResult(Advertisement::ShowResult result) {
  // Copies: a handler may start another show, which replaces the stored ones.
  Action handler;
  switch (result) {
    case Advertisement::ShowResult::Failed:
      Log::Error("The ad failed to be shown.");
      handler = _handleFailed;
      break;
    case Advertisement::ShowResult::Skipped:
      Log::Warning("The ad was skipped before reaching the end.");
      handler = _handleSkipped;
      break;
    case Advertisement::ShowResult::Finished:
      Log::Info("The ad was successfully shown.");
      handler = _handleFinished;
      break;
  }
  if (handler) handler();
  Action next = _onContinue;
  if (next) next();
}

bool KelmoSdk::isShowing() { return Advertisement::isShowing(); }
bool KelmoSdk::isSupported() { return Advertisement::isSupported(); }
bool KelmoSdk::isInitialized() { return Advertisement::isInitialized(); }

// -------------------------------------------------------------------------------------- interstitial

void KelmoSdk::ShowInterstitial() {
  if (!platform::IsAndroidHost() || !interstitialAd) return;
  // CreateInterstitialAd loads nothing, so the first call here only starts a load and a later one
  // shows the ad. From then on OnAdClosed loads the next one.
  if (interstitialAd->IsLoaded()) {
    interstitialAd->ShowInterstitial();
  } else {
    interstitialAd->LoadAd(AdRequest::Builder().Build());
  }
}

void KelmoSdk::OnAdClosed() {
  RunOnGameThread([] {
    // Tested inside the step, since ResetClassState may drop the client between posting and
    // running.
    if (interstitialAd) interstitialAd->LoadAd(AdRequest::Builder().Build());
  });
}

void KelmoSdk::ShowInterstitialAndVideoAd() {
  if (IsVideoReady()) {
    // No completion is passed: nothing is paid for a video shown in place of an interstitial.
    PlayVideo(nullptr);
  } else {
    ShowInterstitial();
  }
}

// ----------------------------------------------------------------------------------- toast and links

void KelmoSdk::showToast(const std::string& msg) {
  if (!platform::IsAndroidHost()) return;
  try {
    platform::AndroidJavaClass player(platform::kPlayerActivityClass);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    // Android wants toasts made on its UI thread. The step may run after showToast has returned,
    // so it captures copies of activity and msg.
    activity.Call("runOnUiThread", platform::AndroidJavaRunnable([activity, msg] {
                    // The class handle goes with the step, however the step ends.
                    platform::AndroidJavaClass toast("android.widget.Toast");
                    toast.CallStatic<platform::AndroidJavaObject>("makeText", activity, msg, 1).Call("show");
                  }));
  } catch (const platform::JavaException& e) {
    // A failed toast goes no further than the log, so ShowVideo can still carry on and report
    // notRewarded.
    Log::Error(std::string("showToast: ") + e.what());
  }
}

void KelmoSdk::OpenMoreGame() { platform::UrlOpener::OpenURL(StoreLinks::DeveloperPage(dev_name)); }

void KelmoSdk::RateApp() { MoreGames::RateCurApp(); }

void KelmoSdk::OnQuitGame() {
  if (auto* quit = QuitGameNormal::Instance()) quit->ShowUI();
}

// Nothing of the game calls these; they close nothing.
void KelmoSdk::CloseMoreGame() {}
void KelmoSdk::CloseQuitGame() {}

// ------------------------------------------------------------------------------------------- cooldown

void KelmoSdk::SetLastWatchTime() {
  // The end of the wait is stored, not its start, so a restart picks it up again: with 3600, a
  // call at 14:00:00 stores 15:00:00, and a start at 14:20:00 finds 40 minutes left.
  nextWatchDateTime = DateTime::Now().AddSeconds(collingDownTime);
  platform::PlayerPrefs::SetString(watchVideoTimeTag, nextWatchDateTime.ToSortableString());
}

bool KelmoSdk::IsCoolingDownOver() { return DateTime::Now() > nextWatchDateTime; }

std::string KelmoSdk::GetCoolingDownTime() {
  platform::TimeSpan left = nextWatchDateTime - DateTime::Now();
  // Both parts come from one difference and so belong to the same moment: 12 minutes and 5 seconds
  // left give "12:05".
  return TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

// ------------------------------------------------------------------------------------- host messages

void KelmoSdk::VideoSuc() { Log::Info("Video Suc!!!"); }
void KelmoSdk::TestVideoSuc() { Log::Info("watch video suc!!"); }
void KelmoSdk::ReleaseSdk() { Log::Info("OnDestroy!"); }

// ------------------------------------------------------------------------------------------ fresh run

void KelmoSdk::ResetClassState() {
  // The rewarded client is process-wide: the subscription goes from it even when videoAd was dropped.
  if (reward_subscription_)
    AdClientFactory::BuildRewardBasedVideoClient()->OnAdRewarded.Remove(reward_subscription_);
  // The handlers have to go while the client and the subscription ids are still held; the lines
  // below drop both.
  if (interstitialAd) interstitialAd->OnAdClosed.Remove(closed_subscription_);
  // From here on each field returns to the value of its definition above. A new class-level field
  // needs a line here too, or its value carries over into the next run. Clearing IsAdInitDone is
  // what lets the next OnInit build the clients again.
  _instance = nullptr;
  IsAdInitDone = false;
  _handleFinished = _handleSkipped = _handleFailed = _onContinue = nullptr;
  pendingVideoComplete = nullptr;
  videoAd.reset();
  interstitialAd.reset();
  nextWatchDateTime = DateTime::MinValue();
  collingDownTime = 3600;
  VideoComplete.Clear();
  rewarded_unit_id_.reset();
  reward_subscription_ = closed_subscription_ = 0;
  game_runtime_ = nullptr;
}

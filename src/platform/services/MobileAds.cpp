#include "platform/services/MobileAds.h"

#include <functional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/AdSettings.h"
#include "platform/services/HostScreen.h"

namespace platform::mobileads {

namespace {

// Raises an event of the network: on the game thread at the next frame, or on a thread of the network's
// own, as a real SDK would.
void Deliver(std::function<void()> raise) {
  if (AdSettings::Network2EventsOnWorker()) {
    Runtime::Current().Post([raise] {
      std::thread worker(raise);
      worker.join();
    });
    return;
  }
  Runtime::Current().Post(std::move(raise));
}

// Load and show state shared by both kinds of client. The client may outlive the run it was used in
// (it is process-wide); a new run starts it afresh.
class AdSlot {
 public:
  explicit AdSlot(std::string label) : label_(std::move(label)) {}

  void Sync() {
    auto& screen = HostScreen::Current();
    if (run_.lock() != screen.token().lock()) {
      run_ = screen.token();
      loading_ = loaded_ = showing_ = false;
    }
  }
  bool loaded() {
    Sync();
    return loaded_;
  }
  bool showing() {
    Sync();
    return showing_;
  }
  // `self` keeps the timer from touching a client that has gone.
  void Load(const std::string& unit, std::weak_ptr<void> self) {
    Sync();
    if (unit.empty()) {
      Log::Error("[network2] " + label_ + ": load without an ad unit id");
      return;
    }
    if (loading_ || loaded_) {
      Log::Info("[network2] " + label_ + ": load requested while " + (loading_ ? "loading" : "loaded"));
      return;
    }
    loading_ = true;
    Log::Info("[network2] " + label_ + ": loading " + unit);
    HostScreen::Current().After(AdSettings::LoadDelay(), [this, self] {
      if (self.expired()) return;
      loading_ = false;
      loaded_ = AdSettings::Fill(2);
      Log::Info("[network2] " + label_ + (loaded_ ? ": loaded" : ": no fill"));
    });
  }
  // Drops the loaded ad; false when there is none.
  bool Consume() {
    Sync();
    if (!loaded_) {
      Log::Warning("[network2] " + label_ + ": show without a loaded ad");
      return false;
    }
    loaded_ = false;
    return true;
  }
  // Puts the loaded ad up; false when there is none.
  bool Show(bool rewarded, const std::string& unit, std::weak_ptr<void> self,
            std::function<void(bool)> closed) {
    if (!Consume()) return false;
    showing_ = true;
    AdShowInfo info;
    info.network = "network2";
    info.placement = unit;
    info.rewarded = rewarded;
    info.seconds = AdSettings::ShowSeconds();
    HostScreen::Current().OpenAd(info, [this, self, closed](bool watched) {
      if (self.expired()) return;
      showing_ = false;
      closed(watched);
    });
    return true;
  }

 private:
  std::string label_;
  std::weak_ptr<int> run_;
  bool loading_ = false, loaded_ = false, showing_ = false;
};

class RewardedClient : public RewardBasedVideoAdClient, public std::enable_shared_from_this<RewardedClient> {
 public:
  void CreateRewardBasedVideoAd() override {
    created_ = true;
    Log::Info("[network2] rewarded video created");
  }
  void LoadAd(const AdRequest&, const std::string& ad_unit_id) override {
    if (!created_) {
      Log::Error("[network2] rewarded video: load before it was created");
      return;
    }
    unit_ = ad_unit_id;
    slot_.Load(ad_unit_id, weak_from_this());
  }
  bool IsLoaded() override { return slot_.loaded(); }
  void ShowRewardBasedVideoAd() override {
    std::weak_ptr<RewardedClient> self = weak_from_this();
    AdOutcome outcome = AdSettings::Result(2);
    if (outcome == AdOutcome::Failed) {
      // The loaded video is used up without being shown.
      if (slot_.Consume()) Log::Warning("[network2] rewarded video failed to show");
      return;
    }
    slot_.Show(true, unit_, self, [self, outcome](bool watched) {
      bool rewarded = watched && outcome == AdOutcome::Finished;
      Log::Info(std::string("[network2] rewarded video ") +
                (rewarded ? "watched to the end" : "not finished"));
      if (!rewarded) return;
      Deliver([self] {
        if (auto me = self.lock()) me->OnAdRewarded.Raise(Reward{"coins", 1});
      });
    });
  }

 private:
  bool created_ = false;
  std::string unit_;
  AdSlot slot_{"rewarded video"};
};

class Interstitial : public InterstitialClient, public std::enable_shared_from_this<Interstitial> {
 public:
  void CreateInterstitialAd(const std::string& ad_unit_id) override {
    unit_ = ad_unit_id;
    created_ = true;
    Log::Info("[network2] interstitial created for " + ad_unit_id);
  }
  void LoadAd(const AdRequest&) override {
    if (!created_) {
      Log::Error("[network2] interstitial: load before it was created");
      return;
    }
    slot_.Load(unit_, weak_from_this());
  }
  bool IsLoaded() override { return slot_.loaded(); }
  void ShowInterstitial() override {
    std::weak_ptr<Interstitial> self = weak_from_this();
    slot_.Show(false, unit_, self, [self](bool) {
      Deliver([self] {
        if (auto me = self.lock()) me->OnAdClosed.Raise();
      });
    });
  }

 private:
  bool created_ = false;
  std::string unit_;
  AdSlot slot_{"interstitial"};
};

}  // namespace

std::shared_ptr<RewardBasedVideoAdClient> AdClientFactory::BuildRewardBasedVideoClient() {
  static std::shared_ptr<RewardedClient> client = std::make_shared<RewardedClient>();
  return client;
}

std::shared_ptr<InterstitialClient> AdClientFactory::BuildInterstitialClient() {
  return std::make_shared<Interstitial>();
}

}  // namespace platform::mobileads

/*
 * Drives two ad networks through simulated time and checks when an ad becomes ready, how a show
 * ends and which callbacks follow. Settings pick fill, load delay, outcome and callback thread,
 * and the ads of both networks go up on the shared HostScreen. Results arrive in a later frame
 * than the call that causes them, so the tests advance time with Seconds or Frames before they
 * look. Waits fall just short of or just past a delay, so no check depends on the exact frame in
 * which it ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/Advertisement.h"
#include "platform/services/HostScreen.h"
#include "platform/services/MobileAds.h"
#include "services_fixture.h"

using platform::Advertisement;
using platform::HostScreen;
using platform::Settings;
using namespace platform::mobileads;

namespace {

// A presentation that keeps every ad up until the test presses its close button.
class HeldOverlay : public platform::HostOverlay {
 public:
  void AdOpened(const platform::AdShowInfo& ad) override { open.push_back(ad.id); }
  // Erasing by id keeps the rest in opening order, so the front entry is the ad that has been up
  // longest.
  void AdClosed(int id) override { std::erase(open, id); }
  void ToastShown(const std::string&, float) override {}
  void AddressShown(const std::string&) override {}
  std::vector<int> open;
};

}  // namespace

// Collects show results in order of arrival; comparing the whole vector therefore also catches a
// callback that runs twice. The callback captures the fixture, so it must not run after the test
// object is gone.
class AdNetworkOneTest : public ServicesTest {
 protected:
  std::vector<Advertisement::ShowResult> results;
  Advertisement::ShowOptions Recording() {
    Advertisement::ShowOptions o;
    o.resultCallback = [this](Advertisement::ShowResult r) { results.push_back(r); };
    return o;
  }
};

TEST_F(AdNetworkOneTest, AnAdIsReadyOneLoadDelayAfterInitialisationAndAgainAfterEachShow) {
  EXPECT_FALSE(Advertisement::IsReady());
  EXPECT_FALSE(Advertisement::isInitialized());
  Advertisement::Initialize("123", false);
  EXPECT_TRUE(Advertisement::isInitialized());
  EXPECT_TRUE(Advertisement::isSupported());
  // 0.9 s is too early and 0.9 + 0.2 = 1.1 s is enough, which brackets the load delay.
  Seconds(0.9f);
  EXPECT_FALSE(Advertisement::IsReady());
  Seconds(0.2f);
  EXPECT_TRUE(Advertisement::IsReady("any placement"));

  Advertisement::Show("rewardedVideo", Recording());
  EXPECT_TRUE(Advertisement::isShowing());
  EXPECT_FALSE(Advertisement::IsReady());
  ASSERT_NE(HostScreen::Current().currentAd(), nullptr);
  EXPECT_EQ(HostScreen::Current().currentAd()->placement, "rewardedVideo");
  // The same bracket for the length of a show: still up after 1.9 s, over by 2.2 s.
  Seconds(1.9f);
  EXPECT_TRUE(results.empty());
  Seconds(0.3f);
  EXPECT_EQ(results, std::vector{Advertisement::ShowResult::Finished});
  EXPECT_FALSE(Advertisement::isShowing());
  EXPECT_TRUE(Advertisement::IsReady());  // reloaded while the ad was up
}

TEST_F(AdNetworkOneTest, TheResultSettingDecidesHowAShowEnds) {
  const std::pair<const char*, Advertisement::ShowResult> cases[] = {
      {"finished", Advertisement::ShowResult::Finished},
      {"skipped", Advertisement::ShowResult::Skipped},
      {"failed", Advertisement::ShowResult::Failed},
  };
  Advertisement::Initialize("123", false);
  for (auto [setting, want] : cases) {
    // Set after Initialize and changed each round, so the outcome cannot be fixed at
    // initialisation.
    Settings::Set("ads.network1.result", setting);
    results.clear();
    Seconds(1.1f);
    ASSERT_TRUE(Advertisement::IsReady());
    Advertisement::Show("", Recording());
    EXPECT_TRUE(results.empty()) << "never inside Show";
    Seconds(2.2f);
    EXPECT_EQ(results, std::vector{want}) << setting;
  }
}

TEST_F(AdNetworkOneTest, WithoutFillOrWhileAnotherAdIsUpAShowFails) {
  Settings::Set("ads.network1.fill", "false");
  Advertisement::Initialize("123", false);
  // Far longer than the load delay, so not being ready means no fill rather than a load still
  // running.
  Seconds(5);
  EXPECT_FALSE(Advertisement::IsReady());
  Advertisement::Show("", Recording());
  Frames(1);
  EXPECT_EQ(results, std::vector{Advertisement::ShowResult::Failed});

  Settings::Set("ads.network1.fill", "true");
  // With no delay the first Show below finds an ad at once, without a frame in between.
  Settings::Set("ads.load_delay", "0");
  results.clear();
  Advertisement::Show("", Recording());
  // Refused because the first ad is still up. Its failure arrives within a frame, the first show's
  // result only about two seconds later, so Failed precedes Finished in the results.
  Advertisement::Show("", Recording());
  Frames(1);
  EXPECT_EQ(results, std::vector{Advertisement::ShowResult::Failed});
  Seconds(2.1f);
  EXPECT_EQ(results, (std::vector{Advertisement::ShowResult::Failed, Advertisement::ShowResult::Finished}));
}

TEST_F(AdNetworkOneTest, WithAnOverlayTheCloseButtonEndsTheAd) {
  HeldOverlay overlay;
  HostScreen::Current().SetOverlay(&overlay);
  Advertisement::Initialize("123", false);
  Seconds(1.1f);
  Advertisement::Show("", Recording());
  ASSERT_EQ(overlay.open.size(), 1u);
  Seconds(0.5f);
  HostScreen::Current().CloseAd(overlay.open[0]);  // closed before the countdown ran out
  Frames(1);
  EXPECT_EQ(results, std::vector{Advertisement::ShowResult::Skipped});

  results.clear();
  Seconds(1.1f);
  Advertisement::Show("", Recording());
  // Well past the two seconds or so after which an ad without an overlay ends by itself. The close
  // that follows then counts as Finished, where the one after 0.5 s was Skipped.
  Seconds(10);
  EXPECT_TRUE(results.empty()) << "stays up until closed";
  // The list was not checked for size this time; at() throws if no ad is open.
  HostScreen::Current().CloseAd(overlay.open.at(0));
  Frames(1);
  EXPECT_EQ(results, std::vector{Advertisement::ShowResult::Finished});
}

class AdNetworkTwoTest : public ServicesTest {
 protected:
  // The factory hands out the same rewarded client every time, so handlers outlive a test unless
  // removed. Those added here capture the test's locals by reference and must be gone before
  // another test raises the event.
  void TearDown() override {
    auto client = AdClientFactory::BuildRewardBasedVideoClient();
    client->OnAdRewarded.Clear();
    ServicesTest::TearDown();
  }
};

TEST_F(AdNetworkTwoTest, RewardedVideoLoadsShowsOnceAndRewardsOnlyAFinishedVideo) {
  auto client = AdClientFactory::BuildRewardBasedVideoClient();
  EXPECT_EQ(client, AdClientFactory::BuildRewardBasedVideoClient());
  int rewards = 0;
  client->OnAdRewarded.Add([&](const Reward&) { ++rewards; });
  client->CreateRewardBasedVideoAd();
  client->LoadAd(AdRequest::Builder().Build(), "unit-r");
  Seconds(0.9f);
  EXPECT_FALSE(client->IsLoaded());
  Seconds(0.2f);
  ASSERT_TRUE(client->IsLoaded());
  client->ShowRewardBasedVideoAd();
  EXPECT_FALSE(client->IsLoaded()) << "used up";
  Seconds(2.2f);
  EXPECT_EQ(rewards, 1);
  client->ShowRewardBasedVideoAd();  // nothing loaded: nothing shown
  EXPECT_FALSE(HostScreen::Current().adShowing());

  // The count carries over from the finished video above: it must stay at 1, although these shows
  // use up their ads too.
  for (const char* result : {"skipped", "failed"}) {
    Settings::Set("ads.network2.result", result);
    client->LoadAd(AdRequest::Builder().Build(), "unit-r");
    Seconds(1.1f);
    ASSERT_TRUE(client->IsLoaded());
    client->ShowRewardBasedVideoAd();
    EXPECT_FALSE(client->IsLoaded());
    Seconds(2.2f);
    EXPECT_EQ(rewards, 1) << result;
  }
}

TEST_F(AdNetworkTwoTest, LoadsNeedAUnitIdAndFill) {
  auto client = AdClientFactory::BuildRewardBasedVideoClient();
  client->CreateRewardBasedVideoAd();
  client->LoadAd(AdRequest::Builder().Build(), "");
  // Longer than a load takes, so the ad is missing because the load was refused, not because it is
  // late.
  Seconds(2);
  EXPECT_FALSE(client->IsLoaded());
  EXPECT_TRUE(log.Has("error: [network2] rewarded video: load without an ad unit id"));

  Settings::Set("ads.network2.fill", "false");
  client->LoadAd(AdRequest::Builder().Build(), "unit-r");
  Seconds(2);
  EXPECT_FALSE(client->IsLoaded());
  Settings::Set("ads.network2.fill", "true");
  // A load that got no fill does not block the client; asking again is enough.
  client->LoadAd(AdRequest::Builder().Build(), "unit-r");
  Seconds(1.1f);
  EXPECT_TRUE(client->IsLoaded());
}

TEST_F(AdNetworkTwoTest, InterstitialRaisesClosedWhenItGoesAway) {
  auto a = AdClientFactory::BuildInterstitialClient();
  // Unlike the rewarded client, each call makes a separate interstitial.
  EXPECT_NE(a, AdClientFactory::BuildInterstitialClient());
  int closed = 0;
  a->OnAdClosed.Add([&] { ++closed; });
  a->CreateInterstitialAd("unit-i");
  a->ShowInterstitial();
  // Showing with nothing loaded must not raise the closed event, even after the time a real show
  // would take.
  Seconds(3);
  EXPECT_EQ(closed, 0);
  a->LoadAd(AdRequest::Builder().Build());
  a->LoadAd(AdRequest::Builder().Build());  // one load at a time
  Seconds(1.1f);
  ASSERT_TRUE(a->IsLoaded());
  a->ShowInterstitial();
  EXPECT_EQ(HostScreen::Current().currentAd()->placement, "unit-i");
  EXPECT_FALSE(HostScreen::Current().currentAd()->rewarded);
  Seconds(2.2f);
  EXPECT_EQ(closed, 1);
  // Also shows that the doubled LoadAd left no second ad waiting.
  EXPECT_FALSE(a->IsLoaded());
}

TEST_F(AdNetworkTwoTest, EventsComeFromAWorkerThreadWhenAskedTo) {
  Settings::Set("ads.network2.callback_thread", "worker");
  auto client = AdClientFactory::BuildRewardBasedVideoClient();
  std::thread::id raised_on;
  client->OnAdRewarded.Add([&](const Reward&) { raised_on = std::this_thread::get_id(); });
  client->CreateRewardBasedVideoAd();
  client->LoadAd(AdRequest::Builder().Build(), "unit-r");
  Seconds(1.1f);
  client->ShowRewardBasedVideoAd();
  Seconds(2.2f);
  // A default thread id stands for no thread, so this fails if the handler never ran; the next
  // check then rules out the test's own thread.
  EXPECT_NE(raised_on, std::thread::id());
  EXPECT_NE(raised_on, std::this_thread::get_id());
}

TEST_F(AdNetworkTwoTest, TheProcessWideClientStartsAfreshInANewRun) {
  auto client = AdClientFactory::BuildRewardBasedVideoClient();
  client->CreateRewardBasedVideoAd();
  client->LoadAd(AdRequest::Builder().Build(), "unit-r");
  Seconds(1.1f);
  ASSERT_TRUE(client->IsLoaded());
  {
    platform::Runtime next;  // the current run while it lives
    EXPECT_FALSE(client->IsLoaded());
    // CreateRewardBasedVideoAd is not called again: the client can load in the new run without it.
    client->LoadAd(AdRequest::Builder().Build(), "unit-r");
    next.RunSeconds(1.1f, kFrame);
    EXPECT_TRUE(client->IsLoaded());
  }
}

/*
 * Plays rewarded videos through the facade's static calls and checks which completion runs, how
 * often and when. A request goes to the first network if it is ready, else to the second; with
 * neither ready it shows a toast and drops its completion. Handlers mostly bump local counters, so
 * a test steps past the ad's end before reading the final counts. The waits follow the fixture's
 * times: 1.1 s outlasts a 1 s load, and 2.3 s outlasts a 2 s ad.
 */
#include <gtest/gtest.h>

#include <thread>

#include "sdk_fixture.h"

using platform::Settings;

class RewardedVideoTest : public SdkTest {};

TEST_F(RewardedVideoTest, AFinishedVideoOnTheFirstNetworkRunsTheCompletionOnce) {
  StartSdk();
  Seconds(1.1f);
  ASSERT_TRUE(KelmoSdk::IsReady());
  ASSERT_TRUE(KelmoSdk::IsVideoReady());
  int done = 0;
  KelmoSdk::PlayVideo([&] { ++done; });
  EXPECT_TRUE(log.Has("info: Showing ad now..."));
  EXPECT_TRUE(KelmoSdk::isShowing());
  ASSERT_NE(screen().currentAd(), nullptr);
  EXPECT_EQ(screen().currentAd()->network, "network1");
  EXPECT_EQ(screen().currentAd()->placement, "rewardedVideo");
  // The ad lasts 2 s: at 1.9 s the completion must not have run yet, and 0.4 s more, 2.3 s in all,
  // is past its end.
  Seconds(1.9f);
  EXPECT_EQ(done, 0);
  Seconds(0.4f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log.Has("info: The ad was successfully shown."));
  Seconds(5);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(screen().toasts().empty());
}

TEST_F(RewardedVideoTest, EachResultRunsOnlyItsOwnHandlerThenTheContinuation) {
  struct Case {
    const char* result;
    const char* line;
    int finished, skipped, failed;
  };
  const Case cases[] = {
      {"finished", "info: The ad was successfully shown.", 1, 0, 0},
      {"skipped", "warning: The ad was skipped before reaching the end.", 0, 1, 0},
      {"failed", "error: The ad failed to be shown.", 0, 0, 1},
  };
  StartSdk();
  for (const auto& c : cases) {
    Settings::Set("ads.network1.result", c.result);
    // One facade serves all three cases, so this wait also gives the video that follows the
    // previous case's last one time to load.
    Seconds(1.1f);
    ASSERT_TRUE(KelmoSdk::IsReady()) << c.result;
    int finished = 0, skipped = 0, failed = 0, continued = 0, played = 0;
    // The counters start at zero in each case; the continuation has to reach one whatever the
    // result, unlike the three handlers before it.
    KelmoSdk::ShowAd(
        "rewardedVideo", [&] { ++finished; }, [&] { ++skipped; }, [&] { ++failed; }, [&] { ++continued; });
    Seconds(2.3f);
    EXPECT_EQ(finished, c.finished) << c.result;
    EXPECT_EQ(skipped, c.skipped) << c.result;
    EXPECT_EQ(failed, c.failed) << c.result;
    EXPECT_EQ(continued, 1) << c.result;
    EXPECT_TRUE(log.Has(c.line)) << c.result;

    // Through PlayVideo only a finished video completes; the others give nothing and show nothing.
    Seconds(1.1f);
    KelmoSdk::PlayVideo([&] { ++played; });
    Seconds(2.3f);
    EXPECT_EQ(played, c.finished) << c.result;
    EXPECT_TRUE(screen().toasts().empty()) << c.result;
  }
}

TEST_F(RewardedVideoTest, WithTheFirstNetworkUnreadyTheSecondNetworksVideoIsShown) {
  // Set before the start because loading begins with the facade; the second network keeps its fill
  // and takes over.
  Settings::Set("ads.network1.fill", "false");
  StartSdk();
  Seconds(1.1f);
  EXPECT_FALSE(KelmoSdk::IsReady());
  ASSERT_TRUE(KelmoSdk::IsVideoReady());
  int first = 0, second = 0, third = 0;
  KelmoSdk::PlayVideo([&] { ++first; });
  ASSERT_NE(screen().currentAd(), nullptr);
  EXPECT_EQ(screen().currentAd()->network, "network2");
  Seconds(1.5f);
  EXPECT_EQ(first, 0) << "only at the reward event";
  Seconds(0.8f);
  EXPECT_EQ(first, 1);

  // The shown video is not replaced by itself: the next request finds nothing, asks for one and says so.
  KelmoSdk::PlayVideo([&] { ++second; });
  EXPECT_TRUE(log.Has("info: [network2] rewarded video: loading kelmo-rewarded"));
  Frames(1);
  EXPECT_EQ(screen().currentToast(), kSorry);
  Seconds(1.1f);
  ASSERT_TRUE(KelmoSdk::IsVideoReady());
  KelmoSdk::PlayVideo([&] { ++third; });
  Seconds(2.3f);
  EXPECT_EQ(first, 1);
  // The request that found nothing is not kept for later: the video it caused to load pays the
  // third request instead.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
}

TEST_F(RewardedVideoTest, WithNeitherNetworkReadyTheToastShowsAndAVideoIsRequested) {
  Settings::Set("ads.network1.fill", "false");
  Settings::Set("ads.network2.fill", "false");
  StartSdk();
  Seconds(1.5f);
  EXPECT_FALSE(KelmoSdk::IsVideoReady());
  int done = 0;
  Settings::Set("ads.network2.fill", "true");  // the load asked for now will bring one
  KelmoSdk::PlayVideo([&] { ++done; });
  EXPECT_EQ(screen().currentToast(), "") << "the toast is made on the UI thread, after the call";
  Frames(1);
  EXPECT_EQ(screen().currentToast(), kSorry);
  Seconds(1.1f);
  EXPECT_TRUE(KelmoSdk::IsVideoReady());
  // One full ad fits easily in 5 s, so a video that started by itself on arrival would show up in
  // done.
  Seconds(5);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(screen().adShowing());
}

TEST_F(RewardedVideoTest, AnEmptyRewardedUnitSwitchesTheSecondNetworkOff) {
  Settings::Set("ads.network1.fill", "false");
  Settings::Set("ads.network2.rewarded_unit", "");
  StartSdk();
  Seconds(1.5f);
  KelmoSdk::PlayVideo([] {});
  Frames(1);
  EXPECT_EQ(screen().currentToast(), kSorry);
  EXPECT_FALSE(screen().adShowing());
}

TEST_F(RewardedVideoTest, BeforeAnyFacadeStartedOnlyTheToastShows) {
  int done = 0;
  KelmoSdk::PlayVideo([&] { ++done; });
  EXPECT_EQ(KelmoSdk::Instance(), nullptr);
  Seconds(3);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(screen().toasts(), std::vector<std::string>{kSorry});
}

TEST_F(RewardedVideoTest, ASecondRequestBeforeTheFirstResultReplacesItsCompletion) {
  // With no load delay, one frame is enough to have a video ready.
  Settings::Set("ads.load_delay", "0");
  StartSdk();
  Frames(1);
  int a = 0, b = 0;
  KelmoSdk::PlayVideo([&] { ++a; });
  KelmoSdk::PlayVideo([&] { ++b; });  // the network refuses a second ad while one is up
  Seconds(2.3f);
  // Both calls share one pending completion, so the end of the single ad runs b, and a is gone for
  // good.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST_F(RewardedVideoTest, AShowAskedForWhenTheFirstNetworkIsNotReadyRunsNoHandler) {
  Settings::Set("ads.network1.fill", "false");
  StartSdk();
  Seconds(1.1f);
  int any = 0;
  KelmoSdk::ShowAd(
      "", [&] { ++any; }, [&] { ++any; }, [&] { ++any; }, [&] { ++any; });
  KelmoSdk::ShowAd("zone7");
  Seconds(3);
  // Not even the continuation runs, unlike after a failed result; a caller waiting on it gets only
  // the log warning.
  EXPECT_EQ(any, 0);
  EXPECT_TRUE(log.Has("warning: Unable to show ad. The ad placement zone default is not ready."));
  EXPECT_TRUE(log.Has("warning: Unable to show ad. The ad placement zone zone7 is not ready."));
  EXPECT_TRUE(screen().toasts().empty());
}

TEST_F(RewardedVideoTest, CompletionsRunOnTheGameThreadEvenWhenTheNetworkReportsFromItsOwn) {
  Settings::Set("ads.network1.fill", "false");
  Settings::Set("ads.network2.callback_thread", "worker");
  StartSdk();
  Seconds(1.1f);
  const auto game_thread = std::this_thread::get_id();
  std::vector<std::thread::id> ran_on;
  KelmoSdk::PlayVideo([&] { ran_on.push_back(std::this_thread::get_id()); });
  Seconds(2.3f);
  ASSERT_EQ(ran_on.size(), 1u);
  EXPECT_EQ(ran_on[0], game_thread);

  // The first network reports through the engine; its completion is on the game thread too.
  Settings::Set("ads.network1.fill", "true");
  Seconds(1.1f);
  // The second network spent its video above and was not asked for another, so this one comes from
  // the first.
  KelmoSdk::PlayVideo([&] { ran_on.push_back(std::this_thread::get_id()); });
  Seconds(2.3f);
  ASSERT_EQ(ran_on.size(), 2u);
  EXPECT_EQ(ran_on[1], game_thread);
}

TEST_F(RewardedVideoTest, VideoOrInterstitialPicksTheVideoWhenOneIsReady) {
  KelmoSdk* sdk = StartSdk();
  Seconds(1.1f);
  sdk->ShowInterstitialAndVideoAd();
  ASSERT_NE(screen().currentAd(), nullptr);
  EXPECT_TRUE(screen().currentAd()->rewarded);
  // The first ad has to close, or the adShowing check below would still see it.
  Seconds(2.3f);

  Settings::Set("ads.network1.fill", "false");
  KelmoSdk::videoAd.reset();  // no rewarded client: no video anywhere
  // No interstitial was requested earlier, so this call starts a load and shows nothing yet.
  sdk->ShowInterstitialAndVideoAd();
  EXPECT_FALSE(screen().adShowing());
  EXPECT_TRUE(log.Has("info: [network2] interstitial: loading kelmo-interstitial"));
}

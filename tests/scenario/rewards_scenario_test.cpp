// Rewards as a player earns them in a run: rewarded videos on the ad stand-ins, the rate offer after a
// listed level, an opened push reminder, the level-complete promotion strip.
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "fixtures/OnlineRig.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/services/PushService.h"
#include "publishersdk/promotion/LCMoreGames.h"
#include "scenario/Documents.h"
#include "scenario/GameRun.h"

namespace {

using scenario::CommonDocument;
using scenario::MenuDocument;

class RewardsScenario : public GameRun {};

struct VideoCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> settings;
  bool paid;
  bool again_paid;  // the watch-again video right after
};

class ManagerVideos : public GameRun, public ::testing::WithParamInterface<VideoCase> {};

// The manager's videos go to the same stand-ins as the publisher's: a video watched to the end pays
// once, a skipped, failed or missing one pays nothing. The demo menu, started on its own, brings the
// manager up first.
TEST_P(ManagerVideos, PayOnceAndOnlyWhenWatchedToTheEnd) {
  const VideoCase& c = GetParam();
  SecondStart();
  for (auto& [k, v] : c.settings) platform::Settings::Set(k, v);
  // The demo's video pays into its own coins; the reward popup's watch-again into the wallet.
  Start(c.paid ? "2 click WatchVideoBtn\n7 click WatchVideoBtn\n" : "2 click WatchVideoBtn\n", "MenuSample");
  PlayUntil(0.1);
  const int wallet = Coins();
  PlayUntil(13);
  ASSERT_TRUE(game::AdManager::instance);
  EXPECT_EQ(SceneName(), "MenuSample");
  EXPECT_EQ(common::KeyValue::GetInt("MyCoins", 100), c.paid ? 1100 : 100);
  EXPECT_EQ(Coins(), c.again_paid ? wallet + 250 : wallet);
}

INSTANTIATE_TEST_SUITE_P(
    Stand_ins, ManagerVideos,
    ::testing::Values(VideoCase{"FirstNetworkFinished", {}, true, true},
                      VideoCase{"FirstNetworkSkipped", {{"ads.network1.result", "skipped"}}, false, false},
                      VideoCase{"FirstNetworkFailed", {{"ads.network1.result", "failed"}}, false, false},
                      // The second network loads its next video only when asked again: none at once.
                      VideoCase{"SecondNetworkFinished", {{"ads.network1.fill", "false"}}, true, false},
                      VideoCase{"NoVideo", {{"ads.network1.fill", "false"}, {"ads.network2.fill", "false"}}, false,
                                false}),
    [](const ::testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });

// The rate offer opens a second after the level-complete page, over that page or wherever it led.
TEST_F(RewardsScenario, TheRateOfferAfterAListedLevelShowsOverTheLevelCompletePage) {
  SecondStart();
  ServeDocuments(CommonDocument(scenario::kShareLink, "1"), MenuDocument());
  Start("9 click Levelsbtn\n10 click Levelbutton1\n"
        // the level is won at 14 s (below); the offer comes at 15 s
        "16 click Star5\n16.5 click RateBtn\n");
  PlayUntil(14);
  ASSERT_EQ(SceneName(), "LEVEL1");
  ASSERT_TRUE(game::UIcontrols::Obj);
  game::UIcontrols::Obj->ShowLevelcomplete();  // what arriving at the destination ends in
  PlayUntil(15.5);
  EXPECT_TRUE(Shown("Levelcomplete"));
  EXPECT_TRUE(Shown("RatePage"));
  const int coins = Coins();
  PlayUntil(19);
  EXPECT_EQ(common::KeyValue::GetString("IsRated"), "true");
  EXPECT_FALSE(Shown("RatePage"));
  EXPECT_EQ(Coins(), coins + 100);
}

// The push stand-in has its own ids; with push.deliver the first reminder is opened a few seconds after
// it was posted, and its coins are paid.
TEST_F(RewardsScenario, AnOpenedReminderPaysItsCoinsInARun) {
  SecondStart();
  ServeDocuments(CommonDocument(), MenuDocument());
  platform::Settings::Set("push.deliver", "opened");
  platform::Settings::Set("push.deliver_seconds", "3");
  Start();
  PlayUntil(2);
  ASSERT_TRUE(platform::PushService::Current().initialised());
  EXPECT_EQ(platform::PushService::Current().appId(), "standin-push-driving");
  const int coins = Coins();
  PlayUntil(6);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_TRUE(Shown("CoinsAddedPopUp"));
}

// Three tiles, the second's picture missing: the strip never shows a blank tile.
TEST_F(RewardsScenario, ThePromotionStripShowsOnlyTilesWithTheirPicture) {
  SecondStart();
  server.Serve("/t0.png", online::Png(4, 4), "image/png");
  server.Serve("/t2.png", online::Png(4, 4), "image/png");
  ServeDocuments(CommonDocument(scenario::kShareLink, "3", "\n  <moregames mgImgLink1=\"" + server.Url("/t0.png") +
                                           "\" mgImgLink2=\"" + server.Url("/t1.png") + "\" mgImgLink3=\"" +
                                           server.Url("/t2.png") +
                                           "\" mgLinkto1=\"https://a.test\" mgLinkto2=\"https://b.test\" "
                                           "mgLinkto3=\"https://c.test\"/>"),
                 MenuDocument());
  Start();
  PlayUntil(3);
  ASSERT_TRUE(LCMoreGames::instance);
  ASSERT_TRUE(LCMoreGames::instance->IsCreatedMGList);
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    game::AdManager::instance->ShowLCMoreGames();
    int one = -1;
    for (size_t e = 0; e < LCMoreGames::instance->MGList.size(); ++e)
      if (LCMoreGames::instance->MGList[e]->activeSelf()) one = static_cast<int>(e);
    shown.push_back(one);
    game::AdManager::instance->HideLCMoreGames();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 0}));
}

}  // namespace

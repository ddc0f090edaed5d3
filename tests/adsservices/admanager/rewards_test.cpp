/*
 * Checks how coin rewards reach the wallet: straight through the callbacks controller, through a
 * finished rewarded video, and through delayed payments for social actions and shares. Each test
 * drives the manager that SetUp starts, then compares wallet balances or reads the recorded log. A
 * video reward takes two steps, a request that stores amount and type in the manager and a
 * completion that settles them, so the request comes first. Delays are checked by stepping the
 * simulated clock to just before the due moment and then past it.
 */
#include <functional>

#include "fixtures/StartupRig.h"
#include "menus/popups/CoinsAddedPopUp.h"

using common::RewardDescType;
using common::RewardType;
using game::AdManager;
using game::CallbacksController;

namespace {

// The manager after a second start with 1000 coins in the wallet; the menu scene opens 8 s later.
class RewardsTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The gift mark and the balance are stored before Start, so that the manager finds them when
    // it starts.
    OfferedGiftBefore();
    common::KeyValue::SetInt("TotalCash", 1000);
    m = Start();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(CallbacksController::instance);
  }
  AdManager* m = nullptr;
};

// Rows without a popup can leave line null, because the text is compared only when popup is true.
struct RoutingCase {
  RewardType type;
  RewardDescType desc;
  bool popup;
  const char* line;  // the popup's thank-you line
};

TEST_F(RewardsTest, EveryRewardCreditsTheWalletAndAllButTwoKindsOpenTheRewardPopup) {
  const RoutingCase cases[] = {
      {RewardType::Coins, RewardDescType::Sharing, true, "Thank you for Sharing!"},
      {RewardType::Coins, RewardDescType::WatchVideo, true, "Thank you for Watching!"},
      {RewardType::DoubleCoins, RewardDescType::Rating, true, "Thank you for Rating!"},
      {RewardType::Resume, RewardDescType::Other, true, ""},
      {RewardType::WelcomeGift, RewardDescType::WelcomeGift, false, nullptr},
      {RewardType::WatchVideoAgain, RewardDescType::WatchVideo, false, nullptr},
  };
  game::CoinsAddedPopUp* popup = game::CoinsAddedPopUp::instance.get();
  ASSERT_NE(popup, nullptr);
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // One popup object serves all rows. Without this call the popup opened by the Resume row would
    // still be active when the WelcomeGift row expects it to be inactive.
    popup->Close();
    const int before = Wallet();
    CallbacksController::instance->AddCoins(50, c.desc, c.type);
    EXPECT_EQ(Wallet(), before + 50);
    EXPECT_EQ(popup->gameObject()->activeSelf(), c.popup);
    if (c.popup) {
      EXPECT_EQ(popup->Desc->text(), c.line);
      EXPECT_EQ(popup->RewardDesc->text(), "Your reward 50 Coins");
    }
  }
}

// The paid field is the change in the wallet, not the balance; a null line skips the log check for
// that row.
struct VideoCase {
  RewardType type;
  bool rewarded;
  int paid;
  const char* line;
};

TEST_F(RewardsTest, AFinishedVideoIsSettledByItsRewardType) {
  const VideoCase cases[] = {
      {RewardType::Coins, true, 1000, "------ Give coins as reward"},
      {RewardType::Coins, false, 0, nullptr},
      {RewardType::DoubleCoins, true, 0, "----- Give Double coins as reward"},
      {RewardType::Resume, true, 0, "----- Resume Game play"},
      {RewardType::WelcomeGift, true, 0, nullptr},
      {RewardType::WatchVideoAgain, true, 0, nullptr},
  };
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.rewarded ? " rewarded" : " not rewarded"));
    log.Clear();
    m->ShowRewardVideo(1000, c.type);
    // Read after the request, so the difference covers the completion alone.
    int before = Wallet();
    m->VideoWatchedSuccessfully(c.rewarded);
    EXPECT_EQ(Wallet() - before, c.paid);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1);
    }
  }
}

TEST_F(RewardsTest, TheRewardContextStaysAndPaysAgain) {
  m->ShowRewardVideo(1000, RewardType::Coins);
  m->VideoWatchedSuccessfully(true);
  m->VideoWatchedSuccessfully(true);
  // Settling does not use up the stored amount and type: 1000 at the start plus two payments of
  // 1000.
  EXPECT_EQ(Wallet(), 3000);
}

TEST_F(RewardsTest, AOneShotCallbackTakesTheNextCompletionOnly) {
  m->ShowRewardVideo(1000, RewardType::Coins);
  std::vector<bool> got;
  m->ShowRewardVideoWithCallback([&](bool rewarded) { got.push_back(rewarded); });
  // A plain request does not drop the callback: the completion still goes to it.
  m->ShowRewardVideo(400, RewardType::Coins);
  m->VideoWatchedSuccessfully(false);
  EXPECT_EQ(got, std::vector<bool>{false});
  EXPECT_EQ(Wallet(), 1000);
  m->VideoWatchedSuccessfully(true);
  EXPECT_EQ(got, std::vector<bool>{false});
  // The callback is gone by now, so this completion settles the stored request. The second request
  // replaced 1000 with 400, which gives 1000 + 400.
  EXPECT_EQ(Wallet(), 1400);
}

TEST_F(RewardsTest, ACallbackThatAsksForAnotherVideoWhileItRunsIsSafe) {
  int calls = 0;
  // Sixty-four characters exceed the inline buffer of the common string implementations, so the
  // text lives on the heap and goes away with the callback object if that is destroyed while it
  // runs.
  std::string label(64, 'x');  // held by the callback itself, read after it replaced itself
  size_t seen = 0;
  m->ShowRewardVideoWithCallback([this, &calls, &seen, label](bool) {
    ++calls;
    m->ShowRewardVideoWithCallback([&calls](bool) { ++calls; });
    seen = label.size();
  });
  m->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 64u);
  // The callback registered from inside is dropped when the completion ends; it is neither run
  // (calls stays 1) nor kept for the next video.
  EXPECT_FALSE(m->RewardSuccessEvent);
}

TEST_F(RewardsTest, VideoRequestsTakeTheVideoRotationInTurn) {
  m->RotationVideoAdsList = {2, 0, 3};
  m->SetInitialAdIndex();
  for (int i = 0; i < 3; ++i) m->ShowRewardVideo(10, RewardType::Coins);
  m->ShowRewardVideoWithCallback([](bool) {});
  auto shown = log.Starting("----------- Show rewarded video of ad network ");
  ASSERT_EQ(shown.size(), 4u);
  // The 0 entry is passed over, so {2, 0, 3} yields 2, 3, 2, 3. The fourth request is the callback
  // kind, which shows that both kinds advance the same position.
  EXPECT_EQ(std::string{shown[0].back()} + shown[1].back() + shown[2].back() + shown[3].back(), "2323");
  // Without a list the context is still stored.
  m->RotationVideoAdsList.clear();
  m->ShowRewardVideo(70, RewardType::Resume);
  EXPECT_EQ(m->VideoRewardCoins, 70);
  EXPECT_EQ(m->VideoRewardType, RewardType::Resume);
}

struct SocialCase {
  const char* name;
  std::function<void(AdManager&, int)> op;
  const char* key;
};

TEST_F(RewardsTest, SocialRewardsMarkTheirNetworkAndPayTwoSecondsLater) {
  const SocialCase cases[] = {
      {"FBLike", [](AdManager& a, int coins) { a.FBLike(coins); }, "FacebookUsed"},
      {"InstagramFollow", [](AdManager& a, int coins) { a.InstagramFollow(coins); }, "InstagramUsed"}};
  for (const SocialCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PlayerPrefs::DeleteKey(c.key);
    int before = Wallet();
    // A zero amount still marks the network as used, but no payment follows.
    c.op(*m, 0);
    EXPECT_EQ(common::KeyValue::GetString(c.key), "true");
    Seconds(3);
    EXPECT_EQ(Wallet(), before);
    // The key is already "true" from the zero call and this call still pays, so the mark does not
    // block a payment.
    c.op(*m, 200);
    Seconds(1.9f);
    EXPECT_EQ(Wallet(), before);
    Seconds(0.2f);
    EXPECT_EQ(Wallet(), before + 200);
  }
  int before = Wallet();
  m->YoutubeSubscribe(200);
  m->TwitterFollow(200);
  Seconds(3);
  EXPECT_EQ(Wallet(), before);
  EXPECT_FALSE(common::KeyValue::HasKey("YoutubeUsed"));
}

TEST_F(RewardsTest, ADelayedPaymentSurvivesTheSceneThatAskedForIt) {
  // The coroutine runs on the manager, which outlives scene loads. One second in Level plus 1.1 in
  // the menu passes the delay of 2, and 1000 + 300 arrive.
  m->StartCoroutine(m->AddCoinsWithDelay(2, 300, RewardDescType::Rating));
  rt.LoadSceneNow("Level");
  Seconds(1);
  rt.LoadSceneNow("Menupage");
  Seconds(1.1f);
  EXPECT_EQ(Wallet(), 1300);
}

TEST_F(RewardsTest, AShareGoesToTheHostAndPaysOnlyWhenTheHostTookIt) {
  m->ShareUrl = "https://share.example/game";
  // A share without a reward still reaches the host, hence two links below but a single payment of
  // 150.
  m->FacebookShare(0);
  m->FacebookShare(150);
  EXPECT_EQ(platform::HostBridge::Current().sharedLinks(),
            (std::vector<std::string>{"https://share.example/game", "https://share.example/game"}));
  Seconds(2.1f);
  EXPECT_EQ(Wallet(), 1150);

  game::WebViewController::HostClassName = "";
  m->FacebookShare(150);
  Seconds(3);
  EXPECT_EQ(Wallet(), 1150);
  EXPECT_EQ(platform::HostBridge::Current().sharedLinks().size(), 2u);
}

TEST_F(RewardsTest, ShareItAndToastsGoThroughTheHost) {
  m->ShareIT();
  EXPECT_EQ(platform::HostBridge::Current().shareSheets(), std::vector<int>{2});
  m->ShowToast("250 Coins added successfully");
  EXPECT_EQ(platform::HostScreen::Current().currentToast(), "250 Coins added successfully");
  EXPECT_EQ(Wallet(), 1000);
}

}  // namespace

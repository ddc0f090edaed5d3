/*
 * Checks when the ad manager schedules, shows, refuses and preloads ads, and which popup follows a
 * level. The tests call the manager directly, move simulated time on with Frames and Seconds, and
 * read the result from log lines, pending invokes and the state of the popups. Many waits are
 * chosen around the 90-second gap between two ads: 91 s is just past it, 10 s well inside.
 */
#include <array>

#include "adsservices/buttons/SocialBtnsController.h"
#include "content/popups/Popups.h"
#include "fixtures/StartupRig.h"
#include "menus/popups/RatePage.h"
#include "menus/popups/SharePage.h"

using game::AdManager;
using PageType = common::PageType;

namespace {

// The manager after a second start, its first frame run; the menu scene opens 8 s later.
class PageRulesTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    OfferedGiftBefore();
    m = Start();
    ASSERT_NE(m, nullptr);
    // Cleared last, so that the counts below start with the test's own calls and not with startup.
    log.Clear();
  }
  int Requests() const { return log.Count("-------Gameconcontroller RequestAd"); }
  // The outcome of the interstitials shown so far: the network code, 0 for "not activated", -1 refused.
  std::vector<int> Outcomes() const {
    std::vector<int> out;
    // Seven dashes are also the start of the lines with a longer run, so this one filter lets all
    // three kinds through.
    for (auto& l : log.Starting("-------")) {
      // The code is read from the last character only, so it has to be a single digit: a line
      // ending in "network 2" adds 2.
      if (l.rfind("----------- Show interstitial of ad network ", 0) == 0) out.push_back(l.back() - '0');
      if (l == "----------- Ads Not Activated") out.push_back(0);
      if (l == "------- Wait for addelay or Ads Not Activated") out.push_back(-1);
    }
    return out;
  }
  AdManager* m = nullptr;
};

struct PageCase {
  PageType page;
  std::array<int, 6> slots;
  bool schedules_ad;
  bool requests_ad;
};

TEST_F(PageRulesTest, EachPageFollowsItsSwitch) {
  constexpr std::array<int, 6> kBuilt{1, 0, 0, 4, 0, 6};
  constexpr std::array<int, 6> kAll{1, 2, 3, 4, 5, 6};
  // Separates a test for the expected value from a test for nonzero: with 1 in place of 4, level
  // complete schedules nothing.
  constexpr std::array<int, 6> kWrongValue{1, 2, 3, 1, 5, 6};  // slot 3 holds 1: off
  const PageCase cases[] = {
      {PageType::Menu, kBuilt, false, false},      {PageType::LvlSelection, kBuilt, false, false},
      {PageType::Upgrade, kBuilt, false, false},   {PageType::InGame, kBuilt, false, true},
      {PageType::LC, kBuilt, true, false},         {PageType::LF, kBuilt, true, false},
      {PageType::PreLF, kBuilt, false, false},     {PageType::Menu, kAll, false, true},
      {PageType::LvlSelection, kAll, true, false}, {PageType::Upgrade, kAll, true, false},
      {PageType::InGame, kAll, false, true},       {PageType::LC, kAll, true, false},
      {PageType::LF, kAll, true, false},           {PageType::PreLF, kAll, true, false},
      {PageType::LC, kWrongValue, false, false},   {static_cast<PageType>(7), kAll, false, false},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    m->AdInPages = c.slots;
    // All cases share one manager, so an ad still pending from the case before would pass for this
    // one's.
    m->CancelInvoke("ShowAd");
    log.Clear();
    m->RunActions(c.page, 3, 0);
    EXPECT_EQ(m->IsInvoking("ShowAd"), c.schedules_ad);
    EXPECT_EQ(Requests(), c.requests_ad ? 1 : 0);
  }
  // The log holds only the last case here: a page value of 7 is still reported, though it neither
  // schedules nor requests an ad.
  EXPECT_EQ(log.Count("----- RunActions pageType=7"), 1);
}

TEST_F(PageRulesTest, TwoReportsScheduleTwoAdsAndTheGapShowsOnlyTheFirst) {
  m->LcAdDelay = 2;
  m->LfAdDelay = 12;
  m->RunActions(PageType::LC, 3, 0);
  m->RunActions(PageType::LF, 3, 0);
  // Counted from the reports, the first ad shows at 2 s and the second is refused at 12 s. The
  // direct call at 93 s is 91 s after the first but only 81 s after the refusal, so its success
  // also shows that a refusal does not restart the gap.
  Seconds(3);
  EXPECT_EQ(Outcomes(), std::vector<int>{1});  // right after start the first one shows at once
  Seconds(10);
  EXPECT_EQ(Outcomes(), (std::vector<int>{1, -1}));
  // Once the gap has run out the next one shows, from the next network.
  Seconds(80);
  m->ShowAd();
  EXPECT_EQ(Outcomes(), (std::vector<int>{1, -1, 2}));
}

TEST_F(PageRulesTest, AScheduledAdRunsAfterItsPageAndSceneHaveGone) {
  m->LfAdDelay = 5;
  m->RunActions(PageType::LF, 3, 0);
  // The scene changes while the ad still has 5 s to wait; the call must survive that.
  rt.LoadSceneNow("Level");
  Seconds(5.2f);
  EXPECT_EQ(Outcomes(), std::vector<int>{1});
}

struct RotationCase {
  const char* name;
  std::vector<int> list;
  std::vector<int> outcomes;  // of four ads, each once the gap allows
};
// GoogleTest prints this name in its messages instead of the raw contents of the case.
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class RotationTest : public PageRulesTest, public ::testing::WithParamInterface<RotationCase> {};

// Traced for {0, 0, 0, 1}: the first ad uses slot 0 and is not activated, then three steps reach
// slot 3, which gives 1. Three more wrap through slots 0, 1 and 2 and stop on an empty one, giving
// 0 again.
TEST_P(RotationTest, AdvancesSkipEmptySlotsForAtMostThreeSteps) {
  m->RotationAdsList = GetParam().list;
  m->SetInitialAdIndex();
  for (int i = 0; i < 4; ++i) {
    m->ShowAd();
    Seconds(91);
  }
  EXPECT_EQ(Outcomes(), GetParam().outcomes);
}

// Only zeros are skipped. An unknown code such as 7 takes its turn and counts as not activated,
// while an empty list is refused every time.
INSTANTIATE_TEST_SUITE_P(Lists, RotationTest,
                         ::testing::Values(RotationCase{"Built", {1, 2, 3}, {1, 2, 3, 1}},
                                           RotationCase{"EmptyMiddle", {1, 0, 3}, {1, 3, 1, 3}},
                                           RotationCase{"AllEmpty", {0, 0, 0}, {0, 0, 0, 0}},
                                           RotationCase{"LongRunOfEmpties", {0, 0, 0, 1}, {0, 1, 0, 1}},
                                           // Two empty slots are skipped, not served as an empty ad.
                                           RotationCase{"TwoEmptiesBetween", {1, 0, 0, 2}, {1, 2, 1, 2}},
                                           RotationCase{"UnknownCode", {7, 2}, {0, 2, 0, 2}},
                                           RotationCase{"NoList", {}, {-1, -1, -1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageRulesTest, AnAdThatIsNotActivatedStillRestartsTheGap) {
  m->RotationAdsList = {0, 0, 0};
  m->SetInitialAdIndex();
  m->ShowAd();
  Seconds(10);
  // Still inside the gap: had the ad that was not activated left the gap alone, this would give 0
  // again and not -1.
  m->ShowAd();
  EXPECT_EQ(Outcomes(), (std::vector<int>{0, -1}));
}

TEST_F(PageRulesTest, ARotationListShortenedUnderItsIndexRefusesInsteadOfReadingPastIt) {
  m->ShowAd();
  Seconds(91);
  m->ShowAd();  // the index moves on to 2
  m->RotationAdsList = {1};
  Seconds(91);
  // The gap has run out by now, so the refusal comes from the index: 2 lies past the end of a list
  // of one.
  m->ShowAd();
  EXPECT_EQ(Outcomes(), (std::vector<int>{1, 2, -1}));
}

TEST_F(PageRulesTest, APreloadInsideTheGapRetriesHalfwayThroughWhatIsLeft) {
  m->ShowAd();  // gap restarts now
  const double shown = rt.time();
  auto requested = [&] { return log.Starting("------- Request interstitial of ad network").size(); };
  Seconds(30);
  // At 30 s there are 60 s left, which puts the retry at 30 + 30 = 60 s.
  m->RequestAd();
  EXPECT_TRUE(m->IsInvoking("RequestAdWithDelay"));
  Seconds(10);
  m->RequestAd();  // 50 s left: the retry moves to 25 s from now
  while (requested() == 0 && rt.time() < shown + 120) rt.Tick(kFrame);
  // The second request came at 40 s, so 40 + 25 = 65. The tolerance rules out the first retry at
  // 60 s. The preload goes out here although the 90 s are not over.
  EXPECT_NEAR(rt.time() - shown, 65, 0.15);
  Seconds(60);
  // Still one request after another minute, so the second call replaced the first retry and did
  // not add to it.
  EXPECT_EQ(requested(), 1u);
  // Past the gap the preload runs at once.
  m->RequestAd();
  EXPECT_EQ(requested(), 2u);
}

TEST_F(PageRulesTest, OfflineThereIsNoPreloadAndNoPopupButScheduledAdsStillRun) {
  platform::Settings::Set("net.reachability", "none");
  // Level 3 is on the rate list, so the popup missing below is due to being offline and not to the
  // level.
  m->RatingPopInLevels = {3};
  m->RunActions(PageType::InGame, 3, 0);
  EXPECT_FALSE(m->IsInvoking("RequestAdWithDelay"));
  EXPECT_TRUE(log.Starting("------- Request interstitial").empty());
  m->RunActions(PageType::LC, 3, 0);
  EXPECT_FALSE(m->IsInvoking("ShowRatePopUp"));
  Frames(2);
  EXPECT_EQ(Outcomes(), std::vector<int>{1});
}

struct PopupCase {
  const char* is_rated;
  const char* is_shared;
  bool rate, share;
};

TEST_F(PageRulesTest, AfterAListedLevelRateWinsOverShareUntilItIsDone) {
  m->RatingPopInLevels = {5};
  m->SharingPopInLevels = {2, 5};
  const PopupCase cases[] = {
      {nullptr, nullptr, true, false},
      {"true", nullptr, false, true},
      {"true", "true", false, false},
      {"false", "true", true, false},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(std::string(c.is_rated ? c.is_rated : "-") + "/" + (c.is_shared ? c.is_shared : "-"));
    // Flags written for one case would otherwise decide the next. A null leaves its key unset,
    // which has to act like "false": the popup is still due.
    platform::PlayerPrefs::DeleteAll();
    if (c.is_rated) common::KeyValue::SetString("IsRated", c.is_rated);
    if (c.is_shared) common::KeyValue::SetString("IsFBShared", c.is_shared);
    m->CancelInvoke();
    EXPECT_EQ(m->CheckAndDisplayPopUp(5), c.rate || c.share);
    EXPECT_EQ(m->IsInvoking("ShowRatePopUp"), c.rate);
    EXPECT_EQ(m->IsInvoking("ShowSharePopUp"), c.share);
  }
  m->CancelInvoke();
  // The last case left the player unrated, so only the level, which is on neither list, holds the
  // popup back.
  EXPECT_FALSE(m->CheckAndDisplayPopUp(4));
  // The level-complete report asks for the popup and schedules its interstitial as well.
  platform::PlayerPrefs::DeleteAll();
  // Level 2 is on the share list alone, so share is chosen even though the player has not rated.
  m->RunActions(PageType::LC, 2, 0);
  EXPECT_TRUE(m->IsInvoking("ShowSharePopUp"));
  EXPECT_TRUE(m->IsInvoking("ShowAd"));
}

TEST_F(PageRulesTest, ALevelCompleteOpensTheChosenPopupOneSecondLater) {
  game::RatePage* rate = content::BuildRatePage(content::StartupPopupsCanvas());
  game::SharePage* share = content::BuildSharePage(content::StartupPopupsCanvas());
  m->RatingPopInLevels = {5};
  m->SharingPopInLevels = {5, 6};
  m->RunActions(PageType::LC, 5, 0);
  // 0.9 s and then 1.1 s lie on either side of the one-second delay. Level 5 is on both lists, and
  // only the rate page may open.
  Seconds(0.9f);
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(rate->gameObject()->activeSelf());
  EXPECT_FALSE(share->gameObject()->activeSelf());
  m->RunActions(PageType::LC, 6, 0);
  Seconds(1.1f);
  EXPECT_TRUE(share->gameObject()->activeSelf());
}

TEST_F(PageRulesTest, TheSocialPanelWaitsClosedUntilTheManagerShowsIt) {
  game::SocialBtnsController* social = game::SocialBtnsController::instance.get();
  // The instance has to be set although its object is inactive, as the panel is reached through it
  // before it is first shown.
  ASSERT_NE(social, nullptr);
  EXPECT_FALSE(social->gameObject()->activeSelf());
  m->ShowSocialBtns();
  EXPECT_TRUE(social->gameObject()->activeSelf());
  m->HideSocialBtns();
  EXPECT_FALSE(social->gameObject()->activeSelf());
}

}  // namespace

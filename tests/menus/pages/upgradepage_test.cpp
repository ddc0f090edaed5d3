/*
 * Drives the train page: browsing, the camera glide, and the ways to get and select a train.
 * Ownership is a stored string with one character per train, where 1 means owned, and coins are
 * stored beside it. The train on show is kept in a static field that outlives the page, while the
 * page object has an index of its own that follows it. Tests set the stored values first and then
 * open the page, which shows the matching button.
 */
#include <limits>

#include "adsservices/admanager/AdManager.h"
#include "fixtures/MenuPagesRig.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

using game::UIcontrols;
using game::Upgradepage;
using platform::Vector3;

namespace {

class TrainPageTest : public MenuPagesTest {
 protected:
  // The frame lets the opening take effect, and the dropped result clears a click noted before the
  // test's own presses.
  void Open() {
    trains_->ShowUpgradepage();
    Frames(1);
    Clicked();
  }
  // Which of the three buttons shows: "select", "buy", "share" or "" when none or several.
  std::string Offer() const {
    const bool sel = Shown(trains_->Selectbtn), buy = Shown(trains_->Buybtn),
               share = Shown(trains_->Sharebuttontounlock);
    if (sel + buy + share != 1) return "";
    return sel ? "select" : (buy ? "buy" : "share");
  }
  // Steps with the page's own buttons from whatever train is on show. The index must be from 0 to
  // 4: browsing stops at both ends, so a loop towards a train beyond them would not finish.
  void ShowTrain(int i) {
    while (Upgradepage::Currenttrainnum < i) trains_->Nextbuttonclicked();
    while (Upgradepage::Currenttrainnum > i) trains_->Previousbuttonclicked();
  }
};

TEST_F(TrainPageTest, BrowsingStopsAtBothEndsAndShowsEachTrainsOffer) {
  EXPECT_FALSE(trains_->gameObject()->activeSelf());  // created hidden
  Open();
  EXPECT_EQ(Upgradepage::Currenttrainnum, 0);
  EXPECT_EQ(Offer(), "select");
  EXPECT_TRUE(Shown(trains_->Upgradeset));
  EXPECT_FALSE(Shown(trains_->Handanim));
  EXPECT_FALSE(menucam_->activeSelf());
  trains_->Previousbuttonclicked();
  EXPECT_EQ(Upgradepage::Currenttrainnum, 0);

  const struct {
    const char* offer;
    const char* price;
  } expected[] = {{"select", ""}, {"buy", "5000"}, {"share", ""}, {"buy", "15000"}, {"buy", "25000"}};
  for (int i = 1; i <= 5; ++i) {
    Click(trains_->gameObject()->transform()->Find("Next")->gameObject());
    EXPECT_FALSE(Clicked());  // browsing is silent
    // The fifth press finds no further train, so the page stays on 4 with the same offer.
    const int shown = i < 5 ? i : 4;
    EXPECT_EQ(Upgradepage::Currenttrainnum, shown) << "press " << i;
    EXPECT_EQ(trains_->currentTrainIndex(), shown);
    EXPECT_EQ(Offer(), expected[shown].offer) << "train " << shown;
    if (*expected[shown].price) {
      EXPECT_EQ(Text(trains_->_Pricetext), expected[shown].price);
    }
  }
}

TEST_F(TrainPageTest, TheCameraGlidesToTheTrainOnShowAndStaysThere) {
  Open();
  trains_->Nextbuttonclicked();
  trains_->Nextbuttonclicked();
  const platform::Transform* view = trains_->AllCampos[2]->transform();
  const platform::Transform* cam = trains_->Upgradecam->transform();
  const float start = Vector3::Distance(cam->position(), view->position());
  Frames(1);
  // One frame closes dt * 5 of the gap.
  EXPECT_NEAR(Vector3::Distance(cam->position(), view->position()), start * (1 - kFrame * 5), 1e-2f);
  // Closing a share of the gap each frame brings the camera ever nearer without landing exactly,
  // hence the tolerances on position and angle.
  Seconds(4);
  EXPECT_LT(Vector3::Distance(cam->position(), view->position()), 1e-2f);
  EXPECT_LT(platform::Quaternion::Angle(cam->rotation(), view->rotation()), 0.5f);
  EXPECT_TRUE(trains_->_Upgradecam->enabled());
}

TEST_F(TrainPageTest, BuyingNeedsThePriceAndNeverTakesMore) {
  const struct {
    int cash;
    bool bought;
    int left;
  } cases[] = {{5000, true, 0},
               {4999, false, 4999},
               {std::numeric_limits<int>::max(), true, std::numeric_limits<int>::max() - 5000}};
  for (const auto& c : cases) {
    // Ownership carries over between passes, so train 1 is made unowned again before the page
    // opens.
    platform::PlayerPrefs::SetString(Upgradepage::AlltrainsStatus, "1000000000");
    SetCash(c.cash);
    Open();
    ShowTrain(1);
    ASSERT_EQ(Offer(), "buy");
    Click(trains_->Buybtn);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Cash(), c.left) << c.cash;
    EXPECT_EQ(Text(trains_->_Storetext), std::to_string(c.left));
    EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), c.bought ? "1100000000" : "1000000000");
    EXPECT_EQ(Offer(), c.bought ? "select" : "buy");  // no browsing needed
    // A second press on an owned train charges nothing.
    trains_->PurchaseTrain();
    EXPECT_EQ(Cash(), c.left);
  }
}

TEST_F(TrainPageTest, ShareUnlocksThreeSecondsAfterTheLastPress) {
  Open();
  ShowTrain(2);
  ASSERT_EQ(Offer(), "share");
  const int cash = Cash();
  Click(trains_->Sharebuttontounlock);
  Seconds(1);
  Click(trains_->Sharebuttontounlock);  // restarts the wait
  // Now 3.9 s after the first press but 2.9 s after the second. Had the first wait kept running,
  // the train would already be open.
  Seconds(2.9f);
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1000000000");
  Seconds(0.2f);
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1010000000");
  EXPECT_EQ(Offer(), "select");
  EXPECT_EQ(Cash(), cash);
  // Long enough for a leftover wait to show itself by changing the string again.
  Seconds(5);
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1010000000");  // one unlock
}

TEST_F(TrainPageTest, BrowsingDuringTheShareWaitUnlocksTheSharedTrainOnly) {
  Open();
  ShowTrain(2);
  trains_->ShareFunc();
  // The unlock has to remember the train that was shared: reading the current one when the wait
  // ends would give train 3 away.
  trains_->Nextbuttonclicked();  // on to train 3, which costs coins
  Seconds(3.1f);
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1010000000");
  EXPECT_EQ(Upgradepage::Currenttrainnum, 3);
  EXPECT_EQ(Offer(), "buy");  // the train on show keeps its own buttons
}

TEST_F(TrainPageTest, SelectHandsTheTrainToTheLevelAndClosesThePage) {
  // The select button shows for owned trains, so train 3 has to be owned before the page opens.
  platform::PlayerPrefs::SetString(Upgradepage::AlltrainsStatus, "1111100000");
  Open();
  ShowTrain(3);
  Click(trains_->Selectbtn);
  EXPECT_EQ(UIcontrols::Engineselected, 4);
  EXPECT_TRUE(level_->gameObject()->activeSelf());  // the level page opens
  EXPECT_EQ(game::Levelselction::Obj.get(), level_);
  EXPECT_FALSE(trains_->_Upgradecam->enabled());
  EXPECT_FALSE(Shown(trains_->Upgradeset));
  Frames(2);
  EXPECT_FALSE(trains_->gameObject()->activeSelf());
  // The page leaves its place while closing; back at zero, it is ready for the next opening.
  EXPECT_EQ(trains_->transform()->localPosition(), Vector3::Zero());
}

TEST_F(TrainPageTest, BackSlidesOutAndReopensTheMenu) {
  Open();
  trains_->ShowMenu();
  // The menu opens by a delayed call, which is pending here, while its camera is back at once.
  EXPECT_TRUE(menu_->IsInvoking("MenupageOpen"));
  EXPECT_TRUE(menucam_->activeSelf());
  EXPECT_FALSE(Shown(trains_->Upgradeset));
  Seconds(0.1f);
  EXPECT_TRUE(trains_->gameObject()->activeSelf());
  // The page stays active for the slide and is hidden between 0.1 and 0.2 s after the press.
  Seconds(0.1f);
  EXPECT_FALSE(trains_->gameObject()->activeSelf());
  EXPECT_EQ(trains_->transform()->localPosition(), Vector3::Zero());
}

TEST_F(TrainPageTest, TheHintFlagIsStoredOnceAndTheTrainSurvivesTheReturnFromALevel) {
  EXPECT_EQ(Str(Upgradepage::Handanimshown), "false");
  platform::PlayerPrefs::SetString(Upgradepage::AlltrainsStatus, "1001000000");
  Open();
  EXPECT_EQ(Str(Upgradepage::Handanimshown), "true");
  ShowTrain(3);
  Reload();                                    // back from a level: the menu opens the train page by itself
  // The static field still says 3, but the new page's own index starts at 0 until it opens and
  // catches up.
  EXPECT_EQ(trains_->currentTrainIndex(), 0);  // a new page
  EXPECT_FALSE(trains_->gameObject()->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(trains_->gameObject()->activeSelf());
  EXPECT_EQ(Upgradepage::Currenttrainnum, 3);
  EXPECT_EQ(trains_->currentTrainIndex(), 3);
  EXPECT_EQ(Offer(), "select");
  EXPECT_EQ(Str(Upgradepage::Handanimshown), "true");
}

TEST_F(TrainPageTest, EachOpeningReportsThePageToTheManagerWhenThereIsOne) {
  int reports = 0;
  // The sink holds a reference to the local counter, so it must be removed before the test
  // returns.
  const int sink = platform::Log::AddSink([&](platform::LogLevel, std::string_view line) {
    if (line.rfind("----- RunActions pageType=", 0) == 0) ++reports;
  });
  Open();
  EXPECT_EQ(reports, 0);
  // A manager that never started: only its page report is asked for.
  platform::GameObject* holder = platform::GameObject::Create("AdManagerHolder");
  // Made inactive before the component is added, so that the manager's startup does not run.
  holder->SetActive(false);
  game::AdManager::instance = holder->AddComponent<game::AdManager>();
  Open();
  Open();
  EXPECT_EQ(reports, 2);
  // The pointer is static and would outlast this test's scene, leaving later tests with a manager
  // that is gone.
  game::AdManager::instance = nullptr;
  platform::Log::RemoveSink(sink);
}

TEST_F(TrainPageTest, VideoRewardCreditsAndRefreshesTheLabelWithoutOverflow) {
  Open();
  SetCash(100);
  trains_->AddCash(5000);
  EXPECT_EQ(Cash(), 5100);
  EXPECT_EQ(Text(trains_->_Storetext), "5100");
  // There is room for 10 more coins, so adding 5000 must stop at the largest int instead of
  // wrapping to a negative balance.
  SetCash(std::numeric_limits<int>::max() - 10);
  trains_->AddCash(5000);
  EXPECT_EQ(Cash(), std::numeric_limits<int>::max());
}

}  // namespace

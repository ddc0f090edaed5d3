/*
 * Runs the reward, gift, share and rating popups inside a live runtime and checks what they show,
 * when their parts appear and how many coins they pay. The fixture puts the popups and a rate
 * button on one canvas beside a manager object; a test then opens a popup, ticks simulated frames
 * and presses parts found by name. Popups, manager and tests meet in the in-memory preferences,
 * where the balance and the remembered flags are read back. Except for the start-up test, the
 * tests mark the gift as offered before the first tick, because the manager would otherwise open
 * the gift popup when it starts.
 */
#include "content/popups/Popups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "adsservices/bridge/WebViewController.h"
#include "common/GameTypes.h"
#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "menus/pages/Upgradepage.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "menus/popups/RateBtnHandler.h"
#include "menus/popups/RatePage.h"
#include "menus/popups/SharePage.h"
#include "menus/popups/WelcomeGiftPage.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/services/HostScreen.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

using namespace platform;
using common::RewardDescType;
using content::PopupNames;
using game::AdManager;

namespace {

// Time moves only through ticks of this length, so checks near a deadline keep several frames of
// margin on either side.
constexpr float kFrame = 1.0f / 60.0f;

// A 1280 x 720 canvas holding the four popups and a rate button, and the manager's object with the
// reward sink and the host bridge, as the start-up scene carries them.
class PopupsTest : public ::testing::Test {
 protected:
  // No tick runs in here, so a test can still write preferences and manager fields before the
  // components start on its first tick. The store is opened before any component exists that could
  // read it.
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    Screen::SetSize(1280, 720);
    GameObject* manager = GameObject::Create("AdManager");
    ad = manager->AddComponent<AdManager>();
    ad->ShareUrl = "https://share.test/app";  // as the configuration leaves it once read
    manager->AddComponent<game::CallbacksController>();
    manager->AddComponent<game::WebViewController>();
    canvas = GameObject::Create("Canvas");
    RectTransform::Ensure(canvas);
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Equal to the screen size set above, so the canvas scale is 1 and layout units match pixels.
    scaler->referenceResolution = {1280, 720};
    canvas->AddComponent<GraphicRaycaster>();
    rateButton = content::BuildRateButton(canvas, "RateUs", {0, -300});
    coins = content::BuildCoinsAddedPopUp(canvas);
    gift = content::BuildWelcomeGiftPage(canvas);
    share = content::BuildSharePage(canvas);
    rate = content::BuildRatePage(canvas);
  }
  // The store is reached through static calls and is not owned by the fixture, so flags such as
  // IsRated are wiped here rather than left to the next test.
  void TearDown() override { PlayerPrefs::DeleteAll(); }

  // A later start-up: the gift was offered long ago.
  static void GiftAlreadyOffered() { common::KeyValue::SetString("IsGotWelcomeGift", "true"); }
  // Reads the key the popups pay into; with nothing stored it gives 0, which several tests use as
  // their starting balance.
  static int Cash() { return PlayerPrefs::GetInt(game::Upgradepage::TotalCash); }

  // Gives nullptr for an unknown name. Click checks for that, but callers that chain GetComponent
  // on the result do not.
  static GameObject* Part(Behaviour* popup, const std::string& name) {
    return FindIn(popup->transform(), name);
  }
  // Depth-first search below t, not matching t itself: a child is tested, then its whole subtree,
  // then the next sibling. Inactive objects are found too, and with duplicate names the first in
  // this order wins.
  static GameObject* FindIn(Transform* t, const std::string& name) {
    for (Transform* c : t->children()) {
      if (c->gameObject()->name() == name) return c->gameObject();
      if (GameObject* g = FindIn(c, name)) return g;
    }
    return nullptr;
  }

  // A press and release on the centre of `target` as it stands now.
  void Click(GameObject* target) {
    // A failed ASSERT returns from Click alone; the calling test is marked failed but carries on.
    ASSERT_NE(target, nullptr);
    Vector3 c[4];
    target->GetComponent<RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (600, 300) and
    // (680, 340) give (640, 320).
    Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    auto& ui = rt.Service<UiSystem>();
    ui.SetPointer(centre, true);
    // The press and the release each need a tick of their own to be seen as two states. A click
    // therefore costs two frames, about 0.03 s, which counts towards the timings below.
    rt.Tick(kFrame);
    ui.SetPointer(centre, false);
    rt.Tick(kFrame);
  }
  void Click(Behaviour* popup, const std::string& part) { Click(Part(popup, part)); }

  // Declared before the pointers and alive before SetUp runs. The pointers below own nothing: once
  // a test destroys an object and ticks, the matching one must not be used again.
  Runtime rt;
  GameObject* canvas = nullptr;
  AdManager* ad = nullptr;
  game::RateBtnHandler* rateButton = nullptr;
  game::CoinsAddedPopUp* coins = nullptr;
  game::WelcomeGiftPage* gift = nullptr;
  game::SharePage* share = nullptr;
  game::RatePage* rate = nullptr;
};

// The popups have to be reachable through their static instance while hidden, since that is how
// they are looked up before being opened.
TEST_F(PopupsTest, PopupsStartHiddenAndPublishThemselves) {
  GiftAlreadyOffered();
  rt.Tick(kFrame);
  EXPECT_EQ(game::CoinsAddedPopUp::instance.get(), coins);
  EXPECT_EQ(game::WelcomeGiftPage::instance.get(), gift);
  EXPECT_EQ(game::SharePage::instance.get(), share);
  EXPECT_EQ(game::RatePage::instance.get(), rate);
  for (Behaviour* p : std::vector<Behaviour*>{coins, gift, share, rate})
    EXPECT_FALSE(p->gameObject()->activeSelf()) << p->gameObject()->name();
}

TEST_F(PopupsTest, ThankYouLineFollowsTheRewardKind) {
  struct Case {
    RewardDescType kind;
    const char* line;  // "previous": left as it was
  };
  // The marker tells a cleared line from an untouched one: Notification and Other must write an
  // empty text, while WelcomeGift and the cast value 9 must write nothing.
  const Case cases[] = {
      {RewardDescType::WatchVideo, "Thank you for Watching!"},
      {RewardDescType::Sharing, "Thank you for Sharing!"},
      {RewardDescType::Rating, "Thank you for Rating!"},
      {RewardDescType::Notification, ""},
      {RewardDescType::Other, ""},
      {RewardDescType::WelcomeGift, "previous"},
      {static_cast<RewardDescType>(9), "previous"},
  };
  GiftAlreadyOffered();
  auto* desc = Part(coins, "Desc")->GetComponent<Text>();
  auto* amount = Part(coins, "RewardDesc")->GetComponent<Text>();
  for (const Case& c : cases) {
    // Reset on each pass; otherwise a kind that writes nothing would show the line of the case
    // before it.
    desc->SetText("previous");
    coins->Open(500, c.kind);
    EXPECT_TRUE(coins->gameObject()->activeSelf());
    EXPECT_EQ(desc->text(), c.line) << static_cast<int>(c.kind);
    EXPECT_EQ(amount->text(), "Your reward 500 Coins");
    rt.Tick(kFrame);
  }
  // A negative amount is printed as it is, without being clamped to 0.
  coins->Open(-20, RewardDescType::Other);
  EXPECT_EQ(amount->text(), "Your reward -20 Coins");
  Click(coins, PopupNames::kClose);  // still hidden: the press falls on the backdrop
  EXPECT_TRUE(coins->gameObject()->activeSelf());
  // The close button is full size 3 s after opening, so 3.1 s leaves a few frames to spare before
  // the same press is tried again.
  rt.RunSeconds(3.1f, kFrame);
  Click(coins, PopupNames::kClose);
  EXPECT_FALSE(coins->gameObject()->activeSelf());
}

// Every popup's panel drops in from 1000 above in 0.4 s; the reward and share popups' close buttons stay
// at scale 0 for 2.5 s and are full size 3 s after the popup opened, also when it is opened again while
// the button is still hidden.
TEST_F(PopupsTest, PanelsDropInAndCloseButtonsPopInLate) {
  GiftAlreadyOffered();
  struct Case {
    const char* name;
    Behaviour* popup;
    std::function<void()> open;
    // Selects the popups whose close button is held back; for the others it must be at full scale,
    // if there is one, as soon as the panel has landed.
    bool late_close;
  };
  const Case cases[] = {
      {"reward", coins, [&] { coins->Open(10, RewardDescType::Other); }, true},
      {"gift", gift, [&] { gift->Open(); }, false},
      {"share", share, [&] { share->Open(); }, true},
      {"rate", rate, [&] { rate->Open(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* panel = Part(c.popup, PopupNames::kPanel)->transform();
    Transform* close =
        Part(c.popup, PopupNames::kClose) ? Part(c.popup, PopupNames::kClose)->transform() : nullptr;
    // The second round proves that opening restarts the delay. Round 0 ends about 2.35 s in, so a
    // delay left over from it would end at 2.5 s, only 0.15 s into round 1, and the button would
    // no longer be at 0 when checked.
    for (int round = 0; round < 2; ++round) {
      c.open();
      EXPECT_FLOAT_EQ(panel->localPosition().y, 1000);
      rt.RunSeconds(0.2f, kFrame);
      // Halfway through the drop; the absolute value accepts a panel on either side of its resting
      // place.
      EXPECT_GT(std::abs(panel->localPosition().y), 1.0f);
      // 0.2 + 0.25 = 0.45 s, just past the 0.4 s drop.
      rt.RunSeconds(0.25f, kFrame);
      EXPECT_NEAR(panel->localPosition().y, 0, 1e-3f);
      EXPECT_FLOAT_EQ(panel->localPosition().x, 0);
      if (!c.late_close) {
        if (close) {
          EXPECT_FLOAT_EQ(close->localScale().x, 1);
        }
        continue;
      }
      ASSERT_NE(close, nullptr);
      rt.RunSeconds(1.9f, kFrame);  // 2.35 s after opening
      EXPECT_FLOAT_EQ(close->localScale().x, 0);
      EXPECT_FLOAT_EQ(close->localScale().y, 0);
      if (round == 0) continue;  // opened again while the button is still hidden
      // 2.35 + 0.7 = 3.05 s after opening, so the button has had time to finish growing.
      rt.RunSeconds(0.7f, kFrame);
      EXPECT_NEAR(close->localScale().x, 1, 1e-4f);
      EXPECT_NEAR(close->localScale().y, 1, 1e-4f);
    }
  }
}

// Closing deactivates the popup in the middle of its delay. Opening it again has to start the
// delay afresh, or the button would stay at scale 0 and the popup could not be closed with it.
TEST_F(PopupsTest, ShareCloseButtonComesBackAfterAnEarlyShare) {
  GiftAlreadyOffered();
  share->Open();
  rt.RunSeconds(0.5f, kFrame);
  Click(share, PopupNames::kShareBtn);  // closes while the close button is still at scale 0
  EXPECT_FALSE(share->gameObject()->activeSelf());
  share->Open();
  rt.RunSeconds(3.1f, kFrame);
  EXPECT_NEAR(Part(share, PopupNames::kClose)->transform()->localScale().x, 1, 1e-4f);
}

TEST_F(PopupsTest, WelcomeGiftPaysOnceAndClosesItself) {
  GiftAlreadyOffered();
  ad->WelcomeGiftReward = 500;
  gift->Open();
  // Waits out the 0.4 s drop; Click aims at where the part is now, and a moving panel could slip
  // away between press and release.
  rt.RunSeconds(0.5f, kFrame);
  GameObject* claim = Part(gift, PopupNames::kClaim);
  Click(claim);
  EXPECT_EQ(Cash(), 500);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  EXPECT_FALSE(claim->GetComponent<Button>()->interactable());
  EXPECT_FALSE(coins->gameObject()->activeSelf());  // the gift shows no reward popup
  // Called directly, because a pointer cannot reach a hidden popup with a greyed button. It shows
  // that the handler itself refuses a second payment.
  gift->claimBtnClick();
  EXPECT_EQ(Cash(), 500);
}

// The one test that leaves the gift flag unset, so that the first tick is a real first run and the
// manager opens the gift by itself.
TEST_F(PopupsTest, ClosingTheGiftLetsTheStartUpOpenTheMenu) {
  bool menu_built = false;
  rt.RegisterScene("Menupage", 1, [&] { menu_built = true; });
  ad->WelcomeGiftReward = 300;
  rt.Tick(kFrame);  // the manager starts: first run
  // The flag is already stored while the gift is still open, so it records the offer and not the
  // claim.
  ASSERT_TRUE(common::KeyValue::HasKey("IsGotWelcomeGift"));
  ASSERT_TRUE(gift->gameObject()->activeSelf());
  rt.RunSeconds(9, kFrame);
  EXPECT_FALSE(menu_built);  // the menu waits for the gift
  Click(gift, PopupNames::kClaim);
  rt.RunSeconds(8.5f, kFrame);
  EXPECT_TRUE(menu_built);
  EXPECT_EQ(rt.activeScene().buildIndex, 1);
  // Just the gift's coins: neither the start-up nor the scene change adds to them.
  EXPECT_EQ(Cash(), 300);
}

TEST_F(PopupsTest, WatchAgainPaysOnlyForARewardedVideo) {
  GiftAlreadyOffered();
  ad->RewardToWatchAnotherVideo = 250;
  PlayerPrefs::SetInt(game::Upgradepage::TotalCash, 1000);
  coins->Open(50, RewardDescType::Sharing);
  rt.RunSeconds(0.5f, kFrame);

  Click(coins, PopupNames::kWatchVideo);
  // The press has to leave a success handler on the manager; the test then plays the ad's end by
  // reporting the result to the manager itself.
  ASSERT_TRUE(static_cast<bool>(ad->RewardSuccessEvent));
  ad->VideoWatchedSuccessfully(false);
  // A few frames give any delayed payment, closing or toast the chance to show up before it is
  // ruled out.
  rt.RunFrames(3, kFrame);
  EXPECT_TRUE(coins->gameObject()->activeSelf());
  EXPECT_EQ(Cash(), 1000);
  EXPECT_TRUE(HostScreen::Current().toasts().empty());

  // Pressed again so that a handler is in place for the second report, whatever the first report
  // left behind.
  Click(coins, PopupNames::kWatchVideo);
  ad->VideoWatchedSuccessfully(true);
  rt.RunFrames(3, kFrame);
  // 1000 + 250; the unwatched round before it added nothing.
  EXPECT_EQ(Cash(), 1250);
  EXPECT_FALSE(coins->gameObject()->activeSelf());  // closed, and no second popup opened
  EXPECT_EQ(HostScreen::Current().toasts(), std::vector<std::string>{"250 Coins added successfully"});
}

// The handler left on the manager outlives the popup that set it, so it must pay without relying
// on the popup still being there.
TEST_F(PopupsTest, WatchAgainStillPaysWhenThePopupIsGone) {
  GiftAlreadyOffered();
  ad->RewardToWatchAnotherVideo = 80;
  coins->Open(50, RewardDescType::Other);
  coins->WatchVideoClick();
  rt.Destroy(coins->gameObject());
  // The tick completes the destruction; the next check makes sure the popup is really gone before
  // the video is reported.
  rt.Tick(kFrame);
  ASSERT_EQ(game::CoinsAddedPopUp::instance.get(), nullptr);
  ad->VideoWatchedSuccessfully(true);
  EXPECT_EQ(Cash(), 80);
}

TEST_F(PopupsTest, RateStarsChooseTheButton) {
  GiftAlreadyOffered();
  // Counts the filled stars that are switched on, so a choice of 4 must give 4.
  auto lit = [&] {
    int n = 0;
    for (auto& s : rate->FillStars) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  GameObject* rateBtn = Part(rate, PopupNames::kRateBtn);
  GameObject* thanks = Part(rate, PopupNames::kThankYou);
  struct Case {
    int stars;
    bool rate_button;
  };
  // The switch lies between 3 and 4: up to three stars bring the thank-you button, four or more
  // the rate button. Opening at the top of each pass clears the previous choice.
  for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    rate->Open();
    rt.RunSeconds(0.5f, kFrame);
    Click(rate, "Star" + std::to_string(c.stars));
    EXPECT_EQ(lit(), c.stars) << c.stars;
    EXPECT_EQ(rateBtn->activeSelf(), c.rate_button) << c.stars;
    EXPECT_EQ(thanks->activeSelf(), !c.rate_button) << c.stars;
  }
  rate->StarClick(2);  // a lower choice after five: the button changes, the lit stars stay
  EXPECT_TRUE(thanks->activeSelf());
  EXPECT_FALSE(rateBtn->activeSelf());
  EXPECT_EQ(lit(), 5);
  rate->Open();
  // Opening resets the whole choice: no star lit and neither button shown until a star is pressed.
  EXPECT_EQ(lit(), 0);
  EXPECT_FALSE(thanks->activeSelf());
  EXPECT_FALSE(rateBtn->activeSelf());
}

TEST_F(PopupsTest, RatingRemembersGreysTheRateButtonAndPaysOnce) {
  GiftAlreadyOffered();
  ad->RateCoins = 100;
  ad->RateDesc = "Rate us five!";
  PlayerPrefs::SetInt(game::Upgradepage::TotalCash, 1000);
  // Lets the rate button start while nothing is rated yet, so it is live and listening when the
  // rating comes.
  rt.Tick(kFrame);
  auto* button = rateButton->gameObject()->GetComponent<Button>();
  EXPECT_TRUE(button->interactable());

  rate->Open();
  EXPECT_EQ(Part(rate, "Desc")->GetComponent<Text>()->text(), "Rate us five!");
  rt.RunSeconds(0.5f, kFrame);
  // Has to come first: the rate button is hidden until four or more stars are chosen.
  Click(rate, "Star5");
  Click(rate, PopupNames::kRateBtn);
  EXPECT_EQ(common::KeyValue::GetString("IsRated"), "true");
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Cash(), 1000);  // paid 2 s later
  // 1.8 s is still short of the 2 s delay, and the further 0.3 s makes 2.1 s; the two checks thus
  // bracket the payment.
  rt.RunSeconds(1.8f, kFrame);
  EXPECT_EQ(Cash(), 1000);
  rt.RunSeconds(0.3f, kFrame);
  EXPECT_EQ(Cash(), 1100);
  EXPECT_TRUE(coins->gameObject()->activeSelf());
  EXPECT_EQ(Part(coins, "Desc")->GetComponent<Text>()->text(), "Thank you for Rating!");
  // Leaves room for a second payment, which must not come.
  rt.RunSeconds(3, kFrame);
  EXPECT_EQ(Cash(), 1100);
}

// Both buttons store the same flag and grey the rate button, but the thank-you path must not start
// the delayed payment, hence the 3 s wait that outlasts it.
TEST_F(PopupsTest, ThankYouRemembersWithoutPaying) {
  GiftAlreadyOffered();
  ad->RateCoins = 100;
  PlayerPrefs::SetInt(game::Upgradepage::TotalCash, 1000);
  rt.Tick(kFrame);
  rate->Open();
  rt.RunSeconds(0.5f, kFrame);
  Click(rate, "Star2");
  Click(rate, PopupNames::kThankYou);
  EXPECT_EQ(common::KeyValue::GetString("IsRated"), "true");
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  EXPECT_FALSE(rateButton->gameObject()->GetComponent<Button>()->interactable());
  rt.RunSeconds(3, kFrame);
  EXPECT_EQ(Cash(), 1000);
  EXPECT_FALSE(coins->gameObject()->activeSelf());
}

TEST_F(PopupsTest, RateButtonStartingAfterARatingStaysGreyAndDeaf) {
  GiftAlreadyOffered();
  // Stored before the late button is built, so its start finds an existing rating instead of
  // hearing one being made.
  common::KeyValue::SetString("IsRated", "true");
  auto* late = content::BuildRateButton(canvas, "LateRate", {300, -300});
  rt.Tick(kFrame);
  auto* button = late->gameObject()->GetComponent<Button>();
  EXPECT_FALSE(button->interactable());
  // Grey alone is not enough: with no listener attached, a click could do nothing even if the
  // button became interactable again.
  EXPECT_EQ(button->onClick.listenerCount(), 0);
  // A handler that is switched off hears no more ratings; one that was destroyed is gone from the list.
  late->FailCallBack();
  // FailCallBack has just made the button interactable, so it would turn grey again if the
  // switched-off handler still heard the rating raised below.
  late->gameObject()->SetActive(false);
  rt.Destroy(rateButton->gameObject());
  rt.Tick(kFrame);
  game::RatePage::RateSuccessCallBack.Raise();
  EXPECT_TRUE(button->interactable());
  // Empty shows that both handlers are off the list, the disabled one and the destroyed one.
  EXPECT_FALSE(game::RatePage::RateSuccessCallBack.HasSubscribers());
}

TEST_F(PopupsTest, SharingRemembersAndPaysTheConfiguredCoinsOnce) {
  GiftAlreadyOffered();
  ad->ShareDesc = "Tell a friend!";
  PlayerPrefs::SetInt(game::Upgradepage::TotalCash, 1000);
  struct Case {
    int coins;
    int paid;
  };
  // Zero and negative settings pay nothing. The paying case must stay last: nothing here closes
  // the reward popup, so it would still be open when a later case expects it hidden.
  for (Case c : {Case{0, 0}, Case{-5, 0}, Case{300, 300}}) {
    SCOPED_TRACE(c.coins);
    // Taken anew each pass, since the balance carries over: 1000, 1000, then 1300 after the last
    // case.
    const int before = Cash();
    ad->ShareCoins = c.coins;
    share->Open();
    EXPECT_EQ(Part(share, "Desc")->GetComponent<Text>()->text(), "Tell a friend!");
    rt.RunSeconds(0.5f, kFrame);
    Click(share, PopupNames::kShareBtn);
    EXPECT_EQ(common::KeyValue::GetString("IsFBShared"), "true");
    EXPECT_FALSE(share->gameObject()->activeSelf());
    // The payment is not part of the press; it arrives within the 5 s that follow.
    EXPECT_EQ(Cash(), before);
    rt.RunSeconds(5, kFrame);
    EXPECT_EQ(Cash(), before + c.paid);
    EXPECT_EQ(coins->gameObject()->activeSelf(), c.paid > 0);
    if (c.paid) {
      EXPECT_EQ(Part(coins, "Desc")->GetComponent<Text>()->text(), "Thank you for Sharing!");
    }
  }
}

TEST_F(PopupsTest, AShareTheHostCannotTakeIsRememberedButNotPaid) {
  GiftAlreadyOffered();
  // The host class name is static and shared with other tests, so it is saved here and put back
  // before the checks. A failed ASSERT inside Click does not skip the restore, because it returns
  // from Click alone.
  const std::string host = game::WebViewController::HostClassName;
  game::WebViewController::HostClassName = "";  // no host class to take the link
  ad->ShareCoins = 300;
  PlayerPrefs::SetInt(game::Upgradepage::TotalCash, 1000);
  share->Open();
  rt.RunSeconds(0.5f, kFrame);
  Click(share, PopupNames::kShareBtn);
  rt.RunSeconds(5, kFrame);
  game::WebViewController::HostClassName = host;
  EXPECT_EQ(common::KeyValue::GetString("IsFBShared"), "true");
  // Unlike a share that was taken, this one leaves the popup open.
  EXPECT_TRUE(share->gameObject()->activeSelf());
  EXPECT_EQ(Cash(), 1000);
}

TEST_F(PopupsTest, WithoutAManagerThePopupsKeepTheirTextsAndPayNothing) {
  GiftAlreadyOffered();
  // Values that would show up in the text or the balance if a popup still used them after the
  // manager is gone.
  ad->ShareCoins = 300;
  ad->RateCoins = 100;
  ad->ShareDesc = "remote";
  // Takes the reward sink and the host bridge along, as they sit on the same object.
  rt.Destroy(ad->gameObject());
  rt.Tick(kFrame);
  ASSERT_EQ(AdManager::instance.get(), nullptr);
  share->Open();
  EXPECT_NE(Part(share, "Desc")->GetComponent<Text>()->text(), "remote");
  // The handlers are called directly, since the point is that they cope with a missing manager,
  // not how the presses arrive.
  share->ShareClick();
  rate->Open();
  rate->StarClick(5);
  rate->RateClick();
  coins->Open(1, RewardDescType::Other);
  coins->WatchVideoClick();
  rt.RunSeconds(3, kFrame);
  EXPECT_EQ(common::KeyValue::GetString("IsFBShared"), "true");
  EXPECT_EQ(common::KeyValue::GetString("IsRated"), "true");
  EXPECT_FALSE(share->gameObject()->activeSelf());
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  EXPECT_EQ(Cash(), 0);
}

}  // namespace

// The host's screen on a canvas: ads held until their close button is clicked, toasts and addresses on
// timed banners, all on unscaled time and kept across scene loads.
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Advertisement.h"
#include "platform/services/CanvasHostOverlay.h"
#include "platform/services/HostScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "services_fixture.h"

using namespace platform;
using Result = Advertisement::ShowResult;

class OverlayTest : public ServicesTest {
 protected:
  // The base SetUp() has to run first: it clears the settings and sets ads to 2 s, which would
  // wipe out the 3 s chosen here. The tests' pixel positions rely on the 1280 by 720 size.
  void SetUp() override {
    ServicesTest::SetUp();
    Settings::Set("ads.show_seconds", "3");
    Screen::SetSize(1280, 720);
    overlay = CanvasHostOverlay::Attach();
  }
  // A game canvas covering the screen with one full-screen button that counts its clicks.
  Button* GameButton() {
    auto* go = GameObject::Create("GameCanvas");
    // A raised sorting order makes the test stricter, since the overlay must still win over a game
    // canvas at 100.
    go->AddComponent<Canvas>()->SetSortingOrder(100);
    go->AddComponent<GraphicRaycaster>();
    auto* b = GameObject::Create("GameButton");
    b->transform()->SetParent(go->transform(), false);
    auto* img = b->AddComponent<Image>();
    img->rectTransform()->SetAnchors({0, 0}, {1, 1});
    img->rectTransform()->SetSizeDelta({0, 0});
    img->rectTransform()->SetAnchoredPosition({0, 0});
    auto* button = b->AddComponent<Button>();
    button->onClick.AddListener([this] { ++game_clicks; });
    return button;
  }
  // Shows the first network's ad (loaded first) and records its result.
  void ShowAd() {
    // Loading takes 1 s under the fixture's settings, so 1.1 s is just enough for IsReady().
    Advertisement::Initialize("1", true);
    Seconds(1.1f);
    ASSERT_TRUE(Advertisement::IsReady());
    Advertisement::ShowOptions o;
    o.resultCallback = [this](Result r) { results.push_back(r); };
    Advertisement::Show("rewardedVideo", o);
    Frames(1);
  }
  // Lays the canvases out first, because the corners are only right after a layout. Corners 0 and
  // 2 are opposite, so their average is the middle: for a full-screen rectangle, (0 + 1280) / 2 =
  // 640.
  Vector2 Centre(Component* c) {
    rt.Service<UiSystem>().Layout();
    Vector3 k[4];
    c->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(k);
    return {(k[0].x + k[2].x) * 0.5f, (k[0].y + k[2].y) * 0.5f};
  }
  // Press and release over two frames, through the UI system's pointer dispatch.
  void Click(Vector2 at) {
    // The two frames also use up 0.2 s, which tests with timed banners have to count.
    auto& ui = rt.Service<UiSystem>();
    ui.SetPointer(at, true);
    Frames(1);
    ui.SetPointer(at, false);
    Frames(1);
  }
  std::string Countdown() const { return overlay->countdownText()->text(); }
  bool PanelUp() const { return overlay->adPanel()->activeInHierarchy(); }

  CanvasHostOverlay* overlay = nullptr;
  std::vector<Result> results;
  int game_clicks = 0;
};

TEST_F(OverlayTest, AnAdCoversTheScreenAndCountsDownOnUnscaledTimeWhileTheGameIsPaused) {
  GameButton();
  // Scale 0 freezes the game's clock, so whatever still advances below runs on unscaled time.
  rt.SetTimeScale(0);
  ASSERT_EQ(HostScreen::Current().overlay(), overlay);
  EXPECT_FALSE(PanelUp());
  ShowAd();
  ASSERT_TRUE(PanelUp());
  EXPECT_EQ(overlay->shownAd(), HostScreen::Current().currentAd()->id);
  EXPECT_EQ(overlay->adTitle()->text(), "Rewarded video");

  // Full screen, and every point of it hits the ad rather than the game's canvas below.
  rt.Service<UiSystem>().Layout();
  Vector3 k[4];
  overlay->adPanel()->GetComponent<RectTransform>()->GetWorldCorners(k);
  EXPECT_NEAR(k[0].x, 0, 1e-3f);
  EXPECT_NEAR(k[0].y, 0, 1e-3f);
  EXPECT_NEAR(k[2].x, 1280, 1e-3f);
  EXPECT_NEAR(k[2].y, 720, 1e-3f);
  // The centre and points one pixel inside three corners, enough to catch a panel that stops short
  // of an edge.
  for (Vector2 p : {Vector2{1, 1}, Vector2{640, 360}, Vector2{1279, 719}, Vector2{1, 719}}) {
    Graphic* hit = rt.Service<UiSystem>().Raycast(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->canvas(), overlay->canvas()) << p.x << "," << p.y;
  }

  // ShowAd() has run a single 0.1 s frame, so the full count still shows, and each further second
  // takes one off.
  EXPECT_EQ(Countdown(), "Ends in 3 s");
  Seconds(1.0f);
  EXPECT_EQ(Countdown(), "Ends in 2 s");
  Seconds(1.0f);
  EXPECT_EQ(Countdown(), "Ends in 1 s");
  EXPECT_EQ(rt.time(), 0.0);  // the game's clock stood still all along
  Click({640, 360});          // on the ad, not on its close button
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(game_clicks, 0);
  EXPECT_TRUE(results.empty());
}

TEST_F(OverlayTest, ClosingBeforeTheCountdownEndsSkipsTheAd) {
  ShowAd();
  Seconds(1.0f);
  // About 1 s of the 3 s has gone, so closing counts as skipped. The panel goes down during the
  // click's own frames; the result is read one frame later.
  Click(Centre(overlay->closeButton()));
  EXPECT_FALSE(PanelUp());
  EXPECT_FALSE(HostScreen::Current().adShowing());
  EXPECT_EQ(overlay->shownAd(), 0);
  Frames(1);
  EXPECT_EQ(results, std::vector{Result::Skipped});
}

TEST_F(OverlayTest, TheAdStaysUpAfterItsCountdownUntilClosedAndThenHasFinished) {
  rt.SetTimeScale(0);
  ShowAd();
  // Two seconds past the countdown. With an overlay attached, running out of time does not end the
  // ad; only the click below does.
  Seconds(5.0f);
  EXPECT_TRUE(PanelUp());
  EXPECT_TRUE(HostScreen::Current().adShowing());
  EXPECT_EQ(Countdown(), "Ad finished");
  EXPECT_EQ(overlay->secondsLeft(), 0);
  EXPECT_TRUE(results.empty());
  Click(Centre(overlay->closeButton()));
  EXPECT_FALSE(PanelUp());
  Frames(1);
  EXPECT_EQ(results, std::vector{Result::Finished});
}

TEST_F(OverlayTest, AToastIsATimedBannerThatLetsTouchesThrough) {
  GameButton();
  rt.SetTimeScale(0);
  EXPECT_FALSE(overlay->toastBanner()->activeInHierarchy());
  HostScreen::Current().ShowToast("Sorry,video is not ready ,please wait !", 2.0f);
  ASSERT_TRUE(overlay->toastBanner()->activeInHierarchy());
  EXPECT_EQ(overlay->toastText()->text(), "Sorry,video is not ready ,please wait !");
  // Aimed at the toast's own text, the click must land on the game button beneath. It costs 0.2 s
  // of the toast's 2 s.
  Click(Centre(overlay->toastText()));
  EXPECT_EQ(game_clicks, 1);
  Seconds(1.7f);  // 1.9 s in
  EXPECT_TRUE(overlay->toastBanner()->activeInHierarchy());

  // A new toast replaces the old one and starts its own time.
  HostScreen::Current().ShowToast("second", 1.0f);
  EXPECT_EQ(overlay->toastText()->text(), "second");
  // The first toast would have ended by now, at 1.9 + 0.5 = 2.4 s against its 2 s. The banner is
  // still up because the second toast has its own 1 s, which the next 0.6 s uses up.
  Seconds(0.5f);
  EXPECT_TRUE(overlay->toastBanner()->activeInHierarchy());
  Seconds(0.6f);
  EXPECT_FALSE(overlay->toastBanner()->activeInHierarchy());
  EXPECT_EQ(HostScreen::Current().currentToast(), "");
}

TEST_F(OverlayTest, AnOpenedAddressIsShownBriefly) {
  UrlOpener::OpenURL("market://details?id=com.example.train");
  ASSERT_TRUE(overlay->addressBanner()->activeInHierarchy());
  EXPECT_EQ(overlay->addressText()->text(), "market://details?id=com.example.train");
  // Stops 0.2 s short of the limit; the 0.3 s after that crosses it by one frame.
  Seconds(CanvasHostOverlay::kAddressSeconds - 0.2f);
  EXPECT_TRUE(overlay->addressBanner()->activeInHierarchy());
  Seconds(0.3f);
  EXPECT_FALSE(overlay->addressBanner()->activeInHierarchy());
}

TEST_F(OverlayTest, TheOverlayAndItsAdSurviveASceneLoad) {
  // Each scene makes one object, so the missing "first thing" later proves that the load really
  // cleared the old scene.
  rt.RegisterScene("First", 0, [] { GameObject::Create("first thing"); });
  rt.RegisterScene("Second", 1, [] { GameObject::Create("second thing"); });
  rt.LoadSceneNow("First");
  ShowAd();
  rt.LoadSceneNow("Second");
  Frames(1);
  EXPECT_EQ(rt.Find("first thing"), nullptr);
  EXPECT_EQ(rt.Find("HostOverlay"), overlay->gameObject());
  EXPECT_EQ(HostScreen::Current().overlay(), overlay);
  EXPECT_EQ(CanvasHostOverlay::Attach(), overlay);  // no second copy
  EXPECT_TRUE(PanelUp());
  // The countdown carried on through the load instead of starting over, so these 3 s complete it
  // and closing counts as finished.
  Seconds(3.0f);
  Click(Centre(overlay->closeButton()));
  Frames(1);
  EXPECT_EQ(results, std::vector{Result::Finished});
}

TEST_F(OverlayTest, WithTheOverlayGoneAnAdEndsByItselfAndANewOverlayTakesOverAnAdAlreadyUp) {
  ShowAd();
  // After the next frame the overlay member points to a destroyed object. It must not be used
  // until Attach() assigns a new one further down.
  Destroy(overlay->gameObject());
  Frames(1);
  EXPECT_EQ(HostScreen::Current().overlay(), nullptr);
  // Nobody can click a close button now, so the ad ends on its own once its show time is over.
  Seconds(3.0f);
  EXPECT_EQ(results, std::vector{Result::Finished});

  Seconds(3.0f);  // reloaded
  Advertisement::ShowOptions o;
  o.resultCallback = [this](Result r) { results.push_back(r); };
  Advertisement::Show("", o);
  Frames(1);
  ASSERT_TRUE(HostScreen::Current().adShowing());
  // No frame runs between this call and the check, so Attach() itself must pick up the ad that is
  // already showing.
  overlay = CanvasHostOverlay::Attach();
  EXPECT_TRUE(PanelUp());
  Seconds(5.0f);
  EXPECT_TRUE(HostScreen::Current().adShowing());  // held for its close button
  Click(Centre(overlay->closeButton()));
  Frames(1);
  EXPECT_EQ(results, (std::vector{Result::Finished, Result::Finished}));
}

namespace {

TEST_F(OverlayTest, WhileAnAdIsUpTheGameSeesNoPressButTheCloseButtonDoes) {
  auto& in = rt.Service<InputSystem>();
  ShowAd();
  Vector2 close = Centre(overlay->closeButton());
  // Goes through the InputSystem queue, unlike Click(), because the test compares what the system
  // knows with what Input tells the game.
  in.PushPointerDown(close);
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButton(0));  // the game's 3D controls read through Input
  EXPECT_TRUE(in.GetMouseButton(0));
  in.PushPointerUp(close);
  Frames(2);
  EXPECT_FALSE(PanelUp());
  // With the ad gone the game has its input back.
  in.PushPointerDown(close);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

}  // namespace

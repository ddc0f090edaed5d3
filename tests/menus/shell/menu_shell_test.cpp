// The menu shell played through its buttons and keys: the Back key and the exit popup, the mute switch,
// the coin label and the train page on a return from a level.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "adsservices/bridge/WebViewController.h"
#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/ExitPopUp.h"
#include "menus/pages/Menumove.h"
#include "menus/pages/Showcoins.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using game::ExitPopUp;
using game::Menupage;
using game::Settingspage;

namespace {

class MenuShell : public fixtures::MenuRig {
 protected:
  // Looks the page up again at each call, so the mute test can use it both before and after it
  // reloads the menu scene. Menupage::Obj is not checked for null, so the menu must be open first.
  std::vector<AudioSource*> Sources() {
    Menupage* m = Menupage::Obj.get();
    return {m->Buttonsound.get(), m->Bgsound.get(), m->Selectionbuttonsound.get(), m->Trainpassound1.get(),
            m->Trainpasssound2.get()};
  }
  // Only x is read, as the measure of a button's pop-in: 0 before it starts, 1 at full size. The
  // name must exist, because the result of Named is used unchecked.
  float ScaleX(const std::string& name) { return Named(name)->transform()->localScale().x; }
};

TEST_F(MenuShell, FirstStartShowsTheMainMenuAndEveryReturnOpensTheTrainPage) {
  OpenMenu();
  // The flag is already true here although the main menu is what shows, so the flag alone does not
  // tell which page is up.
  EXPECT_TRUE(Menupage::IsUpgradeshown);
  EXPECT_TRUE(OnScreen("Playbtn"));
  EXPECT_FALSE(Shown("Levelselection"));
  EXPECT_FALSE(Shown("Settingspage"));
  EXPECT_FALSE(Shown("LoadinSet"));
  EXPECT_FALSE(Shown("ExitInNoNet"));
  EXPECT_TRUE(Menupage::Obj->Bgsound->isPlaying());
  EXPECT_FALSE(Menupage::Obj->Buttonsound->isPlaying());
  // The profile exists before any page reads it.
  EXPECT_EQ(game::Levelselction::GetLevelStatus(1), 1);

  // A level sends the player back to this scene.
  ASSERT_TRUE(rt.LoadScene(content::menu::MenuLayout::kScene));
  // Two frames let the slide-out start but not finish, so Mainmenu still counts as shown just
  // below and is gone only after the further 0.3 s.
  Frames(2);
  EXPECT_TRUE(Menupage::Obj->Buttonsound->isPlaying());  // the slide-out plays the click
  EXPECT_TRUE(Shown("Mainmenu"));
  Seconds(0.3f);
  EXPECT_FALSE(Shown("Mainmenu"));
}

TEST_F(MenuShell, BackKeyOfflineTogglesTheExitPopupAndItsButtonsPopInOneAfterTheOther) {
  OpenMenu();
  Key(KeyCode::Escape);
  ASSERT_TRUE(Shown("ExitInNoNet"));
  EXPECT_TRUE(ExitPopUp::instance->isNativeExtiOpened);
  EXPECT_GT(Named("ExitPanel")->transform()->localPosition().y, 500);  // dropping in from above
  EXPECT_FLOAT_EQ(ScaleX("YesBtn"), 0);
  EXPECT_FLOAT_EQ(ScaleX("NoBtn"), 0);
  // This moment falls between the two pop-ins: YesBtn has begun to grow while NoBtn is still at
  // zero. The next wait brings the total to 0.45 + 0.65 = 1.1 s, when the panel has landed and
  // both buttons are full size.
  Seconds(0.45f);
  EXPECT_GT(ScaleX("YesBtn"), 0);
  EXPECT_FLOAT_EQ(ScaleX("NoBtn"), 0);
  Seconds(0.65f);
  EXPECT_NEAR(Named("ExitPanel")->transform()->localPosition().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(ScaleX("YesBtn"), 1);
  EXPECT_FLOAT_EQ(ScaleX("NoBtn"), 1);

  Key(KeyCode::Escape);
  EXPECT_FALSE(Shown("ExitInNoNet"));
  EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);

  // No closes it; Yes ends the run.
  Key(KeyCode::Escape);
  // The same 1.1 s as above, so NoBtn has reached full size before it is pressed.
  Seconds(1.1f);
  ASSERT_TRUE(Click("NoBtn"));
  EXPECT_FALSE(Shown("ExitInNoNet"));
  EXPECT_FALSE(rt.quitRequested());
  Key(KeyCode::Escape);
  Seconds(1.1f);
  ASSERT_TRUE(Click("YesBtn"));
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(MenuShell, BackKeyWhileAHostViewIsUpGoesToTheHostButStillClosesAnOpenPopup) {
  OpenMenu();
  Key(KeyCode::Escape);
  ASSERT_TRUE(Shown("ExitInNoNet"));
  // The host is created after the popup has opened, because the first Escape has to be handled
  // with no host view up.
  auto* host = GameObject::Create("WebViewController")->AddComponent<game::WebViewController>();
  // Each pass raises one flag alone. The popup is open only at the start of the first pass, so
  // that pass's first press checks the closing; the other three presses check that Escape does not
  // open it again.
  for (bool* flag : {&host->showWebView, &host->showExitView}) {
    // Clears the flag left by the previous pass; otherwise the second pass would run with both set
    // and prove nothing about showExitView.
    host->showWebView = host->showExitView = false;
    *flag = true;
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown("ExitInNoNet"));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown("ExitInNoNet"));
    EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);
  }
}

TEST_F(MenuShell, MuteSwitchMutesTheMenuAndTheNextLevelAndItsOwnClickOnlyWhenUnmuting) {
  OpenMenu();
  ASSERT_TRUE(Click("Settingsbtn"));
  EXPECT_TRUE(Shown("Settingspage"));
  EXPECT_TRUE(Shown("Mainmenu"));  // the menu stays open underneath
  Seconds(0.2f);
  EXPECT_TRUE(Shown("Mutetex"));
  EXPECT_FALSE(Shown("Unmutetex"));

  ASSERT_TRUE(Click("Mutebutton"));
  EXPECT_TRUE(Settingspage::isMute);
  EXPECT_FALSE(Shown("Mutetex"));
  EXPECT_TRUE(Shown("Unmutetex"));
  for (AudioSource* s : Sources()) EXPECT_TRUE(s->mute()) << s->gameObject()->name();
  Seconds(0.2f);
  ASSERT_TRUE(Click("Mutebutton"));
  EXPECT_FALSE(Settingspage::isMute);
  for (AudioSource* s : Sources()) EXPECT_FALSE(s->mute()) << s->gameObject()->name();
  EXPECT_TRUE(Menupage::Obj->Buttonsound->isPlaying());
  // The third press leaves the sound muted, which the scene reload and the level launch below rely
  // on.
  ASSERT_TRUE(Click("Mutebutton"));

  // Back to the menu: the panel slides away and is reset.
  ASSERT_TRUE(Click("Settingsback"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("Settingspage"));
  EXPECT_EQ(Named("Settingspage")->transform()->localPosition(), Vector3(0, 0, 0));

  // The menu scene starts muted, and so does the level launched from it.
  ASSERT_TRUE(rt.LoadScene(content::menu::MenuLayout::kScene));
  Frames(2);
  for (AudioSource* s : Sources()) EXPECT_TRUE(s->mute()) << s->gameObject()->name();
  // The level is chosen by setting the static directly, without going through the level page; it
  // has to be set before Playbuttonclicked, which then starts LEVEL1.
  game::Levelselction::Selectedlevlenumber = 1;
  game::Levelselction::Obj->Playbuttonclicked();
  Frames(2);
  ASSERT_EQ(scene(), "LEVEL1");
  ASSERT_TRUE(game::Engine::Obj);
  ASSERT_TRUE(game::Engine::Obj->_HornSoundsource);
  EXPECT_TRUE(game::Engine::Obj->_HornSoundsource->mute());
}

TEST_F(MenuShell, MainMenuButtonsOpenTheShareAndRatePopupsOverTheMenu) {
  OpenMenu();
  EXPECT_FALSE(Shown("SharePage"));
  EXPECT_FALSE(Shown("RatePage"));
  ASSERT_TRUE(Click("Sharebtn"));
  EXPECT_TRUE(Shown("SharePage"));
  EXPECT_TRUE(Shown("Mainmenu"));
  Seconds(3.1f);  // its close button pops in late
  ASSERT_TRUE(Click("CloseBtn"));
  Seconds(0.5f);
  EXPECT_FALSE(Shown("SharePage"));
  ASSERT_TRUE(Click("Ratebtn"));
  EXPECT_TRUE(Shown("RatePage"));
}

TEST_F(MenuShell, CoinLabelReadsTheBalanceOnlyWhenEnabled) {
  OpenMenu();
  auto* label = game::Showcoins::Obj.get();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->_Currettext->text(), "1000");
  common::KeyValue::SetInt(common::ProfileKeys::TotalCash, 4500);
  // The stored balance has changed, yet two frames pass without the label following it, so it is
  // not polled. Switching the object off and on makes it read 4500.
  Frames(2);
  EXPECT_EQ(label->_Currettext->text(), "1000");
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->_Currettext->text(), "4500");
}

TEST_F(MenuShell, BackdropPropSpinsUpToItsCapAndSetsTheWheelLayers) {
  // Set to the opposite of what is expected later, so that the check for false on layer 8 against
  // itself passes only if opening the menu cleared it.
  Physics::IgnoreLayerCollision(8, 8, true);
  OpenMenu();
  auto* prop = rt.FindObjectOfType<game::Menumove>();
  ASSERT_TRUE(prop);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  Seconds(3);
  auto* body = prop->gameObject()->GetComponent<Rigidbody>();
  // After three seconds the spin must lie within 1 of the cap, so both a prop that is still
  // speeding up and one that overshoots fail.
  EXPECT_NEAR(body->angularVelocity().Magnitude(), game::Menumove::kMaxSpin, 1.0f);
  EXPECT_TRUE(Vector3::Approximately(prop->transform()->position(), {-5.5f, 1, 2}));
}

}  // namespace

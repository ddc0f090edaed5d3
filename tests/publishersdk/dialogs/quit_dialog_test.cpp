/*
 * Sends Escape presses, button clicks and direct calls to the quit dialog, then checks which
 * objects are active and which store pages were opened. StartPromotion and LoadPromo bring up the
 * two stages of the scene; cases leave out a stage or the back hook to see the input ignored. The
 * dialog is reached through its shared instance, so what a case may call depends on the stages it
 * has run.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "publishersdk/promotion/promo_fixture.h"

using platform::GameObject;
using platform::KeyCode;
using Strings = std::vector<std::string>;

class QuitDialogTest : public PromoTest {
 protected:
  // Press and release each get a frame of their own, so a second call is a new press and not a key
  // still held.
  void Back() {
    platform::Input::system()->PushKeyDown(KeyCode::Escape);
    Frames(1);
    platform::Input::system()->PushKeyUp(KeyCode::Escape);
    Frames(1);
  }
  // Dereferences the instance unchecked: call it only once a quit dialog exists.
  GameObject* dialog() { return QuitGameNormal::Instance()->quitgameObj.get(); }
};

TEST_F(QuitDialogTest, TheBackKeyOpensTheQuitDialogAndNeverClosesIt) {
  withBackHook = true;
  StartPromotion();
  LoadPromo();
  ASSERT_NE(QuitGameNormal::Instance(), nullptr) << "the quit dialog came with the template and stayed";
  EXPECT_EQ(dialog(), panels.games->quitGameObj.get());
  EXPECT_FALSE(dialog()->activeSelf());

  Back();
  EXPECT_TRUE(dialog()->activeSelf());
  EXPECT_TRUE(panels.mask->mask->activeSelf());
  Back();
  EXPECT_TRUE(dialog()->activeSelf()) << "a second press shows it again";

  QuitGameNormal::Instance()->UnShowUI();
  EXPECT_FALSE(dialog()->activeSelf());
  // The dialog is inactive as soon as UnShowUI returns; the mask is checked a frame later.
  Frames(1);
  EXPECT_FALSE(panels.mask->mask->activeSelf());
}

TEST_F(QuitDialogTest, WithoutTheBackHookInTheSceneTheKeyDoesNothingHere) {
  StartPromotion();
  LoadPromo();
  Back();
  EXPECT_FALSE(dialog()->activeSelf());
}

TEST_F(QuitDialogTest, WithoutFacadeOrDialogPressesAndButtonsDoNothing) {
  withBackHook = true;
  LoadPromo();  // no first scene: no facade, no template
  Back();
  hook->RateUs();
  hook->OpenMoreGame();
  EXPECT_TRUE(opened().empty());

  // A facade without a quit dialog.
  rt.LoadSceneNow("Start");
  // Cleared after the scene loads but before a frame runs, so the facade comes up with no quit
  // dialog instance.
  promotion->build = nullptr;
  Frames(1);
  ASSERT_NE(KelmoSdk::Instance(), nullptr);
  EXPECT_EQ(QuitGameNormal::Instance(), nullptr);
  LoadPromo();
  Back();
  EXPECT_TRUE(opened().empty());
}

TEST_F(QuitDialogTest, TheDialogAndHookButtonsReachTheStore) {
  withBackHook = true;
  StartPromotion();
  LoadPromo();
  platform::Settings::Set("app.package_name", "com.kelmo.traindriver");
  auto press = [](GameObject* holder, const char* name) {
    holder->transform()->Find(name)->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
  };
  press(hook->gameObject(), "RateUs");
  press(hook->gameObject(), "MoreGames");
  QuitGameNormal::Instance()->RateApp();
  QuitGameNormal::Instance()->MoreGame();
  const std::string app = Page("com.kelmo.traindriver");
  const std::string dev = "https://play.google.com/store/apps/developer?id=Dorvanex";
  // Hook first, then dialog, each rating before more games: hence app, dev, app, dev.
  EXPECT_EQ(opened(), (Strings{app, dev, app, dev}));
  QuitGameNormal::Instance()->QuitGame();
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(QuitDialogTest, ASecondQuitDialogDestroysItselfAtCreation) {
  StartPromotion();
  QuitGameNormal* first = QuitGameNormal::Instance();
  GameObject* other_dialog = GameObject::Create("OtherDialog");
  other_dialog->SetActive(false);
  auto* second = GameObject::Create("SecondQuit")->AddComponent<QuitGameNormal>();
  second->quitgameObj = other_dialog;
  // From here the second object is looked up by name, since its pointer may no longer be valid.
  Frames(1);
  EXPECT_EQ(QuitGameNormal::Instance(), first);
  EXPECT_EQ(rt.Find("SecondQuit"), nullptr);
  KelmoSdk::Instance()->OnQuitGame();
  EXPECT_TRUE(first->quitgameObj->activeSelf());
  EXPECT_FALSE(other_dialog->activeSelf());
}

/*
 * Checks the two tutorials, one for the slider HUD and one for the 3D cab, by calling their hint
 * methods in the order a player would meet them. Both lock controls when they start and unlock
 * them as hints appear. Each check relies on the state left by the calls before it, so the calls
 * cannot be reordered freely.
 */
#include "levelplay/hud/Tutorial.h"

#include <gtest/gtest.h>

#include "fixtures/CabRig.h"
#include "fixtures/TrainRig.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"

using namespace platform;
using fixtures::Steps;
using Kind = game::Controls3d::Directiontype;

namespace {

class TutorialTest : public ::testing::Test {
 protected:
  // The destination is static. Starting from another name proves that the tutorial itself writes
  // "BIHAR".
  void SetUp() override { game::AllstationsContainer::TargetDestinationName = "KERALA"; }
  // Isreverse is static and would carry over into the next test.
  void TearDown() override { game::Engine::Isreverse = false; }
  static Collider* Box(const char* name) { return GameObject::Create(name)->AddComponent<BoxCollider>(); }
  Runtime rt;
};

TEST_F(TutorialTest, SliderTutorialLocksTheHudAndOpensTheCameraAfterTwoSeconds) {
  GameObject* rig = GameObject::Create("Rig");
  auto* follow = rig->AddComponent<game::Camfollow>();
  auto* orbit = rig->AddComponent<game::MouseOrbitImproved>();
  orbit->_Camfollow = follow;
  auto* tut = GameObject::Create("Tutorial")->AddComponent<game::Tutorial>();
  // Holds the addresses of the fields, so one list serves both to fill them and to check them
  // after the first step.
  Ref<Collider>* colliders[] = {&tut->Pausebtn,          &tut->Camerabtn,       &tut->Mapbutton,
                                &tut->Horizontalcontrol, &tut->Verticalcontrol, &tut->Gearcontrol};
  for (auto* c : colliders) *c = Box("Control");
  tut->Swipetochangecameratext = GameObject::Create("Swipe");
  // The hints start hidden, so a later activeSelf can only come from the matching Show call.
  for (auto* hint : {&tut->Reversenow, &tut->Reversaccelaratetext, &tut->Forwardnowtext}) {
    *hint = GameObject::Create("Hint");
    (*hint)->SetActive(false);
  }
  Steps(rt, 1);
  EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, "BIHAR");
  for (auto* c : colliders) EXPECT_FALSE((*c)->enabled());
  EXPECT_FALSE(tut->Swipetochangecameratext->activeSelf());
  EXPECT_TRUE(orbit->IsRestrictCamera);
  Steps(rt, 98);  // 1.98 s
  EXPECT_TRUE(orbit->IsRestrictCamera);
  // 1 + 98 + 2 = 101 steps of 0.02 s make 2.02 s, just past the two seconds.
  Steps(rt, 2);
  EXPECT_FALSE(orbit->IsRestrictCamera);
  EXPECT_TRUE(tut->Swipetochangecameratext->activeSelf());

  tut->ShowReversenow();
  EXPECT_TRUE(tut->Gearcontrol->enabled());
  EXPECT_TRUE(tut->Reversenow->activeSelf());
  tut->ShowReversaccelarationnow();
  EXPECT_TRUE(tut->Verticalcontrol->enabled());
  EXPECT_TRUE(tut->Reversaccelaratetext->activeSelf());
  // ShowReversenow already enabled the gear, so it is switched off again to show that ShowForward
  // enables it by itself.
  tut->Gearcontrol->SetEnabled(false);
  tut->ShowForward();
  EXPECT_TRUE(tut->Gearcontrol->enabled());
  EXPECT_TRUE(tut->Forwardnowtext->activeSelf());
}

TEST_F(TutorialTest, CabTutorialAtCreationAndItsHints) {
  auto t = fixtures::MakeTrain();
  auto* ui = GameObject::Create("HUD")->AddComponent<game::UIcontrols>();
  ui->Camerabtn = Box("Camview");
  ui->Mapbutton = Box("Showmap")->gameObject();
  auto cab = fixtures::MakeCab(true, {{Kind::Gear, {90, 0, 0}}});
  t.engine->_Accelarationobj = cab[Kind::Vertical];
  t.engine->_Gearobj = cab[Kind::Gear];
  t.engine->_Turnobj = cab[Kind::RightorLeft];
  Steps(rt, 1);
  // Shown later by the trigger dispatch: creation runs then.
  GameObject* holder = GameObject::Create("Tutorialobj2");
  // While the holder is inactive, adding the component does not run its creation code, so the hint
  // fields can be filled first. Obj stays empty until SetActive(true), which sets it at once,
  // without a step.
  holder->SetActive(false);
  auto* tc = holder->AddComponent<game::TutorialControls3d>();
  for (auto* h : {&tc->Cameratext, &tc->Geartext, &tc->Acceltext, &tc->Turntext, &tc->Deacceltext})
    *h = GameObject::Create("Hint");
  EXPECT_FALSE(game::TutorialControls3d::Obj);
  holder->SetActive(true);
  ASSERT_EQ(game::TutorialControls3d::Obj.get(), tc);
  EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, "BIHAR");
  for (auto* h : {&tc->Cameratext, &tc->Geartext, &tc->Acceltext, &tc->Turntext, &tc->Deacceltext})
    EXPECT_FALSE((*h)->activeSelf());
  EXPECT_FALSE(ui->Camerabtn->enabled());
  EXPECT_FALSE(ui->Mapbutton->GetComponent<Collider>()->enabled());

  tc->ShowCameraNow();
  EXPECT_TRUE(tc->Cameratext->activeSelf());
  EXPECT_TRUE(ui->Camerabtn->enabled());
  // Cleared so that the true value below must come from ShowGerarNow.
  game::Engine::Isreverse = false;
  tc->ShowGerarNow();
  EXPECT_TRUE(cab[Kind::Gear]->IsTutorial);
  EXPECT_NEAR(cab.handle(Kind::Gear)->localEulerAngles().x, 0, 1e-3f);
  EXPECT_TRUE(game::Engine::Isreverse);
  EXPECT_TRUE(cab.look->Isreturn);
  EXPECT_TRUE(tc->Geartext->activeSelf());
  // ShowCameraNow had enabled this button; moving on to the gear locks it again.
  EXPECT_FALSE(ui->Camerabtn->enabled());
  tc->ShowAccelnow();
  EXPECT_TRUE(cab[Kind::Vertical]->IsTutorial);
  EXPECT_TRUE(tc->Acceltext->activeSelf());
  tc->ShowTurnnow();
  EXPECT_TRUE(cab[Kind::RightorLeft]->IsTutorial);
  EXPECT_TRUE(tc->Turntext->activeSelf());
  tc->Deaccelnow();
  EXPECT_TRUE(tc->Deacceltext->activeSelf());
}

}  // namespace

/*
 * Runs the locomotive back onto its coaches step by step and checks what coupling sets off:
 * joints, doors, boarding, the pause and the pull-away. The throttle and the chosen engine are
 * static, so the fixture writes them before each test. A backing run needs a negative Speed, which
 * either UIcontrols sets when it starts or the test sets with Movereverse(); after that BackOn()
 * opens the throttle until isEngineattached is set. The last tests cover the spawner, the model
 * switch, the wheels and the flat-car buffer, which need no run.
 */
#include <gtest/gtest.h>

#include "fixtures/TrainRig.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "platform/core/Prefab.h"

using namespace platform;
using fixtures::Steps;
using game::Controlsdrag;
using game::Engine;
using game::UIcontrols;

namespace {

class CouplingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Controlsdrag::Dragvalue = 0;
    UIcontrols::Engineselected = 1;
  }
  void TearDown() override { Controlsdrag::Dragvalue = 0; }

  // Backs the locomotive onto the coaches at part throttle; returns the steps it took.
  int BackOn(fixtures::TrainRig& t, int limit = 5000) {
    Controlsdrag::Dragvalue = 1;
    for (int i = 0; i < limit; ++i) {
      Steps(rt, 1);
      // The index starts at 0, so 0 is a valid result and callers check for >= 0; -1 means the
      // limit ran out without coupling.
      if (t.engine->isEngineattached) return i;
    }
    return -1;
  }
  Runtime rt;
};

TEST_F(CouplingTest, LocomotiveBacksOntoTheCoachesAndBoardsForFiveSeconds) {
  auto t = fixtures::MakeTrain();
  GameObject* hud = GameObject::Create("HUD");
  auto* ui = hud->AddComponent<UIcontrols>();
  GameObject* hint = GameObject::Create("Attachengine");
  ui->Attachenginetextobj = hint;
  GameObject* people = GameObject::Create("People");
  people->AddComponent<game::CharactersHandler>();
  game::CharactersHandler::CheckCharacterLevel = 0;
  Steps(rt, 1);
  // The HUD starts after the train and puts it in reverse.
  EXPECT_TRUE(Engine::Isreverse);
  EXPECT_LT(t.engine->Speed, 0.0f);

  ASSERT_GE(BackOn(t), 0);
  EXPECT_EQ(t.joint->Jointobjs[0]->connectedBody(), t.bodies[0]);
  EXPECT_EQ(t.joint->Jointobjs[1]->connectedBody(), t.bodies[1]);
  EXPECT_FALSE(t.attach->activeSelf());
  EXPECT_FALSE(t.link->isKinematic());
  EXPECT_TRUE(t.engine->IsEngingIdle);
  EXPECT_TRUE(t.doors->IsTriggerSet("Dooropen"));
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_FALSE(hint->activeSelf());
  // Coupling turns the drive round to forward, so the next throttle pulls the coaches away instead
  // of pushing back into them.
  EXPECT_FALSE(Engine::Isreverse);
  EXPECT_GT(t.engine->Speed, 0.0f);
  EXPECT_TRUE(ui->IsPassengersGettingIntoTrain);
  EXPECT_EQ(game::CharactersHandler::CheckCharacterLevel, 1);

  // Full throttle during the pause moves nothing.
  Controlsdrag::Dragvalue = 2;
  Vector3 where = t.bodies[0]->transform()->position();
  // A step is 0.02 s: 245 steps are 4.9 s, just inside the five second pause, and ten more make
  // 5.1 s, just past it. The save point is taken at the end of the pause, which is why it is
  // missing first and present after.
  Steps(rt, 245);
  EXPECT_EQ(t.bodies[0]->transform()->position(), where);
  EXPECT_FALSE(t.engine->hasSavepoint());
  Steps(rt, 10);
  EXPECT_FALSE(t.engine->IsEngingIdle);
  EXPECT_TRUE(t.engine->hasSavepoint());
  EXPECT_FALSE(ui->IsPassengersGettingIntoTrain);
  EXPECT_TRUE(t.doors->IsTriggerSet("Doorclose"));
  EXPECT_EQ(t.engine->Instantspeedtimevalue, 50.0f);
  for (auto* b : t.bodies) {
    EXPECT_EQ(b->mass(), 10.0f);
  }
  Steps(rt, 50);
  EXPECT_GT(t.bodies[0]->transform()->position().z, where.z);
  // The coupled coaches come along.
  EXPECT_GT(t.bodies[1]->velocity().z, 0.0f);
}

TEST_F(CouplingTest, OnlyAttachEngineTriggersCouple) {
  auto t = fixtures::MakeTrain();
  t.attach->SetTag("Untagged");
  Steps(rt, 1);
  t.engine->Movereverse();
  EXPECT_EQ(BackOn(t, 1500), -1);
  EXPECT_FALSE(t.engine->isEngineattached);
}

TEST_F(CouplingTest, WithoutHudTheTrainStaysFrozen) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  // With no HUD to reverse the train, the test does it; otherwise BackOn() would drive forwards.
  t.engine->Movereverse();
  ASSERT_GE(BackOn(t), 0);
  // Six seconds outlast the five second pause. The drag is reset all the same, but lifting the
  // freeze and taking the save point do not happen without UIcontrols.
  Steps(rt, 300);
  EXPECT_TRUE(t.engine->IsEngingIdle);
  EXPECT_EQ(t.bodies[0]->drag(), 0.0f);  // "ResetDragvalues" still ran
  EXPECT_FALSE(t.engine->hasSavepoint());
}

TEST_F(CouplingTest, CabViewKeepsTheInteriorShownAndSlidersHidden) {
  auto t = fixtures::MakeTrain();
  GameObject* rig = GameObject::Create("Rig");
  auto* cam = rig->AddComponent<game::Camfollow>();
  cam->Camview = 2;
  GameObject* interior = GameObject::Create("Interior");
  t.engine->InteriorObject = interior;
  GameObject* hud = GameObject::Create("HUD");
  auto* ui = hud->AddComponent<UIcontrols>();
  GameObject* sliders = GameObject::Create("Verticalset");
  ui->Verticalset = sliders;
  Steps(rt, 1);
  ASSERT_GE(BackOn(t), 0);
  EXPECT_TRUE(interior->activeSelf());
  // 5.2 s later the pause is over, so this checks the release as well as the coupling: in cab view
  // it must neither hide the interior nor bring up the sliders.
  Steps(rt, 260);
  EXPECT_TRUE(interior->activeSelf());
  EXPECT_FALSE(sliders->activeSelf());
}

TEST_F(CouplingTest, SliderTutorialStepFourAtCoupling) {
  auto t = fixtures::MakeTrain();
  GameObject* tut_obj = GameObject::Create("Tutorial");
  auto* tut = tut_obj->AddComponent<game::Tutorial>();
  tut->Count = 3;
  Steps(rt, 1);
  t.engine->Movereverse();
  ASSERT_GE(BackOn(t), 0);
  EXPECT_EQ(tut->Count, 4);
  EXPECT_FALSE(Controlsdrag::Ishold1);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_TRUE(tut->IsInvoking("ShowForward"));
  Steps(rt, 260);
  EXPECT_FALSE(tut->IsInvoking("ShowForward"));
}

TEST_F(CouplingTest, SpawnerHandsTheStartPoseAndModelSwitchShowsTheChoice) {
  rt.AddResource<Prefab>(
      "Train", std::make_shared<Prefab>(Prefab{"Train", {}, {}, Vector3::One(), [](GameObject& root) {
                                                 auto* e = root.AddComponent<Engine>();
                                                 GameObject* loco = GameObject::Create("Loco");
                                                 loco->transform()->SetParent(root.transform());
                                                 auto* body = loco->AddComponent<Rigidbody>();
                                                 body->SetUseGravity(false);
                                                 e->_Enginebodies.push_back(body);
                                               }}));
  GameObject* start = GameObject::Create("Start");
  start->transform()->SetPosition({3, 0, 7});
  GameObject* pose = GameObject::Create("Pose");
  pose->transform()->SetPosition({3, 0, 9});
  GameObject* spawner = GameObject::Create("Spawner");
  {
    // Both poses must be in place when the scope closes, since the spawner creates the train right
    // then; Engine::Obj is set before a step has run. The root takes Instancepos (z = 7), and the
    // first step moves the locomotive to MainEnginepos (z = 9).
    Runtime::BuildScope scope(rt);
    auto* s = spawner->AddComponent<game::InstantiateEnginenow>();
    s->Instancepos = start;
    s->MainEnginepos = pose;
  }
  ASSERT_TRUE(Engine::Obj);
  EXPECT_EQ(Engine::Obj->MainEnginepositionobject.get(), pose);
  EXPECT_EQ(Engine::Obj->transform()->position(), (Vector3{3, 0, 7}));
  Steps(rt, 1);
  EXPECT_EQ(Engine::Obj->_Enginebodies[0]->transform()->position(), (Vector3{3, 0, 9}));

  // Engineselected counts from 1 and the list from 0, so choice 2 shows Model1.
  UIcontrols::Engineselected = 2;
  GameObject* models = GameObject::Create("Models");
  std::vector<GameObject*> m;
  for (int i = 0; i < 5; ++i) m.push_back(GameObject::Create("Model" + std::to_string(i)));
  auto* sw = models->AddComponent<game::CheckEngines>();
  for (auto* g : m) sw->_Allobjects.push_back(g);
  sw->ShowSelected();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m[i]->activeSelf(), i == 1) << i;
  UIcontrols::Engineselected = 7;  // no such model: all hidden, nothing breaks
  sw->ShowSelected();
  for (auto* g : m) EXPECT_FALSE(g->activeSelf());
  UIcontrols::Engineselected = 1;
}

TEST_F(CouplingTest, WheelsSetTheirLimitsAndTheLayerMatrix) {
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->SetLayer(8);
  auto* rb = wheel->AddComponent<Rigidbody>();
  wheel->AddComponent<game::Tyrecheck>();
  Steps(rt, 1);
  EXPECT_EQ(rb->maxAngularVelocity(), 50.0f);
  // The rule is set for pairs of layers, not for this one wheel: layers 0 and 8 pass through each
  // other, while objects on layer 8 still collide among themselves.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
}

TEST_F(CouplingTest, FlatCarBufferTurnsOnlyAtExactly180) {
  for (float yaw : {180.0f, 180.5f}) {
    GameObject* car = GameObject::Create("FlatCar");
    // A half turn about y, built exactly so that it reads back as 180.
    if (yaw == 180.0f) {
      car->transform()->SetLocalRotation(Quaternion(0, 1, 0, 0));
    } else {
      car->transform()->SetLocalEulerAngles({0, yaw, 0});
    }
    GameObject* buffer = GameObject::Create("Buffer");
    // Passing false keeps the local pose, so the buffer starts at local zero. The script picks up
    // this child as Buffer, so the child is attached before the script starts.
    buffer->transform()->SetParent(car->transform(), false);
    car->AddComponent<BoxCollider>();
    auto* s = car->AddComponent<game::FlatCar_Buffer_Move_Script>();
    // One step covers 0.003 of the way from 0 towards -0.14, for either value of Reverse.
    Steps(rt, 1);
    EXPECT_EQ(s->Reverse, yaw == 180.0f ? -1 : 1) << yaw;
    EXPECT_EQ(s->Buffer.get(), buffer->transform());
    // Out of contact the buffer creeps back to -0.14.
    EXPECT_NEAR(buffer->transform()->localPosition().z, -0.003f, 1e-6f);
  }
}

}  // namespace

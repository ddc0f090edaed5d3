/*
 * Builds small scenes in a fresh runtime, attaches one helper component or a few, advances
 * simulated time and reads back what changed: active and enabled flags, angles, positions and mesh
 * lists. The fixture owns the runtime, so objects and clock start anew for each test. Within a
 * test time adds up: each wait continues from the one before, and the expectations on either side
 * bracket the moment at which a change is due.
 */
#include <gtest/gtest.h>

#include "levelplay/world/SceneHelpers.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HelpersTest : ::testing::Test {
  Runtime rt;
  void Seconds(float s) { rt.RunSeconds(s, kFrame); }
};

TEST_F(HelpersTest, DisableitHidesAfterTheLastShowing) {
  GameObject* g = GameObject::Create("Hint");
  g->AddComponent<game::Disableit>();
  Seconds(1.5f);
  EXPECT_TRUE(g->activeSelf());
  // Hidden and shown again within the 2 s: the hiding is postponed to 2 s after the new showing.
  g->SetActive(false);
  g->SetActive(true);
  // This ends 3.0 s after the first showing, so a hiding still timed from there would already have
  // fired. The 0.6 s that follow bring the second showing to 2.1 s, just past its own limit.
  Seconds(1.5f);
  EXPECT_TRUE(g->activeSelf());
  Seconds(0.6f);
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(HelpersTest, EnableobjectsShowsOneByOneAndCarriesOn) {
  GameObject* holder = GameObject::Create("Holder");
  // The holder stays inactive while the list is filled. On an active holder the first call would
  // be scheduled as soon as the component is added, before the list and the clock of this test are
  // ready.
  holder->SetActive(false);
  auto* e = holder->AddComponent<game::Enableobjects>();
  std::vector<GameObject*> objs;
  for (int i = 0; i < 4; ++i) {
    objs.push_back(GameObject::Create("Obj" + std::to_string(i)));
    objs.back()->SetActive(false);
    e->Allobjs.push_back(objs.back());
  }
  holder->SetActive(true);
  Seconds(0.45f);
  // The checks place the first showing between 0.45 s and 0.55 s and the second between 0.55 s and
  // 0.70 s, with the third still to come.
  EXPECT_FALSE(objs[0]->activeSelf());
  Seconds(0.1f);  // 0.55 s
  EXPECT_TRUE(objs[0]->activeSelf());
  EXPECT_FALSE(objs[1]->activeSelf());
  Seconds(0.15f);  // 0.70 s
  EXPECT_TRUE(objs[1]->activeSelf());
  EXPECT_FALSE(objs[2]->activeSelf());
  // Switched off and on again: the chain of the first enabling goes on, a second one joins it.
  holder->SetActive(false);
  holder->SetActive(true);
  Seconds(2.0f);
  for (auto* o : objs) EXPECT_TRUE(o->activeSelf());
  // Two chains have worked on one counter; it must stop at the list size and not be pushed past 4
  // by the extra chain. Another enabling, below, must not move it either.
  EXPECT_EQ(e->count, 4);
  EXPECT_FALSE(e->IsInvoking("Enaleobjectnow"));
  holder->SetActive(false);
  holder->SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(e->count, 4);
}

TEST_F(HelpersTest, EnableobjectsWithNothingSchedulesOnceAndStops) {
  auto* e = GameObject::Create("Empty")->AddComponent<game::Enableobjects>();
  // IsInvoking looks a call up by its string, so a name that was never scheduled would give false
  // too. Seeing true here gives the false after 0.6 s its meaning.
  EXPECT_TRUE(e->IsInvoking("Enaleobjectnow"));
  Seconds(0.6f);
  EXPECT_FALSE(e->IsInvoking("Enaleobjectnow"));
  EXPECT_EQ(e->count, 0);
}

TEST_F(HelpersTest, RotationTurnRateDoesNotDependOnTheFrameRate) {
  auto make = [](const char* name) {
    auto* r = GameObject::Create(name)->AddComponent<game::rotation>();
    // The expected rate for 1 is 60 degrees per second: a runs for 1 s and reaches 60, b for 0.5 s
    // and reaches 30. A fixed degree per frame would instead give a 30 + 15 = 45 and b 15.
    r->y = 1;
    return r;
  };
  auto* a = make("A");
  rt.RunSeconds(0.5f, 1.0f / 60.0f);
  auto* b = make("B");
  rt.RunSeconds(0.5f, 1.0f / 30.0f);
  // Half a second at 60 fps and half a second at 30 fps for a; only the latter for b.
  EXPECT_NEAR(a->transform()->eulerAngles().y, 60.0f, 0.5f);
  EXPECT_NEAR(b->transform()->eulerAngles().y, 30.0f, 0.5f);
  // With time scaled to 0 the angle must hold, so the turn has to follow scaled time.
  rt.SetTimeScale(0);
  rt.RunSeconds(0.5f, kFrame);
  EXPECT_NEAR(b->transform()->eulerAngles().y, 30.0f, 0.5f);
}

TEST_F(HelpersTest, RotateTurnsOnceAboutZInFifteenSeconds) {
  GameObject* g = GameObject::Create("Wheel");
  g->transform()->SetEulerAngles({0, 30, 90});
  g->AddComponent<game::Rotate>();
  // Half of the 15 s is half a turn, which takes z from 90 to 270 in either direction. At 15.5 s
  // the turn is complete and z is back at 90, and 5 s more must not start another. The y angle of
  // 30 is kept throughout.
  Seconds(7.5f);
  EXPECT_NEAR(g->transform()->eulerAngles().z, 270.0f, 1.0f);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 30.0f, 0.01f);
  Seconds(8.0f);
  EXPECT_NEAR(g->transform()->eulerAngles().z, 90.0f, 0.01f);
  Seconds(5.0f);
  EXPECT_NEAR(g->transform()->eulerAngles().z, 90.0f, 0.01f);
}

TEST_F(HelpersTest, ShowHideAndKeepHelpers) {
  GameObject* hider = GameObject::Create("HideMe");
  hider->AddComponent<game::HideSelf>();
  GameObject* owner = GameObject::Create("Owner");
  auto* en = owner->AddComponent<game::Enablenow>();
  // The companion is not a child of the owner, so it can follow the owner's switching only through
  // the component, not through the hierarchy.
  en->Enableobj = GameObject::Create("Companion");
  GameObject* canvasObj = GameObject::Create("Canvas");
  auto* canvas = canvasObj->AddComponent<Canvas>();
  auto* scaler = canvasObj->AddComponent<CanvasScaler>();
  auto* ray = canvasObj->AddComponent<GraphicRaycaster>();
  auto* ch = canvasObj->AddComponent<game::Canvashandler>();
  rt.RunFrames(1, kFrame);
  EXPECT_FALSE(hider->activeSelf());
  owner->SetActive(false);
  EXPECT_FALSE(en->Enableobj->activeSelf());
  owner->SetActive(true);
  EXPECT_TRUE(en->Enableobj->activeSelf());
  ch->SetEnabled(false);
  EXPECT_FALSE(canvas->enabled() || scaler->enabled() || ray->enabled());
  ch->SetEnabled(true);
  EXPECT_TRUE(canvas->enabled() && scaler->enabled() && ray->enabled());

  rt.RegisterScene("Next", 1, [] { GameObject::Create("Fresh"); });
  GameObject* kept = GameObject::Create("Manager");
  kept->AddComponent<game::DontDestroyOnLoad>();
  // The scene load destroys what is not kept. A Ref to a destroyed object tests as false, whereas
  // a raw pointer would dangle.
  Ref<GameObject> keptRef = kept, ownerRef = owner;
  rt.LoadSceneNow("Next");
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(ownerRef);
}

TEST_F(HelpersTest, BlockMovesAlongItsOwnXOnKeyPresses) {
  auto& input = rt.Service<InputSystem>();
  GameObject* g = GameObject::Create("Block");
  g->transform()->SetEulerAngles({0, 90, 0});  // own +x is world -z
  auto* b = g->AddComponent<game::Block>();
  b->director = game::Block::GameMode::ThreeD;
  rt.RunFrames(1, kFrame);
  // Left moves one unit along the block's own -x, which is world +z here, so z becomes 1. The
  // press of D then takes it back to 0.
  input.PushKeyDown(KeyCode::LeftArrow);
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(g->transform()->position().z, 1.0f, 1e-4f);
  input.PushKeyUp(KeyCode::LeftArrow);
  input.PushKeyDown(KeyCode::D);
  rt.RunFrames(3, kFrame);  // held: one move on the press only
  EXPECT_NEAR(g->transform()->position().z, 0.0f, 1e-4f);
  b->SetX(50);
  EXPECT_NEAR(b->X(), 0.0f, 1e-4f);
}

TEST_F(HelpersTest, SeperateobjectsnowCollectsTheShownMeshes) {
  GameObject* root = GameObject::Create("House");
  root->transform()->SetPosition({3, 0, 4});
  auto mesh = MeshBuilder::Box();
  root->AddComponent<MeshFilter>()->SetMesh(mesh);
  GameObject* shown = GameObject::Create("Roof");
  shown->transform()->SetParent(root->transform());
  shown->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box());
  GameObject* hidden = GameObject::Create("Shed");
  hidden->transform()->SetParent(root->transform());
  hidden->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box());
  hidden->SetActive(false);
  auto* s = root->AddComponent<game::Seperateobjectsnow>();
  rt.RunFrames(1, kFrame);
  ASSERT_TRUE(s->Parentobj);
  EXPECT_EQ(s->Parentobj->name(), "HouseMesh");
  EXPECT_EQ(s->Parentobj->transform()->position(), Vector3(3, 0, 4));
  // Three mesh filters exist, but the one on the inactive Shed is left out. The root's own mesh
  // comes first, ahead of its child's.
  ASSERT_EQ(s->Allmeshfilters.size(), 2u);
  EXPECT_EQ(s->Allmeshfilters[0], mesh);
}

}  // namespace

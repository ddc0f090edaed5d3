/*
 * Drives a whole train through the level by pushing the HUD's knobs and checks where it ends up.
 * Most tests share one opening, CoupleAndDriveToTheJunction, which stops ticking once the train is
 * inside the junction trigger; what is pushed next decides between main line and branch. The level
 * is chosen through static fields, so SetUp must fill them before a LevelDriver is built. The map
 * test needs no driving and only inspects the cameras.
 */
#include <gtest/gtest.h>

#include "fixtures/LevelDriver.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "platform/render/Camera.h"

using namespace platform;
using content::TestLevelLayout;
using game::Controlsdrag;
using game::Engine;

namespace {

class LevelScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    Controlsdrag::Dragvalue = 0;
    game::UIcontrols::LevelNumber = 2;
    game::UIcontrols::Engineselected = 1;
    game::AllstationsContainer::MainstationNumber = 1;
    game::AllstationsContainer::DestinationStationNumber = 2;
    game::AllstationsContainer::TargetSubStationName = "";
  }
  // The throttle value is static and would otherwise carry over into the next test.
  void TearDown() override { Controlsdrag::Dragvalue = 0; }

  // Backs on, couples, boards and leaves at full throttle; returns at the junction trigger.
  void CoupleAndDriveToTheJunction(fixtures::LevelDriver& d) {
    Engine* e = d.engine();
    ASSERT_TRUE(e);
    ASSERT_TRUE(Engine::Isreverse);
    ASSERT_LT(e->Speed, 0.0f);
    // Remembered before the locomotive moves, to show later that the coupling did not shove the
    // coach.
    Vector3 coach = e->_Enginebodies[1]->transform()->position();
    d.SetThrottle(1, 0.5f);
    EXPECT_NEAR(Controlsdrag::Dragvalue, 0.5f, 1e-3f);
    ASSERT_TRUE(d.FramesUntil([&] { return e->isEngineattached; }, 3000));
    // Coupled where it stands, frozen, throttle zeroed, set forward.
    EXPECT_TRUE(Vector3::Approximately(e->_Enginebodies[1]->transform()->position(), coach));
    // Reversing runs towards smaller z, so a coupled locomotive stands behind its starting point.
    EXPECT_LT(d.loco()->transform()->position().z, TestLevelLayout::kTrainZ);
    EXPECT_TRUE(e->IsEngingIdle);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_FALSE(d.knob("Verticalbutton")->activeInHierarchy());

    // The 5 s boarding pause holds the train.
    Vector3 held = d.loco()->transform()->position();
    // 240 frames end just inside the boarding pause and the 15 after them run past it. The
    // position is compared exactly because a frozen train must not drift at all.
    d.Frames(240);
    EXPECT_EQ(d.loco()->transform()->position(), held);
    EXPECT_FALSE(e->hasSavepoint());
    d.Frames(15);
    EXPECT_FALSE(e->IsEngingIdle);
    // The save point appears only when boarding is over; it holds local positions, with index 0
    // for the locomotive.
    ASSERT_TRUE(e->hasSavepoint());
    EXPECT_TRUE(Vector3::Approximately(e->Savepointpos[0], d.loco()->transform()->localPosition()));
    EXPECT_TRUE(d.knob("Verticalbutton")->activeInHierarchy());

    // Full throttle forward.
    d.SetThrottle(2, 2.0f);
    EXPECT_NEAR(Controlsdrag::Dragvalue, 2.0f, 1e-4f);
    d.Frames(50);
    EXPECT_GT(d.loco()->velocity().z, 1.0f);
    EXPECT_GT(e->_Enginebodies.back()->velocity().z, 1.0f);  // the coaches come along
    // CheckTriggerObj is set while a junction waits for a choice, so this returns at the moment a
    // push on the track slider counts.
    ASSERT_TRUE(d.FramesUntil([&] { return static_cast<bool>(e->CheckTriggerObj); }, 3000));
  }

  Runtime rt;
};

TEST_F(LevelScenario, RightPushInsideTheJunctionTakesTheBranch) {
  fixtures::LevelDriver d(rt);
  CoupleAndDriveToTheJunction(d);
  auto* junction = GameObject::Find("JunctionTrigger")->GetComponent<game::CheckJunction>();
  EXPECT_FALSE(junction->isSwitched());
  // Push leaves the finger on the knob, so the switch is seen to happen during the push and not on
  // Lift.
  d.Push(3, "Horizontaltrack", {1.5f, 0, 0}, 5);
  EXPECT_TRUE(junction->isSwitched());
  d.Lift(3);
  ASSERT_TRUE(d.FramesUntil([&] { return d.loco()->transform()->position().z > 400; }, 3000));
  // The main line runs at x = 0, so an x above 40 once z has passed 400 can only be the branch.
  EXPECT_GT(d.loco()->transform()->position().x, 40.0f);
  EXPECT_TRUE(d.loco()->onRail());
}

TEST_F(LevelScenario, WrongWayPushLeavesTheTrainOnTheMainLine) {
  fixtures::LevelDriver d(rt);
  CoupleAndDriveToTheJunction(d);
  auto* junction = GameObject::Find("JunctionTrigger")->GetComponent<game::CheckJunction>();
  d.Push(3, "Horizontaltrack", {-1.5f, 0, 0}, 5);
  EXPECT_FALSE(junction->isSwitched());
  // The wrong push uses up the visit: the trigger is cleared, which is why the right push below
  // finds nothing to switch.
  EXPECT_FALSE(d.engine()->CheckTriggerObj);
  d.Lift(3);
  // A later right push within the same visit is not taken.
  d.Push(4, "Horizontaltrack", {1.5f, 0, 0}, 5);
  d.Lift(4);
  EXPECT_FALSE(junction->isSwitched());
  ASSERT_TRUE(d.FramesUntil([&] { return d.loco()->transform()->position().z > 400; }, 3000));
  EXPECT_NEAR(d.loco()->transform()->position().x, 0.0f, 0.01f);
}

// The default route, from HARYANA over the branch to GUJARAT, can be driven to its end: nothing stands
// on the track before the stop, and stopping in its zone completes the level.
TEST_F(LevelScenario, TheDefaultRouteIsDrivenToItsStopOnTheBranch) {
  fixtures::LevelDriver d(rt);
  CoupleAndDriveToTheJunction(d);
  d.Push(3, "Horizontaltrack", {1.5f, 0, 0}, 5);
  d.Lift(3);
  auto* ui = game::UIcontrols::Obj.get();
  ASSERT_TRUE(ui);
  const Vector3 stop = GameObject::Find("Finish_GUJARAT")->transform()->position();
  auto distance = [&] { return Vector3::Distance(d.loco()->transform()->position(), stop); };
  // Throttle is cut 150 units out because the train needs room to roll to a stop.
  ASSERT_TRUE(d.FramesUntil([&] { return distance() < 150; }, 3000));
  d.SetThrottle(2, 0.0f);
  ASSERT_TRUE(d.FramesUntil([&] { return d.loco()->velocity().Magnitude() < 0.1f; }, 1000));
  // A stop within 15 units is already close enough to be served. Otherwise a quarter of full
  // throttle brings it to 8 units, which leaves some room for rolling on.
  if (distance() > 15) {  // short of the zone: creep on
    d.SetThrottle(2, 0.5f);
    ASSERT_TRUE(d.FramesUntil([&] { return distance() < 8; }, 3000));
    d.SetThrottle(2, 0.0f);
  }
  EXPECT_TRUE(d.FramesUntil([&] { return ui->Levelcomplete && ui->Levelcomplete->activeInHierarchy(); }, 1500))
      << "stopped " << distance() << " from the stop";
  // The resume page comes up after a crash, so its absence shows the run was free of collisions.
  EXPECT_FALSE(ui->Resumepage && ui->Resumepage->activeInHierarchy());
}

// The map camera frames the whole track, drawn on the map's own layer.
TEST_F(LevelScenario, TheMapShowsTheTrack) {
  fixtures::LevelDriver d(rt);
  auto* ui = game::UIcontrols::Obj.get();
  ASSERT_TRUE(ui && ui->Mapcamera);
  Camera* map = ui->Mapcamera.get();
  for (const char* name : {"Finish_PUNJAB", "Finish_GUJARAT", "StationMiddle_NAGPUR", "JunctionTrigger"}) {
    GameObject* g = GameObject::Find(name);
    ASSERT_TRUE(g) << name;
    // Viewport coordinates run from 0 to 1 across the picture, so a point strictly between them on
    // both axes is in frame.
    const Vector3 v = map->WorldToViewportPoint(g->transform()->position());
    EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << name << " at " << v.x << ", " << v.y;
  }
  GameObject* band = GameObject::Find("MapTrack_Branch");
  ASSERT_TRUE(band);
  // A camera draws layer n only if bit n of its mask is set; a band on layer 3, say, is tested
  // with 8. The main camera must lack that bit, or the map's bands would show in the play view.
  EXPECT_TRUE(map->cullingMask() & (1 << band->layer()));
  EXPECT_FALSE(ui->Maincameracomponent->cullingMask() & (1 << band->layer()));
}

}  // namespace

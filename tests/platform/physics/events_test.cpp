/*
 * Drives small scenes step by step and checks which trigger and collision callbacks arrive, on
 * which object, how often and in what order. Recorders attached to the objects write callbacks
 * down as strings, and the tests compare those logs after moving, hiding, disabling or re-layering
 * something. Exact counts depend on one Step being one physics step, so the positions given before
 * a Step decide what that step reports. Where a test has several phases it empties the log in
 * between, so that an entry can be pinned to the change that caused it. Most scenes use kinematic
 * bodies, which go exactly where they are put.
 */
#include "physics_test_util.h"

namespace physics_test {
namespace {

class EventsTest : public PhysicsTest {};

TEST_F(EventsTest, LayerMatrixDecidesWhichLayersCollide) {
  // Set as (0, 8) but also read as (8, 0): the matrix is symmetric. The first two landing cases
  // check the same thing in the simulation by swapping the layers of body and ground.
  Physics::IgnoreLayerCollision(0, 8, true);
  Physics::IgnoreLayerCollision(8, 8, false);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
  struct Case {
    int body_layer, ground_layer;
    bool lands;
  } cases[] = {{8, 0, false}, {0, 8, false}, {8, 8, true}, {0, 0, true}};
  float x = 0;
  for (const Case& c : cases) {
    // Bodies from earlier cases stay in the world, so each case gets its own spot: the grounds are
    // 10 wide and 20 apart, which leaves a gap of 10. The ground's top is at y = 0, so a landed
    // box of size 1 has its centre at 0.5, while one that ignores the ground keeps falling for 60
    // * 0.02 = 1.2 s.
    x += 20;
    fixtures::MakeBox("Ground", {x, -0.5f, 0}, {10, 1, 10}, c.ground_layer);
    Rigidbody* rb = fixtures::MakeBody("Body", {x, 1.0f, 0}, {1, 1, 1}, c.body_layer);
    auto* rec = rb->gameObject()->AddComponent<Recorder>();
    Step(60);
    if (c.lands) {
      EXPECT_NEAR(rb->position().y, 0.5f, 0.05f) << c.body_layer << "/" << c.ground_layer;
      EXPECT_EQ(rec->Count("CollisionEnter Ground"), 1);
    } else {
      EXPECT_LT(rb->position().y, -1.0f) << c.body_layer << "/" << c.ground_layer;
      EXPECT_TRUE(rec->log.empty());
    }
  }
}

TEST_F(EventsTest, TriggerReportsEnterStayExitToTheBodysObjectToo) {
  fixtures::MakeBox("Station", {0, 0, 0}, {4, 4, 4}, 0, true);
  // The body's collider sits on a child; events go to the child's and the body's components.
  Rigidbody* rb = fixtures::MakeBody("Loco", {-10, 0, 0}, {1, 1, 1}, 0, true);
  GameObject* child = fixtures::MakeBox("Sensor", {-10, 0, 0}, {1, 1, 1});
  child->transform()->SetParent(rb->transform());
  auto* on_body = rb->gameObject()->AddComponent<Recorder>();
  auto* on_child = child->AddComponent<Recorder>();
  for (int i = 0; i < 20; ++i) {
    // Whole-number positions stay clear of the touching distance of 2.5, so rounding cannot shift
    // a count. The enter falls at x = -2, the four stays at -1 to 2 and the exit at 3.
    rb->transform()->SetPosition({-10.0f + float(i), 0, 0});
    Step();
  }
  // x from -10 to 9: overlapping while |x| < 2.5, i.e. x = -2 .. 2.
  EXPECT_EQ(on_body->Count("TriggerEnter Station"), 2);  // one per collider of the body
  EXPECT_EQ(on_child->Count("TriggerEnter Station"), 1);
  EXPECT_EQ(on_child->Count("TriggerStay Station"), 4);
  EXPECT_EQ(on_child->Count("TriggerExit Station"), 1);
  EXPECT_EQ(on_child->log.front(), "TriggerEnter Station");
  EXPECT_EQ(on_child->log.back(), "TriggerExit Station");
}

TEST_F(EventsTest, ReShownTriggerReportsEnterAgainAndHiddenOneReportsNothing) {
  GameObject* trigger = fixtures::MakeBox("Savepoint", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* on_trigger = trigger->AddComponent<Recorder>();
  Rigidbody* rb = fixtures::MakeBody("Loco", {0, 0, 0}, {1, 1, 1}, 0, true);
  auto* rec = rb->gameObject()->AddComponent<Recorder>();
  // The body starts inside the trigger, so the first step reports the enter and the second the
  // stay.
  Step(2);
  EXPECT_EQ(rec->Take(), (std::vector<std::string>{"TriggerEnter Savepoint", "TriggerStay Savepoint"}));
  EXPECT_EQ(on_trigger->Count("TriggerEnter Loco"), 1);
  // Hiding ends the overlap without an exit and also forgets it. That is why showing the trigger
  // again gives an enter and not a further stay, although the body never moved. Disabling just the
  // collider, further down, must behave the same way.
  trigger->SetActive(false);
  Step(3);
  EXPECT_TRUE(rec->Take().empty());
  trigger->SetActive(true);
  Step();
  EXPECT_EQ(rec->Take(), (std::vector<std::string>{"TriggerEnter Savepoint"}));
  auto* box = trigger->GetComponent<BoxCollider>();
  box->SetEnabled(false);
  Step(2);
  EXPECT_TRUE(rec->Take().empty());
  box->SetEnabled(true);
  Step();
  EXPECT_EQ(rec->Take(), (std::vector<std::string>{"TriggerEnter Savepoint"}));
}

TEST_F(EventsTest, TriggersMeetEachOtherOnlyWhenOneSideHasABody) {
  GameObject* attach = fixtures::MakeBox("AttachEngine", {0, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* other = fixtures::MakeBox("LooseTrigger", {0.5f, 0, 0}, {2, 2, 2}, 0, true);
  auto* on_attach = attach->AddComponent<Recorder>();
  // The coupling link: a kinematic body whose collider is a trigger.
  Rigidbody* link = fixtures::MakeBody("Link", {-5, 0, 0}, {1, 1, 1}, 0, true);
  link->gameObject()->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* on_link = link->gameObject()->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(on_attach->log.empty());  // two body-less triggers never meet
  // The link now overlaps both triggers. The attach trigger's log must hold the link alone, so its
  // standing overlap with the other body-less trigger still goes unreported.
  link->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(on_link->Count("TriggerEnter AttachEngine"), 1);
  EXPECT_EQ(on_link->Count("TriggerEnter LooseTrigger"), 1);
  EXPECT_EQ(on_attach->log, (std::vector<std::string>{"TriggerEnter Link"}));
  (void)other;
}

TEST_F(EventsTest, CollisionReportsEnterStayExitWithRelativeVelocity) {
  GameObject* ground = fixtures::MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* on_ground = ground->AddComponent<Recorder>();
  Rigidbody* rb = fixtures::MakeBody("Crate", {0, 2.5f, 0}, {1, 1, 1});
  // Its underside is at 2.0 - 0.1 = 1.9, while the crate's is at 2.5 - 0.5 = 2.0, so this box
  // sticks out 0.1 below the crate and lands first.
  GameObject* child = fixtures::MakeBox("CrateBottom", {0, 2.0f, 0}, {0.5f, 0.2f, 0.5f});
  child->transform()->SetParent(rb->transform());
  auto* rec = rb->gameObject()->AddComponent<Recorder>();
  float speed_before = 0;
  for (int i = 0; i < 100 && rec->log.empty(); ++i) {
    // Taken before the step, because the step that reports the impact may already have changed the
    // velocity. After the loop it holds the speed just before the hit.
    speed_before = rb->velocity().Magnitude();
    Step();
  }
  ASSERT_FALSE(rec->log.empty());
  EXPECT_EQ(rec->log.front(), "CollisionEnter Ground");
  // Other minus this: the ground is still, so it is the crate's impact velocity reversed.
  EXPECT_GT(rec->last.relativeVelocity.y, 0.5f * speed_before);
  EXPECT_EQ(rec->last.collider->gameObject(), ground);
  // The ground hears of the crate's body object.
  EXPECT_EQ(on_ground->log.front(), "CollisionEnter Crate");
  rec->log.clear();
  // One stay per step is expected. A second collider of the compound touching the ground would
  // raise the count above 30.
  Step(30);
  // The body is a compound of two boxes; only the protruding bottom rests on the ground.
  EXPECT_EQ(rec->Count("CollisionStay Ground"), 30);
  EXPECT_EQ(rec->last.collider->gameObject(), ground);
  // Lifted clear of the ground, the crate needs far longer than the six steps that follow to fall
  // back, so no new enter can mix with the exit.
  rb->transform()->SetPosition({0, 10, 0});
  Step();
  EXPECT_GE(rec->Count("CollisionExit Ground"), 1);
  rec->log.clear();
  Step(5);
  // gtest evaluates the streamed message only on failure, so front() is not called on an empty
  // log.
  EXPECT_TRUE(rec->log.empty()) << rec->log.front();
}

TEST_F(EventsTest, KinematicBodyHitsRailedCarAndBothHearOfIt) {
  fixtures::MakeRail("Track", RailPath({0, 0, -50}, 0).Straight(100));
  Rigidbody* car = fixtures::MakeCar("Coach", {0, 0, 0}, 0);
  car->gameObject()->SetTag("Playerbhogies");
  auto* on_car = car->gameObject()->AddComponent<Recorder>();
  Rigidbody* ai = fixtures::MakeBody("AICar", {0, 1.8f, 20}, {2.8f, 3, 10}, 0, true);
  auto* on_ai = ai->gameObject()->AddComponent<Recorder>();
  // One step lets the car settle on the rail before the other body comes near; the assertion below
  // guards that precondition.
  Step();
  ASSERT_TRUE(car->onRail());
  // The body approaches by 0.5 per step and stops at the first event the car hears of. The bound
  // of 40 steps, 20 units in all, ends the loop if no contact is reported.
  for (int i = 0; i < 40 && on_car->log.empty(); ++i) {
    ai->transform()->SetPosition(ai->position() + Vector3{0, 0, -0.5f});
    Step();
  }
  EXPECT_EQ(on_car->Count("CollisionEnter AICar"), 1);
  EXPECT_EQ(on_ai->Count("CollisionEnter Coach"), 1);
  // The collision must name the object that carries the tag, since game code can tell what it hit
  // by that tag.
  EXPECT_EQ(on_ai->last.gameObject->tag(), "Playerbhogies");
}


}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Spawns scenery with a collider from inside its trigger callback, as the track's theme triggers do.
class Spawner : public Behaviour {
 public:
  int spawned = 0;
  void OnTriggerEnter(Collider* other) override {
    // Entering the spawned NextTrigger calls this method as well; without the name check it would
    // spawn a second set.
    if (other->gameObject()->name() != "ThemeTrigger") return;
    // Fifty colliders are added while the step's events are still being delivered. They stand at x
    // = 100 to 247, away from the body's path along z, so they add no events of their own.
    for (int i = 0; i < 50; ++i) fixtures::MakeBox("Scenery", {100.0f + float(i) * 3, 0, 0}, {1, 1, 1});
    fixtures::MakeBox("NextTrigger", {0, 0, 6}, {4, 4, 4}, 0, true);
    // The trigger hides itself during its own callback, while the body is still inside it. Its
    // overlap is dropped without an exit.
    other->gameObject()->SetActive(false);
    ++spawned;
  }
};

TEST_F(EventsTest, CollidersCreatedInsideACallbackTakePartFromTheNextStep) {
  fixtures::MakeBox("ThemeTrigger", {0, 0, 0}, {4, 4, 4}, 0, true);
  Rigidbody* rb = fixtures::MakeBody("Loco", {0, 0, -5}, {1, 1, 1}, 0, true);
  auto* spawner = rb->gameObject()->AddComponent<Spawner>();
  auto* rec = rb->gameObject()->AddComponent<Recorder>();
  for (int i = 0; i < 12; ++i) {
    // The body runs from z = -5 to 6. It enters ThemeTrigger at z = -2, which creates NextTrigger
    // around z = 6, and it reaches that one at z = 4, the first whole position beyond 6 - 2.5 =
    // 3.5.
    rb->transform()->SetPosition({0, 0, -5.0f + float(i)});
    Step();
  }
  EXPECT_EQ(spawner->spawned, 1);
  EXPECT_EQ(rec->Count("TriggerEnter NextTrigger"), 1);
  EXPECT_EQ(rec->Count("TriggerExit ThemeTrigger"), 0);  // hidden, so no exit
}

TEST_F(EventsTest, AnimatedColliderWithoutABodyHitsTheRailedTrain) {
  fixtures::MakeRail("Track", RailPath({0, 0, -50}, 0).Straight(100));
  Rigidbody* coach = fixtures::MakeCar("Coach", {0, 0, 0}, 0);
  GameObject* ai_root = GameObject::Create("AITrain");
  GameObject* hit_check = fixtures::MakeBox("HitCheck", {0, 1.8f, 30}, {2, 2, 2});
  hit_check->transform()->SetParent(ai_root->transform());
  auto* on_hit = hit_check->AddComponent<Recorder>();
  auto* on_coach = coach->gameObject()->AddComponent<Recorder>();
  // The box starts at z = 30 and comes 0.5 nearer per step through its parent's transform, without
  // a body of its own. The loop stops at the first hit, so each side should have heard exactly one
  // enter.
  for (int i = 0; i < 60 && on_hit->log.empty(); ++i) {
    ai_root->transform()->SetPosition({0, 0, -0.5f * float(i)});  // the animation moves the root
    Step();
  }
  EXPECT_EQ(on_hit->Count("CollisionEnter Coach"), 1);
  EXPECT_EQ(on_coach->Count("CollisionEnter HitCheck"), 1);
  // Disabled in its own callback (as the hit check does): nothing more, not even an exit.
  hit_check->GetComponent<BoxCollider>()->SetEnabled(false);
  on_hit->log.clear();
  on_coach->log.clear();
  Step(3);
  EXPECT_TRUE(on_hit->log.empty());
  EXPECT_TRUE(on_coach->log.empty());
}

TEST_F(EventsTest, MovingABoxCentreMovesWhereItTouches) {
  // The flat-car buffer: a box centre slid along z each frame.
  Rigidbody* car = fixtures::MakeBody("FlatCar", {0, 0, 0}, {1, 1, 1}, 0, true);
  auto* box = car->gameObject()->GetComponent<BoxCollider>();
  GameObject* base = fixtures::MakeBox("Buffer_Base", {0, 0, 3}, {1, 1, 1}, 0, true);
  auto* rec = base->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(rec->log.empty());
  // The car's box now spans z = 1.7 to 2.7 and reaches 0.2 into the base, which begins at 2.5. The
  // body's transform stays put, so the new centre alone has to bring about the enter, and later
  // the exit.
  box->SetCenter({0, 0, 2.2f});
  Step();
  EXPECT_EQ(rec->Take(), (std::vector<std::string>{"TriggerEnter FlatCar"}));
  box->SetCenter({0, 0, 0});
  Step();
  EXPECT_EQ(rec->Take(), (std::vector<std::string>{"TriggerExit FlatCar"}));
}

// Bodies that stand still are let rest; whatever then moves them, or moves into them, is still met
// (a box moved onto a resting railed car: AnimatedColliderWithoutABodyHitsTheRailedTrain).
TEST_F(EventsTest, ResumingFromRestMissesNoContact) {
  struct Case {
    const char* what;
    bool move_body;  // the resting body is moved; otherwise the trigger moves over it
  } cases[] = {{"a resting body moved into a trigger", true}, {"a trigger moved over a resting body", false}};
  float x = 0;
  for (const Case& c : cases) {
    x += 50;
    SCOPED_TRACE(c.what);
    Rigidbody* rest = fixtures::MakeBody("Resting", {x, 0, 0}, {1, 1, 1}, 0, true);
    GameObject* other = fixtures::MakeBox("Other", {x + 10, 0, 0}, {2, 2, 2}, 0, true);
    auto* rec = rest->gameObject()->AddComponent<Recorder>();
    // Two seconds without motion give the body time to come to rest. The trigger is 10 away, so
    // the log must still be empty.
    Step(100);
    EXPECT_TRUE(rec->log.empty());
    if (c.move_body) {
      rest->transform()->SetPosition({x + 10, 0, 0});
    } else {
      other->transform()->SetPosition({x, 0, 0});
    }
    Step(2);
    EXPECT_EQ(rec->Count("TriggerEnter Other"), 1);
    RaycastHit hit;
    // The two boxes now share this place. The ray may hit either of them; the check is that
    // queries, too, find something at the new position.
    float at = c.move_body ? x + 10 : x;
    EXPECT_TRUE(Physics::Raycast(Ray{{at, 10, 0}, {0, -1, 0}}, &hit));
  }
}


// The cab's controls ride along with the train while the cab is hidden; shown again, they touch (and
// are hit) where they are then, not where they were hidden.
TEST_F(EventsTest, CollidersMovedWhileHiddenTouchWhereTheyAreOnceShown) {
  struct Case {
    const char* what;
    bool deactivate;  // the object is made inactive; otherwise the collider is disabled
  } cases[] = {{"on an inactive object", true}, {"disabled", false}};
  float z = 0;
  for (const Case& c : cases) {
    z += 100;
    SCOPED_TRACE(c.what);
    Rigidbody* here = fixtures::MakeBody("Here", {0, 0, z}, {2, 2, 2}, 0, true);
    Rigidbody* there = fixtures::MakeBody("There", {30, 0, z}, {2, 2, 2}, 0, true);
    GameObject* cab = GameObject::Create("Cab");
    cab->transform()->SetPosition({0, 0, z});
    GameObject* lever = fixtures::MakeBox("Lever", {0, 0, z}, {1, 1, 1}, LayerMask::kControls3d, true);
    lever->transform()->SetParent(cab->transform());
    auto* at_here = here->gameObject()->AddComponent<Recorder>();
    auto* at_there = there->gameObject()->AddComponent<Recorder>();
    // Deactivating the cab hides the lever through its parent, while the other case leaves the
    // object active and switches off just the collider. Both must lead to the same events.
    auto show = [&](bool on) {
      if (c.deactivate) {
        cab->SetActive(on);
      } else {
        lever->GetComponent<BoxCollider>()->SetEnabled(on);
      }
    };
    Step(2);
    EXPECT_EQ(at_here->Count("TriggerEnter Lever"), 1);
    show(false);
    for (int i = 1; i <= 30; ++i) {
      // In the last two steps, at x = 29 and 30, the lever would already overlap There if it were
      // shown, so the empty log afterwards proves that hidden colliders report nothing.
      cab->transform()->SetPosition({float(i), 0, z});
      Step();
    }
    EXPECT_TRUE(at_there->log.empty());
    at_here->log.clear();
    show(true);
    RaycastHit hit;
    // Cast before any further step, so the query itself has to see the lever at its new place. The
    // mask keeps the body standing around the lever from being hit instead.
    ASSERT_TRUE(Physics::Raycast(Ray{{30, 10, z}, {0, -1, 0}}, &hit, 20, LayerMask::GetMask("Controls3d")));
    EXPECT_EQ(hit.transform, lever->transform());
    Step(2);
    EXPECT_EQ(at_there->Count("TriggerEnter Lever"), 1);
    // Neither a late exit nor a fresh enter may come from the place where the lever was hidden.
    EXPECT_TRUE(at_here->log.empty());
  }
}

}  // namespace
}  // namespace physics_test

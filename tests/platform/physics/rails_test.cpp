/*
 * Runs cars along rail pieces and checks how they are routed at junctions, coupled, frozen,
 * teleported, derailed and stopped by each other. Scenes are built from rail paths and cars, then
 * given a speed and stepped for a time that puts them at a known distance along the track; the
 * assertions compare position, velocity and onRail() with that distance. Tests that loop over
 * cases in separate worlds create a local Runtime and tick it directly, because Step() drives the
 * fixture's own. Others share one world and space their cases apart.
 */
#include <cmath>

#include "physics_test_util.h"

namespace physics_test {
namespace {

class RailsTest : public PhysicsTest {
 protected:
  static float Sideways(const Rigidbody* rb) {
    // Turns the velocity into the car's own frame; x is the part across the car, which appears
    // when the car's axis and its direction of travel differ.
    return rb->transform()->InverseTransformDirection(rb->velocity()).x;
  }
};

// A trunk ending at a junction at z = 100: a straight piece and a diverging one start there.
struct Junction {
  RailTrack* straight;
  RailTrack* diverge;
};
// The diverging piece bends through 30 degrees at radius 150, so at the end of its arc it is 150 *
// (1 - cos 30) = 20.1 to the side and 75 further on. Callers pick the route afterwards by enabling
// one of the two pieces, or neither.
Junction MakeJunction() {
  fixtures::MakeRail("Trunk", RailPath({0, 0, 0}, 0).Straight(100));
  Junction j;
  j.straight = fixtures::MakeRail("Straight", RailPath({0, 0, 100}, 0).Straight(150));
  j.diverge = fixtures::MakeRail("Diverge", RailPath({0, 0, 100}, 0).Arc(150, 30).Straight(100));
  return j;
}

TEST_F(RailsTest, JunctionRoutesTheTrainByItsEnabledCollider) {
  for (bool diverge : {false, true}) {
    // A new runtime per case, made before the track, keeps the other route's pieces and cars out
    // of this world.
    Runtime local;
    Junction j = MakeJunction();
    j.straight->SetEnabled(!diverge);
    j.diverge->SetEnabled(diverge);
    auto train = fixtures::MakeTrain("Car", 2, {0, 0, 60}, 0);
    for (auto* rb : train) rb->SetVelocity({0, 0, 15});
    // Ten seconds at 15 cover 150 units. The car that starts at z = 60 thus ends 110 past the
    // points, beyond the diverging arc of about 78.5 and therefore more than 20 to the side.
    for (int i = 0; i < 500; ++i) local.Tick(0.02f);
    for (auto* rb : train) {
      EXPECT_TRUE(rb->onRail());
      if (diverge) {
        EXPECT_GT(rb->position().x, 20.0f) << rb->gameObject()->name();
      } else {
        EXPECT_NEAR(rb->position().x, 0.0f, 1e-3f) << rb->gameObject()->name();
        EXPECT_GT(rb->position().z, 150.0f);
      }
    }
  }
}

TEST_F(RailsTest, CarsBehindFollowTheLeadingCarWhenTheJunctionIsSwitchedUnderTheTrain) {
  Junction j = MakeJunction();
  j.straight->SetEnabled(false);
  auto train = fixtures::MakeTrain("Car", 3, {0, 0, 85}, 0);
  for (auto* rb : train) rb->SetVelocity({0, 0, 10});
  // Taken before the first step, as the reference for the distance between neighbours throughout
  // the run.
  float rest = Vector3::Distance(train[0]->position(), train[1]->position());
  Step(150);  // the first car is past the points, the last is not
  ASSERT_GT(train[0]->position().x, 0.3f);
  ASSERT_LT(train[2]->position().z, 96.0f);
  // Switched while the train stands across the points: the leading car is about 15 into the arc,
  // the last still on the trunk. The last car must take the route of the car ahead and not the
  // piece that is enabled when it arrives.
  j.straight->SetEnabled(true);
  j.diverge->SetEnabled(false);
  for (int i = 0; i < 300; ++i) {
    Step();
    for (int k = 0; k + 1 < 3; ++k) {
      float d = Vector3::Distance(train[k]->position(), train[k + 1]->position());
      // Checked after each step, so a car that takes the wrong route fails at the step where the
      // gap changes and not just at the end.
      ASSERT_NEAR(d, rest, rest * 0.01f) << "step " << i;
    }
  }
  for (auto* rb : train) {
    EXPECT_TRUE(rb->onRail());
    EXPECT_GT(rb->position().x, 3.0f) << rb->gameObject()->name();  // the straight keeps x = 0
  }
}

// Follows an anchor on the locomotive while uncoupled; couples on entering "AttachEngine".
class Link : public Behaviour {
 public:
  Transform* anchor = nullptr;
  Rigidbody* loco = nullptr;
  Rigidbody* coach = nullptr;
  int couplings = 0;
  void FixedUpdate() override {
    // While kinematic the link is carried by this line. Once coupled it is left to the joints, and
    // setting its position as well would work against them.
    if (gameObject()->GetComponent<Rigidbody>()->isKinematic()) transform()->SetPosition(anchor->position());
  }
  void OnTriggerEnter(Collider* other) override {
    if (other->gameObject()->name() != "AttachEngine") return;
    // Expects both hinges to be on the object already; the test adds them before it adds this
    // component.
    auto joints = gameObject()->GetComponents<HingeJoint>();
    joints[0]->SetConnectedBody(loco);
    joints[1]->SetConnectedBody(coach);
    // Hides the trigger so that it cannot cause a second coupling.
    other->gameObject()->SetActive(false);
    // Comes after both joints are connected, so the link is held from the moment it becomes a
    // free-moving body.
    gameObject()->GetComponent<Rigidbody>()->SetIsKinematic(false);
    ++couplings;
  }
};

TEST_F(RailsTest, CouplingAtRunTimeMovesNoBodyAndKeepsTheDistanceUnderTractionAndBraking) {
  fixtures::MakeRail("Track", RailPath({0, 0, -100}, 0).Straight(2000));
  Rigidbody* loco = fixtures::MakeCar("Loco", {0, 0, 0}, 0);
  Rigidbody* coach = fixtures::MakeCar("Coach", {0, 0, 20}, 0);
  GameObject* attach = fixtures::MakeBox("AttachEngine", {0, 1, 14.5f}, {1, 1, 1}, 0, true);
  attach->transform()->SetParent(coach->transform());
  GameObject* anchor = GameObject::Create("Jointpos");
  anchor->transform()->SetParent(loco->transform(), false);
  anchor->transform()->SetLocalPosition({0, 1, 5.5f});
  // The link's front is at 5.5 + 0.5 = 6 and the trigger's near side at 14.5 - 0.5 = 14. At speed
  // 2 the gap of 8 closes in 4 s, or about 200 steps, so the coupling is done before traction
  // starts at step 300.
  Rigidbody* link = fixtures::MakeBody("Link", anchor->transform()->position(), {0.5f, 0.5f, 1}, 0, true);
  link->gameObject()->GetComponent<BoxCollider>()->SetIsTrigger(true);
  link->gameObject()->AddComponent<HingeJoint>();
  link->gameObject()->AddComponent<HingeJoint>();
  auto* coupler = link->gameObject()->AddComponent<Link>();
  coupler->anchor = anchor->transform();
  coupler->loco = loco;
  coupler->coach = coach;
  loco->SetVelocity({0, 0, 2});
  std::vector<Rigidbody*> all{loco, coach, link};
  std::vector<Vector3> last;
  for (auto* rb : all) last.push_back(rb->position());
  float rest = -1;
  for (int i = 0; i < 900; ++i) {
    // Measured once, at the start of the step after the coupling; -1 marks that it is not yet
    // known. The distance is whatever the cars had when they met, and the joints must keep that
    // one.
    if (coupler->couplings && rest < 0) rest = Vector3::Distance(loco->position(), coach->position());
    if (i >= 300 && i < 600)
      loco->AddForce(loco->transform()->forward() * (loco->mass() * 3.0f));  // traction
    if (i == 600) loco->SetDrag(70);                                         // braking
    Step();
    for (size_t k = 0; k < all.size(); ++k) {
      // Nothing moves farther in a step than the train's speed allows: no jump at coupling.
      float moved = Vector3::Distance(all[k]->position(), last[k]);
      // At speed 2 the limit is 2 * 0.02 + 0.05 = 0.09 per step. A link or coach pulled into place
      // by the joints would exceed it.
      ASSERT_LE(moved, loco->velocity().Magnitude() * 0.02f + 0.05f)
          << all[k]->gameObject()->name() << " step " << i;
      last[k] = all[k]->position();
    }
    if (rest > 0) {
      ASSERT_NEAR(Vector3::Distance(loco->position(), coach->position()), rest, rest * 0.01f) << "step " << i;
    }
  }
  EXPECT_EQ(coupler->couplings, 1);
  EXPECT_GT(coach->position().z, 50.0f);           // pulled along
  EXPECT_LT(loco->velocity().Magnitude(), 0.01f);  // braked to a stop
  EXPECT_NEAR(Vector3::Distance(link->position(), anchor->transform()->position()), 0.0f, 0.05f);
}

TEST_F(RailsTest, BodyRunsOffAnOpenEndAsAFreeBody) {
  struct Case {
    const char* name;
    bool dead_end;  // else a junction whose pieces are both disabled
  } cases[] = {{"open end", true}, {"all routes disabled", false}};
  for (const Case& c : cases) {
    Runtime local;
    if (c.dead_end) {
      fixtures::MakeRail("Track", RailPath({0, 0, 0}, 0).Straight(100));
    } else {
      Junction j = MakeJunction();
      j.straight->SetEnabled(false);
      j.diverge->SetEnabled(false);
    }
    Rigidbody* car = fixtures::MakeCar("Car", {0, 0, 60}, 0);
    car->SetVelocity({0, 0, 10});
    // Three seconds at speed 10 bring the car from z = 60 to 90, still on the track that ends at
    // 100. The 250 steps after that take it well past the end.
    for (int i = 0; i < 150; ++i) local.Tick(0.02f);
    ASSERT_TRUE(car->onRail()) << c.name;
    for (int i = 0; i < 250; ++i) local.Tick(0.02f);
    EXPECT_FALSE(car->onRail()) << c.name;
    EXPECT_GT(car->position().z, 110.0f) << c.name;
    EXPECT_LT(car->position().y, -1.0f) << c.name;  // nothing below: it falls
    // Leaving the rail must not cost forward speed: the car falls but keeps its velocity along z.
    EXPECT_NEAR(car->velocity().z, 10.0f, 0.01f) << c.name;
  }
}

// Two rail ends meet: a car runs on only where the bend between them is gentle enough for a train.
TEST_F(RailsTest, RailEndsJoinOnlyAtAGentleBend) {
  struct Case {
    float bend;  // degrees between the two pieces
    bool joins;
  } cases[] = {{0, true}, {50, true}, {70, false}, {90, false}};
  for (const Case& c : cases) {
    Runtime local;
    fixtures::MakeRail("Track", RailPath({0, 0, 0}, 0).Straight(100));
    fixtures::MakeRail("Bent", RailPath({0, 0, 100}, c.bend).Straight(100));
    Rigidbody* car = fixtures::MakeCar("Car", {0, 0, 60}, 0);
    car->SetVelocity({0, 0, 10});
    // Eight seconds at speed 10 cover 80 units, twice the 40 to the joint, so a car that could not
    // run on has left the rail by now.
    for (int i = 0; i < 400; ++i) local.Tick(0.02f);
    EXPECT_EQ(car->onRail(), c.joins) << c.bend << " degrees";
  }
}

TEST_F(RailsTest, SidewaysVelocityGrowsWithSpeedAndCurvatureAndIsZeroOnStraightTrack) {
  struct Case {
    float radius;  // 0: straight
    float speed;
    bool squeals;  // sideways part above 0.75
  } cases[] = {{60, 20, true}, {60, 2, false}, {400, 20, false}, {0, 40, false}, {120, 30, true}};
  for (const Case& c : cases) {
    Runtime local;
    RailPath path({0, 0, 0}, 0);
    path.Straight(50);
    if (c.radius > 0) {
      path.Arc(c.radius, 90);
    } else {
      path.Straight(400);
    }
    path.Straight(50);
    fixtures::MakeRail("Track", path);
    Rigidbody* car = fixtures::MakeCar("Loco", {0, 0, 20}, 0);
    car->SetVelocity({0, 0, c.speed});
    // The way to the middle of the curve: 30 to its start, then half of a 90 degree arc, which is
    // 0.785 times the radius. For radius 60 at speed 20 that is 77.1 units, or 192 steps.
    float into = 30.0f + (c.radius > 0 ? c.radius * 0.785f : 100.0f);
    int steps = int(into / c.speed / 0.02f);
    for (int i = 0; i < steps; ++i) local.Tick(0.02f);
    ASSERT_TRUE(car->onRail());
    float x = std::fabs(Sideways(car));
    if (c.radius == 0) {
      EXPECT_LT(x, 1e-3f);
    } else {
      EXPECT_EQ(x > 0.75f, c.squeals) << "radius " << c.radius << " speed " << c.speed << " sideways " << x;
      // The sideways part grows as speed * 3.5 / radius. Radius 60 at speed 20 gives 1.17, above
      // the 0.75 limit; radius 400 at the same speed gives 0.175, and radius 120 at speed 30 gives
      // 0.875.
      EXPECT_NEAR(x, c.speed * 3.5f / c.radius, 0.05f * c.speed * 3.5f / c.radius + 0.01f);
    }
    EXPECT_NEAR(car->velocity().Magnitude(), c.speed, 1e-3f);
  }
}

TEST_F(RailsTest, FrozenCarStaysOnTheRailAndDrivesOnWhenReleased) {
  fixtures::MakeRail("Track", RailPath({0, 0, 0}, 0).Straight(30).Arc(100, 45).Straight(100));
  Rigidbody* car = fixtures::MakeCar("Loco", {0, 0, 20}, 0);
  car->SetVelocity({0, 0, 10});
  Step(50);
  car->SetIsKinematic(true);
  Vector3 held = car->position();
  Quaternion held_rot = car->rotation();
  // A push on a held car must neither move it now nor be left over when it is released.
  car->AddForce(car->transform()->forward() * 1000.0f);
  Step(20);
  EXPECT_EQ(car->position(), held);
  EXPECT_FALSE(car->onRail());
  car->SetIsKinematic(false);
  Step();
  EXPECT_TRUE(car->onRail());
  // At its old speed of 10 the car would have moved 0.2 in this step, so the small limit shows
  // that the speed was dropped.
  EXPECT_NEAR(Vector3::Distance(car->position(), held), 0.0f, 1e-3f);  // starts from rest where it stood
  EXPECT_LT(Quaternion::Angle(car->rotation(), held_rot), 0.01f);
  for (int i = 0; i < 300; ++i) {
    car->AddForce(car->transform()->forward() * (car->mass() * 2.0f));
    Step();
  }
  // 300 steps at an acceleration of 2 give 2 * 6 s = 12. Speed kept from before the freeze would
  // show up here.
  EXPECT_NEAR(car->velocity().Magnitude(), 12.0f, 0.01f);
  EXPECT_GT(car->position().x, 1.0f);  // round the curve
}

TEST_F(RailsTest, TeleportedCarIsPutOnTheRailUnderItsWheels) {
  fixtures::MakeRail("Track", RailPath({0, 0, 0}, 0).Straight(200));
  Rigidbody* car = fixtures::MakeCar("Loco", {0, 0, 20}, 0);
  car->SetVelocity({0, 0, 5});
  Step(10);
  // A save point restore: a little off the rail and turned a bit.
  car->SetIsKinematic(true);
  car->transform()->SetPositionAndRotation({0.3f, 0.2f, 120}, Quaternion::Euler(0, 5, 0));
  // Steps once while still kinematic, so the new pose is in place before the car is released and
  // looks for a rail.
  Step();
  car->SetIsKinematic(false);
  Step();
  EXPECT_TRUE(car->onRail());
  EXPECT_NEAR(car->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(car->position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(car->position().z, 120.0f, 0.05f);
  EXPECT_NEAR(car->transform()->eulerAngles().y, 0.0f, 0.01f);
}

// A train laid out straight from a point of a curve stands beside the rail by metres at its end: each
// car is put on the rail when it first appears, but a car that has run on the rails is put back only
// close to them.
TEST_F(RailsTest, StraightLaidTrainIsPutOnACurvedRailWholeButALaterMoveFarOffLeavesACarFree) {
  const float radius = 300;
  const Vector3 centre{radius, 0, 0};
  fixtures::MakeRail("Curve", RailPath({0, 0, 0}, 0).Arc(radius, 60));
  const float a = 30 * Mathf::Deg2Rad;
  auto train = fixtures::MakeTrain("Car", 5, centre + Vector3{-std::cos(a), 0, std::sin(a)} * radius, 30);
  // Makes sure that the scene really tests something: the last car has to start more than 2 off
  // the curve before the first step puts it on the rail.
  ASSERT_GT(std::fabs(Vector3::Distance(train.back()->position(), centre) - radius), 2.0f);
  Step();
  for (auto* rb : train) {
    EXPECT_TRUE(rb->onRail()) << rb->gameObject()->name();
    EXPECT_NEAR(Vector3::Distance(rb->position(), centre), radius, 0.05f) << rb->gameObject()->name();
  }
  Rigidbody* last = train.back();
  last->SetIsKinematic(true);
  // Moves the car 3 straight outward from the centre of the curve, which is the direction that
  // takes it away from the rail fastest. The shorter offset of 0.3 by 0.2 in the teleport test is
  // still put back.
  last->transform()->SetPosition(last->position() + (last->position() - centre).Normalized() * 3.0f);
  Step();
  last->SetIsKinematic(false);
  Step();
  EXPECT_FALSE(last->onRail());
}

// The game moves or reshapes a piece under a standing car: the car keeps to the piece where it now is.
TEST_F(RailsTest, CarFollowsAPieceMovedOrReshapedUnderIt) {
  enum How { kObject, kParent, kPoints, kObjectWithABox };
  struct Case {
    const char* what;
    How how;
  } cases[] = {{"its object moved", kObject},
               {"its parent moved", kParent},
               {"its points replaced", kPoints},
               {"its object, which also has a box, moved", kObjectWithABox}};
  float x = 0;
  for (const Case& c : cases) {
    x += 100;
    SCOPED_TRACE(c.what);
    GameObject* base = GameObject::Create("Base");
    RailTrack* rail = fixtures::MakeRail("Track", RailPath({x, 0, 0}, 0).Straight(200));
    rail->transform()->SetParent(base->transform());
    // The box lies 5 below the track, clear of the car. It gives the rail's object a second
    // collider, and moving the object must still update the rail.
    if (c.how == kObjectWithABox) rail->gameObject()->AddComponent<BoxCollider>()->SetCenter({x, -5, 0});
    Rigidbody* car = fixtures::MakeCar("Car", {x, 0, 50}, 0);
    Step(5);
    ASSERT_TRUE(car->onRail());
    const Vector3 shift{0.5f, 0, 0};
    switch (c.how) {
      case kParent:
        base->transform()->SetPosition(shift);
        break;
      case kPoints:
        // Builds the points already shifted and leaves the transforms alone, so the car has to
        // notice the new path itself.
        rail->SetPath(RailPath(Vector3{x, 0, 0} + shift, 0).Straight(200));
        break;
      default:
        rail->transform()->SetPosition(shift);
        break;
    }
    Step(2);
    EXPECT_TRUE(car->onRail());
    // The car stands still, so it should have followed the sideways shift and kept its place along
    // the track.
    EXPECT_NEAR(car->position().x, x + 0.5f, 1e-3f);
    EXPECT_NEAR(car->position().z, 50.0f, 0.05f);
  }
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(RailsTest, UncoupledCarsMeetLikeBuffersInsteadOfPassingThrough) {
  fixtures::MakeRail("Track", RailPath({0, 0, -100}, 0).Straight(400));
  Rigidbody* loco = fixtures::MakeCar("Loco", {0, 0, 0}, 0);
  Rigidbody* coach = fixtures::MakeCar("Coach", {0, 0, 15}, 0);
  auto* rec = coach->gameObject()->AddComponent<Recorder>();
  loco->SetVelocity({0, 0, 6});
  Step(200);
  EXPECT_EQ(rec->Count("CollisionEnter Loco"), 1);
  EXPECT_GT(coach->position().z - loco->position().z, 9.5f);           // never through each other
  EXPECT_NEAR(loco->velocity().z + coach->velocity().z, 6.0f, 1e-3f);  // momentum kept (equal masses)
  // With equal masses the speed of 6 is shared evenly, 3 each: the cars do not bounce apart but
  // run on together, which also fits the single enter.
  EXPECT_NEAR(coach->velocity().z, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(RailsTest, DerailedCarsStayJoinedAsFreeBodies) {
  fixtures::MakeRail("Track", RailPath({0, 0, 0}, 0).Straight(100));
  // The ground's top is at -0.6 + 0.5 = -0.1, just below the rail's height, and reaches from z =
  // 50 to 250. Cars that leave the track at z = 100 are caught there instead of falling on.
  fixtures::MakeBox("Ground", {0, -0.6f, 150}, {40, 1, 200}, LayerMask::kDefault);
  auto train = fixtures::MakeTrain("Car", 2, {0, 0, 60}, 0);
  float rest = Vector3::Distance(train[0]->position(), train[1]->position());
  for (auto* rb : train) rb->SetVelocity({0, 0, 10});
  Step(400);
  for (auto* rb : train) EXPECT_FALSE(rb->onRail()) << rb->gameObject()->name();
  EXPECT_GT(train[1]->position().z, 105.0f);
  // The joint must hold without the rail too, but with a tolerance of 10 percent, against 1
  // percent in the tests on the track.
  EXPECT_NEAR(Vector3::Distance(train[0]->position(), train[1]->position()), rest, 0.1f * rest);
}

}  // namespace
}  // namespace physics_test

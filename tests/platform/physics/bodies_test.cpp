/*
 * Pins down how a Rigidbody answers to drag, forces, torque, explosions, kinematic switching,
 * transform writes and a hinge. The tests build bodies with the fixtures helpers, change one
 * property, call Step and compare the result with numbers worked out for steps of 0.02 s. Where
 * gravity would blur the result it is turned off, and such bodies start well above the ground
 * level used by the resting test.
 */
#include "physics_test_util.h"

namespace physics_test {
namespace {

class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, DragScalesVelocityByOneMinusDragTimesStepEachStep) {
  struct Case {
    float drag;
    // The factor is 1 - drag * 0.02, never below zero. Drag 10 gives 0.8 and so 8; drag 70 would
    // give -0.4 and send the body backwards at 4 without that floor.
    float expected;  // speed after one 0.02 s step from 10
  } cases[] = {{0.0f, 10.0f}, {10.0f, 8.0f}, {50.0f, 0.0f}, {70.0f, 0.0f}};
  float x = 0;
  for (const Case& c : cases) {
    Rigidbody* rb = fixtures::MakeBody("Body", {x += 10, 50, 0}, {1, 1, 1});
    rb->SetUseGravity(false);
    rb->SetDrag(c.drag);
    rb->SetVelocity({10, 0, 0});
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << "drag " << c.drag;
    // At both ends the result must be exact: untouched without drag, and a full stop from drag 50
    // upwards.
    if (c.drag == 0.0f || c.drag >= 50.0f) {
      EXPECT_EQ(rb->velocity().x, c.expected) << "drag " << c.drag;
    }
    Destroy(rb->gameObject());
  }
}

TEST_F(BodiesTest, AngularSpeedIsDampedThenCappedAtTheMaximum) {
  Rigidbody* rb = fixtures::MakeBody("Wheel", {0, 50, 0}, {1, 1, 1});
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0);
  rb->SetMaxAngularVelocity(50);
  rb->SetAngularVelocity({100, 0, 0});
  Step();
  EXPECT_NEAR(rb->angularVelocity().Magnitude(), 50.0f, 1e-3f);
  rb->SetAngularDrag(25);  // halves it per step
  Step();
  EXPECT_NEAR(rb->angularVelocity().Magnitude(), 25.0f, 1e-3f);
}

TEST_F(BodiesTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2. Impulse gives 10 / 2 = 5,
    // and VelocityChange applies the 10 directly.
    float expected;  // x speed after one step, mass 2, value 10
  } cases[] = {{ForceMode::Force, 0.1f},
               {ForceMode::Acceleration, 0.2f},
               {ForceMode::Impulse, 5.0f},
               {ForceMode::VelocityChange, 10.0f}};
  float x = 0;
  for (const Case& c : cases) {
    Rigidbody* rb = fixtures::MakeBody("Body", {x += 10, 50, 0}, {1, 1, 1});
    rb->SetUseGravity(false);
    rb->SetMass(2);
    rb->AddForce({10, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << int(c.mode);
    Step();  // forces are cleared after the step that used them
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << int(c.mode);
    Destroy(rb->gameObject());
  }
}

TEST_F(BodiesTest, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
  Rigidbody* rb = fixtures::MakeBody("Prop", {0, 50, 0}, {1, 1, 1});
  rb->SetUseGravity(false);
  rb->SetMaxAngularVelocity(50);
  rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // own x is world -z
  rb->AddRelativeTorque({5000, 0, 0});
  Step();
  Vector3 w = rb->angularVelocity();
  // Torque applied about the world axis would show up in x, so a zero here proves that the body's
  // rotation was used.
  EXPECT_NEAR(w.x, 0, 1e-3f);
  EXPECT_LT(w.z, 0);
  EXPECT_NEAR(w.Magnitude(), 50.0f, 1e-3f);  // a large torque hits the cap
}

TEST_F(BodiesTest, ExplosionForceFallsOffWithDistanceAndStopsAtTheRadius) {
  Rigidbody* near = fixtures::MakeBody("Near", {2, 50, 0}, {1, 1, 1});
  Rigidbody* far = fixtures::MakeBody("Far", {20, 50, 0}, {1, 1, 1});
  Rigidbody* centre = fixtures::MakeBody("Centre", {0, 80, 0}, {1, 1, 1});
  for (Rigidbody* rb : {near, far, centre}) {
    rb->SetUseGravity(false);
    // Each blast is level with its body, so the push runs along x. At distance 2 of radius 10 the
    // strength is 1 - 2/10 = 0.8, which gives 500 * 0.8 * 0.02 = 8; distance 20 is out of reach.
    rb->AddExplosionForce(500, {0, rb->position().y, 0}, 10);
  }
  Step();
  EXPECT_NEAR(near->velocity().x, 500 * 0.8f * 0.02f, 1e-4f);
  EXPECT_EQ(far->velocity(), Vector3{});
  EXPECT_EQ(centre->velocity(), Vector3{});  // no direction from its own centre
}

TEST_F(BodiesTest, KinematicSwitchFreezesWhereItStandsAndReleasesFromRest) {
  Rigidbody* rb = fixtures::MakeBody("Body", {0, 50, 0}, {1, 1, 1});
  Step(10);
  ASSERT_LT(rb->velocity().y, -1.0f);
  rb->SetIsKinematic(true);
  Vector3 held = rb->position();
  rb->AddForce({0, 1000, 0});
  Step(5);
  EXPECT_EQ(rb->position(), held);
  EXPECT_EQ(rb->velocity(), Vector3{});
  // Kinematic bodies follow their transform.
  rb->transform()->SetPosition({5, 20, 0});
  Step();
  EXPECT_EQ(rb->position(), (Vector3{5, 20, 0}));
  rb->SetIsKinematic(false);
  Step();
  // The speed is that of a single step of gravity, so neither the earlier fall nor the force added
  // while kinematic was stored up.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);
  EXPECT_LT(rb->position().y, 20.0f);
  EXPECT_NEAR(rb->position().x, 5.0f, 1e-5f);
}

TEST_F(BodiesTest, WritingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
  Rigidbody* rb = fixtures::MakeBody("Body", {0, 50, 0}, {1, 1, 1});
  rb->SetUseGravity(false);
  rb->SetVelocity({3, 0, 0});
  Step();
  rb->transform()->SetPosition({100, 10, 0});
  Step();
  // The new position plus one step of movement: 100 + 3 * 0.02 = 100.06.
  EXPECT_NEAR(rb->position().x, 100.06f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-6f);
}

TEST_F(BodiesTest, FreeBodyComesToRestOnStaticGround) {
  fixtures::MakeBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
  Rigidbody* rb = fixtures::MakeBody("Crate", {0, 3, 0}, {1, 1, 1});
  // The ground's top is at y 0 and the crate is 1 high, so its centre rests at 0.5. 200 steps are
  // 4 seconds, while the fall takes about 0.7.
  Step(200);
  EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
  EXPECT_LT(rb->velocity().Magnitude(), 0.05f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BodyHingedToTheWorldSwingsAboutItsAnchor) {
  Rigidbody* bob = fixtures::MakeBody("Bob", {3, 10, 0}, {0.5f, 0.5f, 0.5f});
  auto* hinge = bob->gameObject()->AddComponent<HingeJoint>();
  hinge->SetAxis({0, 0, 1});
  // The anchor is given in the bob's own space: 3 - 3 = 0 in x.
  hinge->SetAnchor({-3, 0, 0});  // the pivot at (0, 10, 0)
  hinge->SetConnectedBody(nullptr);
  float lowest = 10;
  for (int i = 0; i < 150; ++i) {
    Step();
    lowest = std::min(lowest, bob->position().y);
    // Checked at every step, so a joint that stretches for a moment and then recovers still fails.
    ASSERT_NEAR(Vector3::Distance(bob->position(), {0, 10, 0}), 3.0f, 0.05f) << "step " << i;
  }
  // The bob starts level with the pivot, and the bottom of its arc is at 10 - 3 = 7.
  EXPECT_LT(lowest, 7.5f);  // it swung down
}

}  // namespace
}  // namespace physics_test

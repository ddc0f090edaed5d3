/*
 * Tests passengers who walk along a path to a coach seat and then ride with the train, and the
 * flags that choose a character's animation. The fixture builds a train whose first coach carries
 * the paths and seats, so both move with it. Coupling the engine starts the walk for the waiting
 * group, while some tests swap the paths and call Walknow directly. The last test needs no train
 * and checks flag priority alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/TrainRig.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/CharacterAnimator.h"
#include "levelplay/passengers/Charactermove.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "platform/core/Random.h"

using namespace platform;
using fixtures::Steps;
using game::Charactermove;
using game::CharactersHandler;
using game::Controlsdrag;

namespace {

// Passenger animator: the three triggers the walk uses and the five state bools.
std::shared_ptr<AnimatorController> PassengerController() {
  // Sit can be reached only from Walk, so a seated passenger must have walked first. No transition
  // uses an "Idle" trigger, so once set it is not consumed and a test can still read it.
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", "");
  c->AddState("Walk", "");
  c->AddState("Sit", "");
  c->default_state = "Idle";
  c->AddTransition("Idle", "Walk").OnTrigger("Walk");
  c->AddTransition("Walk", "Sit").OnTrigger("Sit");
  return c;
}

struct PassengersTest : ::testing::Test {
  Runtime rt;
  fixtures::TrainRig t;
  GameObject* people = nullptr;
  CharactersHandler* handler = nullptr;

  void SetUp() override {
    // These values are static and outlive a test, so they are reset before the train and handler
    // are built.
    Controlsdrag::Dragvalue = 0;
    CharactersHandler::CheckCharacterLevel = 0;
    game::UIcontrols::Engineselected = 1;
    // A fixed seed makes the random choices repeat from run to run.
    Random::InitState(5);
    t = fixtures::MakeTrain();
    GameObject::Create("HUD")->AddComponent<game::UIcontrols>();
    people = GameObject::Create("Peopleobj");
    handler = people->AddComponent<CharactersHandler>();
    // Two boarding paths from the platform (x = 8) to the first coach's door, riding on the coach.
    Transform* coach = t.bodies[1]->transform();
    for (int p = 0; p < 2; ++p) {
      GameObject* path = GameObject::Create(p == 0 ? "PathFront" : "PathBack");
      path->transform()->SetParent(coach, false);
      // The points are added in walking order, from the outer one at x = 6 to the inner one at x =
      // 2.
      for (Vector3 local : {Vector3(6, 0, p == 0 ? 3.0f : -3.0f), Vector3(2, 0, p == 0 ? 3.0f : -3.0f)}) {
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetParent(path->transform(), false);
        point->transform()->SetLocalPosition(local);
      }
      t.engine->Paths.push_back(path);
    }
    // The order of creation gives the seat numbers: z = -2 is seat 0, 0 is seat 1 and 2 is seat 2.
    for (float z : {-2.0f, 0.0f, 2.0f}) {
      GameObject* seat = GameObject::Create("Seat");
      seat->transform()->SetParent(coach, false);
      seat->transform()->SetLocalPosition({0, 0.5f, z});
      t.engine->Seats.push_back(seat);
    }
  }
  void TearDown() override { Controlsdrag::Dragvalue = 0; }

  // Builds a passenger under the people object at a world position. The animator gets its
  // controller before Charactermove is added. Level and SeatNumber are set right after that, so a
  // test must take its first step only once this has returned.
  Charactermove* Passenger(int level, int seat, Vector3 at) {
    GameObject* g = GameObject::Create("Passenger");
    g->transform()->SetParent(people->transform(), false);
    g->transform()->SetPosition(at);
    g->AddComponent<Animator>()->SetController(PassengerController());
    auto* m = g->AddComponent<Charactermove>();
    m->Level = level;
    m->SeatNumber = seat;
    return m;
  }
  // Backs the engine up until it couples and returns the zero-based step at which it did, or -1
  // when the limit runs out. Dragvalue is left at 1, so the caller has to set it back to 0 to stop
  // pulling.
  int BackOn(int limit = 5000) {
    Controlsdrag::Dragvalue = 1;
    for (int i = 0; i < limit; ++i) {
      Steps(rt, 1);
      if (t.engine->isEngineattached) return i;
    }
    return -1;
  }
  // The seat number must be a valid index into Seats, so this is used only for passengers who have
  // a seat.
  float ToSeat(Charactermove* m) const {
    return Vector3::Distance(m->transform()->position(),
                             t.engine->Seats[m->SeatNumber]->transform()->position());
  }
};

TEST_F(PassengersTest, BoardDuringThePauseSitAndRideWithTheTrain) {
  // Holds the coach's whole position, not just its z, so the offsets below are relative to the
  // coach.
  Vector3 platform_z = t.bodies[1]->transform()->position();
  Charactermove* a = Passenger(1, 0, platform_z + Vector3(10, 0, 4));
  Charactermove* b = Passenger(1, 2, platform_z + Vector3(10, 0, -4));
  Charactermove* c = Passenger(1, 2, platform_z + Vector3(10, 0, 0));  // shares b's seat
  Charactermove* stay = Passenger(2, 1, platform_z + Vector3(12, 0, 0));
  GameObject* bystander = GameObject::Create("Bystander");  // not a passenger: ignored
  bystander->transform()->SetParent(people->transform());
  Steps(rt, 1);
  ASSERT_EQ(handler->_Allchars.size(), 4u);
  EXPECT_EQ(CharactersHandler::Obj.get(), handler);
  EXPECT_TRUE(a->_Thisanim->IsTriggerSet("Idle"));

  ASSERT_GE(BackOn(), 0);
  Controlsdrag::Dragvalue = 0;
  for (auto* m : {a, b, c}) {
    EXPECT_TRUE(m->IsWalk);
    EXPECT_EQ(m->Pathobj.size(), 2u);
  }
  EXPECT_FALSE(stay->IsWalk);
  Steps(rt, 5);
  EXPECT_TRUE(a->_Thisanim->IsInState("Walk"));

  // The boarding pause lasts 5 s; every passenger of the group is seated well within it.
  Steps(rt, 230);
  // 5 + 230 steps of 0.02 s are 4.7 s, so the 5 s pause is still running.
  EXPECT_TRUE(t.engine->IsEngingIdle);
  for (auto* m : {a, b, c}) {
    SCOPED_TRACE(m == a ? "a" : (m == b ? "b" : "c"));
    EXPECT_FALSE(m->IsWalk);
    EXPECT_TRUE(m->seated());
    EXPECT_EQ(m->transform()->parent(), t.engine->Seats[m->SeatNumber]->transform());
    EXPECT_LT(ToSeat(m), 3.0f * 0.02f + 1e-3f);
    EXPECT_TRUE(m->_Thisanim->IsInState("Sit"));
  }
  // A seat takes more than one passenger: b and c both end up under seat 2.
  EXPECT_EQ(b->transform()->parent(), c->transform()->parent());
  EXPECT_EQ(stay->transform()->parent(), people->transform());

  // The train drives off: the seated passengers ride with it, the other group stays on the platform.
  Vector3 stay_at = stay->transform()->position();
  Vector3 coach_at = t.bodies[1]->transform()->position();
  // Brings the time since coupling to about 5.3 s, past the pause, before the throttle is opened.
  Steps(rt, 30);
  Controlsdrag::Dragvalue = 2;
  Steps(rt, 300);
  // The coach must really have moved, or staying close to the seat would prove nothing about
  // riding.
  ASSERT_GT(Vector3::Distance(t.bodies[1]->transform()->position(), coach_at), 5.0f);
  for (auto* m : {a, b, c}) EXPECT_LT(ToSeat(m), 3.0f * 0.02f + 1e-3f);
  EXPECT_EQ(stay->transform()->position(), stay_at);
}

TEST_F(PassengersTest, OnePointPathAndMissingPathsOrSeats) {
  // One path with a single point 0.8 units away: the passenger sits on arrival.
  GameObject* single = GameObject::Create("Single");
  GameObject* point = GameObject::Create("Point");
  point->transform()->SetParent(single->transform());
  point->transform()->SetPosition({20, 0, 0});
  Charactermove* m = Passenger(1, 1, {20, 0, 3});
  // Only seats 0 to 2 exist, so 9 has no match.
  Charactermove* seatless = Passenger(1, 9, {20, 0, -3});
  Steps(rt, 1);
  // Replaces the coach's paths before Walknow is called, so both passengers head for the single
  // point.
  t.engine->Paths = {single};
  m->Walknow();
  seatless->Walknow();
  Steps(rt, 120);
  EXPECT_TRUE(m->seated());
  EXPECT_FALSE(m->IsWalk);
  // A seat number beyond the seats: the passenger stops walking where the path ends, unparented.
  EXPECT_FALSE(seatless->IsWalk);
  EXPECT_FALSE(seatless->seated());
  EXPECT_LT(Vector3::Distance(seatless->transform()->position(), {20, 0, 0}), 1.0f);
  EXPECT_EQ(seatless->transform()->parent(), people->transform());

  // No paths at all: the passenger stays idle where it is.
  Charactermove* idle = Passenger(1, 0, {30, 0, 0});
  Steps(rt, 1);
  t.engine->Paths.clear();
  idle->Walknow();
  Steps(rt, 30);
  EXPECT_FALSE(idle->IsWalk);
  EXPECT_EQ(idle->transform()->position(), Vector3(30, 0, 0));
}

// The path lies in world space, away from the coach, with points at (10, 0, 0) and (10, 0, 10).
// After 60 steps, or 1.2 s, the walker from the origin is still heading for point 0; after 180
// steps, or 3.6 s, Indexvalue has moved on to 1.
TEST_F(PassengersTest, WalkerTurnsTowardsItsPointAsAYaw) {
  GameObject* line = GameObject::Create("Line");
  for (Vector3 at : {Vector3(10, 0, 0), Vector3(10, 0, 10)}) {
    GameObject* p = GameObject::Create("Point");
    p->transform()->SetParent(line->transform());
    p->transform()->SetPosition(at);
  }
  Charactermove* m = Passenger(1, 0, {0, 0, 0});
  Steps(rt, 1);
  t.engine->Paths = {line};
  m->Walknow();
  Steps(rt, 60);
  // Heading for (10, 0, 0) along +x: a yaw of 90 degrees, no pitch or roll.
  Vector3 e = m->transform()->eulerAngles();
  // The yaw may be up to 2 degrees off, while pitch and roll must stay practically zero.
  EXPECT_NEAR(e.y, 90.0f, 2.0f);
  EXPECT_NEAR(e.x, 0.0f, 1e-3f);
  EXPECT_NEAR(e.z, 0.0f, 1e-3f);
  EXPECT_EQ(m->Indexvalue, 0);
  Steps(rt, 120);
  EXPECT_EQ(m->Indexvalue, 1);
}

// Sets several flags at once and checks that a single bool wins: Walk beats Sit, Run and Sit each
// beat Drive and Idle, and Drive beats Idle. Walk against Run, and Run against Sit, are not
// covered. With no flag set, the empty name matches nothing, so all five bools must be off. The
// tick also clears the flags and changeState, so each case has to set them anew. A second instance
// does not replace the static one, yet disabling it empties the static reference.
TEST(CharacterAnimatorTest, HighestFlagWinsAndAllFlagsClear) {
  Runtime rt;
  GameObject* g = GameObject::Create("Driver");
  auto* anim = g->AddComponent<Animator>();
  auto* ca = g->AddComponent<game::CharacterAnimator>();
  EXPECT_EQ(game::CharacterAnimator::_characterAnim.get(), ca);
  rt.Tick(0.02f);
  struct Case {
    bool walk, idle, run, sit, drive;
    const char* wins;
  };
  for (const Case& c :
       {Case{true, false, false, true, false, "Walk"}, Case{false, true, true, false, true, "Run"},
        Case{false, true, false, true, true, "Sit"}, Case{false, true, false, false, true, "Drive"},
        Case{false, true, false, false, false, "Idle"}, Case{false, false, false, false, false, ""}}) {
    SCOPED_TRACE(c.wins);
    ca->walk = c.walk, ca->idle = c.idle, ca->run = c.run, ca->sit = c.sit, ca->drive = c.drive;
    ca->changeState = true;
    rt.Tick(0.02f);
    for (const char* name : {"Walk", "Run", "Sit", "Drive", "Idle"})
      EXPECT_EQ(anim->GetBool(name), std::string(name) == c.wins) << name;
    EXPECT_FALSE(ca->walk || ca->idle || ca->run || ca->sit || ca->drive || ca->changeState);
  }
  auto* second = GameObject::Create("Other")->AddComponent<game::CharacterAnimator>();
  EXPECT_EQ(game::CharacterAnimator::_characterAnim.get(), ca);
  second->SetEnabled(false);
  EXPECT_FALSE(game::CharacterAnimator::_characterAnim);
}

}  // namespace

/*
 * Places the six passengers, their walking paths and their seats from one seat table, so that the
 * three agree. The index in that table is the passenger's SeatNumber, the seat's name and its
 * place in the returned list. Coach positions come from the coach's own layout, while the paths
 * are shifted by CoupledCoachZ into the locomotive's frame.
 */
#include "content/Boarding.h"

#include <string>

#include "content/Builders.h"
#include "content/TrainResource.h"
#include "content/art/Coaches.h"
#include "content/art/People.h"
#include "levelplay/passengers/Charactermove.h"
#include "platform/anim/Animator.h"

namespace content {
using namespace platform;
using B = BoardingLayout;
using C = art::CoachLayout;

namespace {

// Seat i: its place in the coach and whether it faces the front (+z).
struct SeatSpot {
  float x, z;
  bool forward;
};
// Reordering rows changes who sits where and, through the sign of z, which door each one waits by.
constexpr SeatSpot kSeats[B::kPassengers] = {
    {C::kSeatX, C::kSeatRowZ[3], false}, {-C::kSeatX, C::kSeatRowZ[3], false},
    {C::kSeatX, C::kSeatRowZ[0], true},  {-C::kSeatX, C::kSeatRowZ[0], true},
    {C::kSeatX, C::kSeatRowZ[2], true},  {-C::kSeatX, C::kSeatRowZ[1], false},
};

}  // namespace

float BoardingLayout::CoupledCoachZ() {
  return TrainLayout::kJointZ - TrainLayout::kAttachZ - TrainLayout::kLinkTrigger;
}

void MakeBoardingGroup(GameObject* people, const Vector3& coach_centre) {
  static const std::shared_ptr<AnimatorController> controller = art::FigureController();
  for (int i = 0; i < B::kPassengers; ++i) {
    // Each waits by the door nearest its seat, in a loose group facing the train.
    const float door = kSeats[i].z > 0 ? C::kDoorZ : -C::kDoorZ;
    // The remainders spread the group so that no two share a spot: i = 4 stands level with its
    // door at 3.1 out, i = 5 stands 0.7 further along at 3.6 out.
    const float along = door + 0.7f * ((i % 3) - 1);
    const float out = B::kWaitSide + 0.5f * (i % 2);
    GameObject* g = art::BuildFigure(people, "Passenger" + std::to_string(i + 1),
                                     coach_centre + Vector3(out, 0, along), i);
    // They wait on the +x side, so a yaw of -90 turns them towards -x and the train.
    g->transform()->SetLocalEulerAngles({0, -90, 0});
    g->AddComponent<Animator>()->SetController(controller);
    auto* m = g->AddComponent<game::Charactermove>();
    m->Level = 1;
    m->SeatNumber = i;
    m->Speed = B::kWalkSpeed;
  }
}

void AddBoardingPaths(GameObject* paths) {
  const float cz = B::CoupledCoachZ();
  // kPlatformY is measured from the rail, so the rail's own height is added.
  const float platform = B::kPlatformY + TrainLayout::kRailY;
  for (float door : {C::kDoorZ, -C::kDoorZ}) {
    GameObject* path = Child(paths, door > 0 ? "PathFrontDoor" : "PathBackDoor");
    // From the platform opposite the door, across the doorway, into the aisle.
    Child(path, "P1", {B::kWaitSide, platform, cz + door});
    Child(path, "P2", {C::kHalfWidth + 0.2f, platform + 0.1f, cz + door});
    // door carries its sign, so 0.8 pulls the last point towards the coach's middle from either
    // end.
    Child(path, "P3", {0.2f, C::kFloorY, cz + door * 0.8f});
  }
}

std::vector<GameObject*> AddCoachSeats(GameObject* coach) {
  std::vector<GameObject*> seats;
  for (int i = 0; i < B::kPassengers; ++i) {
    GameObject* s = Child(coach, "Seat" + std::to_string(i), {kSeats[i].x, C::kFloorY, kSeats[i].z});
    s->transform()->SetLocalEulerAngles({0, kSeats[i].forward ? 0.0f : 180.0f, 0});
    seats.push_back(s);
  }
  return seats;
}

}  // namespace content

#pragma once
// Where the passengers wait, the two paths they walk into the first coach and the seats they take, all
// laid out from the train's own geometry so that the group is seated well inside the boarding pause.
#include "platform/core/GameObject.h"

namespace content {

struct BoardingLayout {
  static constexpr int kPassengers = 6;
  static constexpr float kWalkSpeed = 3.0f;
  static constexpr float kPlatformY = 0.8f;   // the platform's top above the rail
  static constexpr float kWaitSide = 3.1f;    // where they wait, right of the track's centre line
  // The first coach's centre in the locomotive's frame once coupled: the link's trigger and the coach's
  // coupling point meet at one unit apart.
  static float CoupledCoachZ();
};

// The group under `people` (the object the route set-up moves to the start station), waiting on the
// platform by the doors of the first coach whose centre is `coach_centre` in `people`'s frame (the
// train's heading along +z).
void MakeBoardingGroup(platform::GameObject* people, const platform::Vector3& coach_centre);
// The two boarding paths of one locomotive model under `paths` (the model's path set): through the
// first coach's front door and through its back door.
void AddBoardingPaths(platform::GameObject* paths);
// The seats in the first coach, in seat number order, children of `coach`.
std::vector<platform::GameObject*> AddCoachSeats(platform::GameObject* coach);

}  // namespace content

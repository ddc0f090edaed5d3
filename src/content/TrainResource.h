#pragma once
#include <memory>

#include "platform/core/Prefab.h"

namespace content {

// The resource "Train": a locomotive with five models, four coaches waiting behind it, the coupling
// link, wheels on the wheel layer, sounds, camera anchors, the cab interior and door animators.
struct TrainLayout {
  static constexpr int kCoaches = 4;
  static constexpr float kCoachLength = 12.0f;
  static constexpr float kFirstCoachZ = -20.0f;  // local z of coach 1's centre (the locomotive is at 0)
  static constexpr float kRailY = -1.5f;         // the rail's top in a car's frame
  static constexpr float kJointZ = -6.5f;        // the coupling link's anchor behind the locomotive
  static constexpr float kAttachZ = 6.0f;        // the coupling point ahead of coach 1's centre
  static constexpr float kLinkTrigger = 1.0f;    // the size of the link's and the point's trigger boxes
  static constexpr float kSpeed = 30.0f;
  static constexpr float kMaxspeed = 40.0f;
};

std::shared_ptr<platform::Prefab> MakeTrainPrefab();

}  // namespace content

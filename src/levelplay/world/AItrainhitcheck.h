#pragma once
#include "platform/core/Behaviour.h"
#include "platform/physics/Physics.h"

namespace game {

// A part of a computer-driven train (a child of the animated train object) that the player's coaches
// can run into: the computer-driven train vanishes at once and the player's train crashes 2 s later.
class AItrainhitcheck : public platform::Behaviour {
 public:
  static constexpr float kCrashDelay = 2.0f;

  void Start() override;
  void OnCollisionEnter(const platform::Collision& c) override;
};

}  // namespace game

#pragma once
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Physics.h"

namespace game {

// A scenic pass-by train: its animation restarts every 45 s, and it sounds when it passes the
// trigger named "Trainpasssoundtrigger".
class Trainpassound : public platform::Behaviour {
 public:
  static constexpr float kPeriod = 45.0f;

  platform::Ref<platform::AudioSource> Passsoundsource;
  platform::Ref<platform::Animator> _Thisanimator;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void OnTriggerEnter(platform::Collider* other) override;
  void ResetAnim();
};

// A loose prop: kinematic until anything runs into it, then it falls under physics.
class TriggerEnter : public platform::Behaviour {
 public:
  platform::Ref<platform::Rigidbody> _rigidBody;

  void Awake() override;
  void OnCollisionEnter(const platform::Collision& c) override;
};

}  // namespace game

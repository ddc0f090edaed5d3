#pragma once
#include "common/ClassState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// Switches a character's animator between walk, run, sit, drive and idle from its own flags.
class CharacterAnimator : public platform::Behaviour {
 public:
  static inline platform::Ref<CharacterAnimator> _characterAnim;
  static inline const bool kept_ = common::ClassState::Keep(_characterAnim);

  bool walk = false, idle = false, run = false, sit = false, drive = false;
  bool changeState = false;
  platform::Ref<platform::Animator> _self;

  void OnEnable() override;
  void OnDisable() override { _characterAnim = nullptr; }
  void Start() override { _self = gameObject()->GetComponent<platform::Animator>(); }
  void Update() override;
  // The highest-ranked flag set (walk, run, sit, drive, idle) wins; all flags are cleared after.
  void ChangeState();
};

}  // namespace game

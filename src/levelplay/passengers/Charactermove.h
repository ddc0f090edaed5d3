#pragma once
// One passenger: idle on the platform, then walking along one of the locomotive model's boarding paths,
// then seated on its seat, parented to it so that it rides with the train.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"

namespace game {

class Engine;

class Charactermove : public platform::Behaviour {
 public:
  static constexpr float kNextPointDistance = 0.5f;
  static constexpr float kSitDistance = 1.0f;
  static constexpr float kTurnRate = 5.0f;

  platform::Ref<platform::Animator> _Thisanim;
  bool IsWalk = false;
  platform::Ref<platform::GameObject> Pathobjparent;
  std::vector<platform::Ref<platform::GameObject>> Pathobj;
  int Level = 1;
  int SeatNumber = 0;
  float Speed = 3.0f;
  platform::Ref<Engine> _Engineref;
  float distance = 0;
  float Finalpointdistance = 0;
  int Indexvalue = 0;
  platform::Vector3 dir, Newdir;
  platform::Quaternion Currentrot;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void Update() override;

  void Walknow();
  void Sit();

  // Whether the passenger sits on a seat.
  bool seated() const { return seated_; }

 private:
  void Trigger(const char* name);
  bool seated_ = false;
};

}  // namespace game

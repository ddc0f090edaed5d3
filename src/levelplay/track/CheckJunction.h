#pragma once
// A junction: two guide colliders of which one is on; switching swaps them.
#include "platform/core/Behaviour.h"
#include "platform/physics/Physics.h"

namespace game {

class CheckJunction : public platform::Behaviour {
 public:
  enum class Direction { Left = 0, Right = 1, Default = 2 };

  platform::Ref<platform::Collider> Disablecollider;  // on at rest
  platform::Ref<platform::Collider> Enablecollider;   // on once switched
  Direction _Directionref = Direction::Left;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override { ResetJunctionNow(); }

  void ResetJunctionNow();
  // A driver's request: switches only when `dir` is this junction's turn.
  void CheckTurnNow(Direction dir);
  void SetJuntctionNow();
  bool isSwitched() const;

 private:
  void Switch();
};

// A trigger that sets or resets a group of junctions.
class SetTrackStatus : public platform::Behaviour {
 public:
  enum class Trackstatus { Set = 0, Reset = 1 };

  Trackstatus _trackstatus = Trackstatus::Set;
  std::vector<platform::Ref<CheckJunction>> CheckJunctionstatusObjs;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void CheckTracksStatusNow();
  void SetTracksnow();
  void ResetTracksNow();
};

}  // namespace game

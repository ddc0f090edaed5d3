#pragma once
// A computer-driven train: an animated object whose cars are kinematic bodies, so the animation moves
// them. The locomotive's start trigger sets it off with its pass-by sound and signal boards; a
// collision with the player's train hands its cars to the physics and hides it 3 s later.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

class AItrain : public platform::Behaviour {
 public:
  // The first car carries the audio source of the pass-by sound.
  std::vector<platform::Ref<platform::Rigidbody>> _Allbogies;
  platform::AudioClipPtr _Passtrainclip;
  platform::Ref<platform::Animator> _Thisanim;  // drives the train along its path; off until the start
  std::vector<platform::Ref<platform::Animator>> _Signalboards;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;

  void StartsoundNow();
  void ShowSignalnow();
  void StopSoundNow();
  void Enablerigidbodies();
  void Disableobjectnow();

 private:
  platform::AudioSource* PassSource() const;
};

}  // namespace game

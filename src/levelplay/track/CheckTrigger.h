#pragma once
// The locomotive's trigger dispatch. Built so far: the junction rules (a junction trigger held while
// the locomotive is inside it, and group triggers passed along their heading).
#include "platform/core/Behaviour.h"
#include "platform/physics/Physics.h"

namespace game {

class Engine;

class CheckTrigger : public platform::Behaviour {
 public:
  platform::Ref<Engine> _Engineref;
  platform::Vector3 trainangles, colangles;
  float temp = 0;

  void Start() override;
  void OnTriggerEnter(platform::Collider* other) override;
  void OnTriggerExit(platform::Collider* other) override;
  // Passes for a trigger turned against the locomotive: 170 < |yaw difference| <= 271.
  bool HeadingTest(const platform::Transform* trigger);

 private:
  Engine* engine() const;
};

}  // namespace game

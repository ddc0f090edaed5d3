#pragma once
// A state button of the level page's list: its tick and its label.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

namespace game {

class CheckToggle : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Toggleobj;
  platform::Ref<platform::Text> Statename;

  static void RegisterMethods(platform::MethodTable& m);

  void SetToggleobj();
  void DisableToggleobj();
};

}  // namespace game

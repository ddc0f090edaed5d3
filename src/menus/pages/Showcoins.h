#pragma once
// A coin label: shows the balance each time it is enabled.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Text;
}

namespace game {

class Showcoins : public platform::Behaviour {
 public:
  static inline platform::Ref<Showcoins> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);
  platform::Ref<platform::Text> _Currettext;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void OnEnable() override;
  void Shownow();
};

}  // namespace game

#pragma once
// The demo pre-fail popup: offers to watch a video to continue before the level-fail popup.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class PreLFPage : public platform::Behaviour {
 public:
  static inline platform::Ref<PreLFPage> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::GameObject> PopUp;
  platform::Ref<platform::Text> Desc;
  platform::Ref<platform::GameObject> WatchToContinueBtn;
  platform::Ref<platform::GameObject> CloseBtn;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void Close();
  void WatchVideoBtnClick();
};

}  // namespace game

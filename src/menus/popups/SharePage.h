#pragma once
// The share popup: hands the configured link to the host and pays the configured coins 2 s later.
// Switches itself off at creation; `Open` shows it.
#include <optional>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/ui/Graphic.h"

namespace game {

class SharePage : public platform::Behaviour {
 public:
  static inline platform::Ref<SharePage> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  // "IsFBShared": "true" once the share button was pressed; never reset.
  static constexpr const char* kSharedKey = "IsFBShared";

  platform::Ref<platform::GameObject> PopUp;     // the panel that drops in
  platform::Ref<platform::GameObject> CloseBtn;  // pops in late
  platform::Ref<platform::Text> Desc;            // the request text; the remote text replaces it when set

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void Close();
  void ShareClick();

 private:
  // The close button's size as built; its pop-in always grows back to it, even when the popup was
  // closed while the button was still hidden.
  std::optional<platform::Vector3> close_scale_;
};

}  // namespace game

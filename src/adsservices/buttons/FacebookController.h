#pragma once
// The bridge to the social network's login and share. It makes no request of its own.
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"

namespace game {

class FacebookController : public platform::Behaviour {
 public:
  static inline platform::Ref<FacebookController> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  void Awake() override { instance = this; }

  void FBLogIn();
  void FBLogOut();
  void FBShare();
  void InitCallback();
  // Whether the game stays shown while the network's own screen is up.
  void OnHideUnity(bool isGameShown);

  const std::vector<std::string>& permissions() const { return perms; }

 private:
  std::vector<std::string> perms{"public_profile", "email"};
};

}  // namespace game

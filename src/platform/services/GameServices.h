#pragma once
#include <string>

namespace platform {

// The game-services platform (sign-in, leaderboards, achievements) as this machine has it: no request is
// ever made. The one thing the game reads is whether the local player is signed in, which the setting
// "gameservices.signed_in" gives (default false) so runs and tests can take either path.
class GameServices {
 public:
  static constexpr const char* kSignedInSetting = "gameservices.signed_in";
  static bool IsLocalUserSignedIn();
};

}  // namespace platform

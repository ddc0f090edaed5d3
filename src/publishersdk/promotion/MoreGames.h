#pragma once
#include "platform/core/Behaviour.h"

// The publisher's catalogue of other games and its promotion panels.
class MoreGames : public platform::Behaviour {
 public:
  // Opens this app's own store page (Android only).
  static void RateCurApp();
};

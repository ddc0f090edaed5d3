#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace game {

// A station's announcement player; the route set-up mutes its sources when a level ends.
class StationAnouncement : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::AudioSource>> Sources() const {
    std::vector<platform::Ref<platform::AudioSource>> out;
    for (auto* a : gameObject()->GetComponents<platform::AudioSource>()) out.push_back(a);
    return out;
  }
};

}  // namespace game

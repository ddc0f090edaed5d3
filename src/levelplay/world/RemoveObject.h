#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Marks a scenery piece that may be removed once the train has passed it.
class RemoveObject : public platform::Behaviour {};

}  // namespace game

#pragma once
// Passengers as small human figures: a root at the feet with a body (hips, torso, head), swinging arms
// and legs with knees, so a walk cycle and a sitting pose can be played by the animator.
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

namespace content::art {

struct FigureLayout {
  static constexpr float kHipY = 0.9f;     // standing
  static constexpr float kSeatHipY = 0.45f;  // seated, the feet on the floor
};

// A figure under `parent` at `local`; `look` picks its clothes and skin from a few palettes.
platform::GameObject* BuildFigure(platform::GameObject* parent, const std::string& name,
                                  const platform::Vector3& local, int look);
// "Idle", "Walk" and "Sit" by trigger (as the passengers' mover fires them) and by the bools of the
// state switch ("Idle", "Walk", "Run", "Sit", "Drive"): standing, a walk cycle, sitting.
std::shared_ptr<platform::AnimatorController> FigureController();

}  // namespace content::art

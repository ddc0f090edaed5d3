#pragma once
// Pieces of a level HUD shared by the level scenes: buttons and texts on the HUD plane, pages, canvas
// texts, and the pause and end pages every level carries.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace platform {
class RectTransform;
class Text;
class TextMesh;
}  // namespace platform

namespace game {
class UIcontrols;
}  // namespace game

namespace content {

// Places HUD objects relative to the centre of the plane they stand on, in HUD units.
struct HudKit {
  platform::Vector3 plane;

  platform::Vector3 At(float x, float y) const { return plane + platform::Vector3{x, y, 0}; }
  // A square button the HUD's pointer ray hits, told apart by its name.
  platform::GameObject* Button(platform::GameObject* parent, const std::string& name, float x, float y) const;
  // Centred 3D text.
  platform::TextMesh* Text(platform::GameObject* parent, const std::string& name, float x, float y,
                           const std::string& text = "") const;
  // The pause popup, loading screen, level-complete, level-failed and resume pages, hidden, wired into
  // `ui`; the resume page's watch-video button stands at `resume_button_screen` (pixels).
  void BuildLevelPages(game::UIcontrols* ui, platform::GameObject* parent,
                       const platform::Vector3& resume_button_screen) const;
};

// A hidden child page.
platform::GameObject* HudPage(platform::GameObject* parent, const std::string& name);
platform::RectTransform* RectOf(platform::GameObject* g);
platform::Text* UiText(platform::GameObject* parent, const std::string& name, platform::Vector2 at);

}  // namespace content

#pragma once
// Pieces of a level HUD: buttons with their pictures, texts on panels, lever sliders and the pages, all
// on the HUD plane in front of the HUD's orthographic camera, in HUD units from the plane's centre.
// Buttons and texts keep their share of the screen's width and their proportions on any screen shape.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace platform {
class Camera;
class RectTransform;
class Text;
class TextMesh;
}  // namespace platform

namespace game {
class Controlsdrag;
class UIcontrols;
}  // namespace game

namespace content {

struct HudKit {
  platform::Vector3 plane;

  platform::Vector3 At(float x, float y) const { return plane + platform::Vector3{x, y, 0}; }
  // A square button the HUD's pointer ray hits, told apart by its name, with its picture and caption.
  platform::GameObject* Button(platform::GameObject* parent, const std::string& name, float x, float y,
                               float size = 0.9f) const;
  // Centred 3D text; with `panel_width`, on a dark panel of that width that shows and hides with it.
  platform::TextMesh* Text(platform::GameObject* parent, const std::string& name, float x, float y,
                           const std::string& text = "", float size = 0.3f, float panel_width = 0) const;
  // A slider of the HUD: the set `name` under `hud`, its knob `knob_name` at `knob_at` (plane units) in
  // its lever slot. The knob and the slot are returned for the screen fitting.
  struct Slider {
    game::Controlsdrag* drag = nullptr;
    platform::GameObject* knob = nullptr;
    platform::GameObject* slot = nullptr;
  };
  Slider Lever(platform::GameObject* hud, const std::string& name, const std::string& knob_name,
               platform::Vector2 knob_at, platform::Camera* cam, bool horizontal) const;
  // The pause popup, loading screen, level-complete, level-failed and resume pages, hidden, wired into
  // `ui`; the resume page's watch-video button is centred at `resume_button_screen` (pixels at 1280 x 720),
  // its ways out without a video below it.
  void BuildLevelPages(game::UIcontrols* ui, platform::GameObject* parent,
                       const platform::Vector3& resume_button_screen) const;
};

// The dark see-through panel behind the HUD's texts.
inline constexpr platform::Color kHudPanel{0.05f, 0.07f, 0.12f, 0.92f};

// An unlit flat box of the HUD (the world's sun does not shade it), `local` to `parent`.
platform::GameObject* HudFlat(platform::GameObject* parent, const std::string& name,
                              const platform::Vector3& local, const platform::Vector3& size,
                              const platform::Color& color);
// A hidden child page.
platform::GameObject* HudPage(platform::GameObject* parent, const std::string& name);
platform::RectTransform* RectOf(platform::GameObject* g);
platform::Text* UiText(platform::GameObject* parent, const std::string& name, platform::Vector2 at);

}  // namespace content

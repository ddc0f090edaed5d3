#pragma once
// The level-complete page's stars: of its star pictures, the first `UIcontrols.Starscollected` show the
// filled star and the others the empty one, for as long as the page is up.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace game {

class Stardisplay : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::SpriteRenderer>> Stars;
  platform::SpritePtr Filled, Empty;

  // The page shows before its stars are counted; they are read again every frame.
  void OnEnable() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show();
};

}  // namespace game

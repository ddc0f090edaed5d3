#pragma once
// One button of the level grid: shows whether its level is open and how many stars it has, and launches
// it when it is open.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game {

class Levelstatus : public platform::Behaviour {
 public:
  static constexpr float kRefreshDelay = 0.1f;

  int Levelnumber = 0;  // 1..90
  std::array<platform::Ref<platform::GameObject>, 3> Allstars;
  platform::Ref<platform::Text> _levelnumbertext;
  platform::Ref<platform::Image> Currentimage;
  platform::SpritePtr Lockedlevel, Unlockedlevel;
  platform::Ref<platform::Button> _currentbutton;

  static void RegisterMethods(platform::MethodTable& m);
  void OnEnable() override;

  void Checklevelstatus();
  void Gotolevel();
  // Fills the references from the button's children: the label of child 0 and the stars of children
  // 1 to 3, and the button's own image and button.
  void Getlevelelements();
};

}  // namespace game

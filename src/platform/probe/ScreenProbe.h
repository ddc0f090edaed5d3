#pragma once
// Answers "where on screen is the control named NAME, and would a press there reach it?" for the
// current run: canvas elements through the UI system's hit test, 3D objects through each camera and a
// ray against the colliders on the camera's layers.
#include <string>

#include "platform/input/ScreenTargets.h"

namespace platform {

class GameObject;

class ScreenProbe : public ScreenTargetResolver {
 public:
  // A canvas element is on screen when it is active, any control on it is interactable, and the UI
  // hit test at its centre lands on it or on one of its children. A 3D object is on screen when an
  // enabled collider of it (or of its children) lies in front of a camera that draws its layer, and
  // the camera's ray through the collider's centre hits that collider first. Canvas elements win
  // over 3D objects of the same name.
  std::optional<ScreenTarget> Find(std::string_view name) override;
  // Canvas elements in creation order, then 3D objects camera by camera, the topmost camera first.
  std::vector<ScreenTarget> List() override;
  // One line of the listing: name, kind, camera and the rectangle as "x y width height" in whole
  // pixels, separated by tabs (names may hold spaces).
  static std::string Describe(const ScreenTarget& t);

 private:
  std::optional<ScreenTarget> FindCanvas(GameObject* go);
  std::optional<ScreenTarget> Find3d(GameObject* go);
};

}  // namespace platform

/*
 * Scales chosen transform values of listed HUD objects by how far the screen's aspect ratio
 * departs from the design one. Awake finds and checks the camera, measures it, publishes the
 * static Multiplier and then passes the listed objects to checkResolution, which picks the
 * property and the axes for FitAxis. A failed check returns before Multiplier is written, so its
 * earlier value stands.
 */
#include "levelplay/hud/UIResolutionSet.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

using namespace platform;

namespace game {

namespace {

// Single bits, so that a direction becomes a set of axes: XZ gives 1 | 4 = 5.
enum Axis { kX = 1, kY = 2, kZ = 4 };

int AxesOf(Direction d) {
  switch (d) {
    case Direction::X:
      return kX;
    case Direction::Y:
      return kY;
    case Direction::Z:
      return kZ;
    case Direction::XY:
      return kX | kY;
    case Direction::YZ:
      return kY | kZ;
    case Direction::XZ:
      return kX | kZ;
    case Direction::XYZ:
      return kX | kY | kZ;
  }
  return 0;
}

float Fit(float v, float m, float multiply) { return v * m - (multiply * v * m) / m; }

Vector3 FitAxis(Vector3 v, int axis, float m, float multiply) {
  if (axis == kX) v.x = Fit(v.x, m, multiply);
  if (axis == kY) v.y = Fit(v.y, m, multiply);
  if (axis == kZ) v.z = Fit(v.z, m, multiply);
  return v;
}

}  // namespace

float UIResolutionSet::Round3(double v) { return static_cast<float>(std::nearbyint(v * 1000.0) / 1000.0); }

void UIResolutionSet::Awake() {
  defaultAspectRatio = DefaultRes.y != 0 ? Round3(static_cast<double>(DefaultRes.x) / DefaultRes.y) : 0.0f;
  if (!UICamera) {
    GameObject* tagged = GameObject::FindWithTag("MainCamera");
    UICamera = tagged ? tagged->GetComponent<Camera>() : nullptr;
    if (!UICamera) {
      Log::Error("No Camera found with the tag MainCamera");
      return;
    }
  }
  if (!UICamera->orthographic()) {
    Log::Error("It works for only OrthoGraphic Cameras");
    return;
  }
  // A design resolution without a height cannot be compared with anything.
  if (defaultAspectRatio <= 0) {
    Log::Error("UIResolutionSet: the design resolution has no aspect ratio");
    return;
  }
  // Rounded like the design ratio, so the two compare equal when they agree to 3 decimals: 1280 /
  // 720 becomes 1.778.
  currentAspectRatio = Round3(UICamera->aspect());
  screenHeight = 2.0f * UICamera->orthographicSize();
  screenWidth = screenHeight * currentAspectRatio;
  isDefaultResolution = Mathf::Approximately(defaultAspectRatio, currentAspectRatio);
  Multiplier = currentAspectRatio / defaultAspectRatio;
  // Multiplier is already published for the static helpers; with equal ratios even an entry's own
  // Multiply is not applied.
  if (isDefaultResolution) return;
  for (const ObjectCustom& entry : UIObjects) checkResolution(entry);
}

void UIResolutionSet::checkResolution(const ObjectCustom& entry) {
  GameObject* go = entry.MainObject.get();
  if (!go) return;
  Transform* t = go->transform();
  const int axes = AxesOf(entry.direction);
  const float m = Multiplier;
  // Position is fitted in world space, rotation and scale in local space.
  auto apply = [&](int change) {
    switch (entry.transformPropery) {
      case TransformProperty::POSITION:
        t->SetPosition(FitAxis(checkPosition(t->position()), change, m, entry.Multiply));
        break;
      case TransformProperty::ROTATION:
        t->SetLocalEulerAngles(FitAxis(t->localEulerAngles(), change, m, entry.Multiply));
        break;
      case TransformProperty::SCALE:
        t->SetLocalScale(FitAxis(t->localScale(), change, m, entry.Multiply));
        break;
    }
  };
  // An unknown direction writes the property back unchanged.
  if (axes == 0) return apply(0);
  // Each axis is written back before the next is read, so Euler angles are re-read per axis.
  for (int axis : {kX, kY, kZ})
    if (axes & axis) apply(axis);
}

}  // namespace game

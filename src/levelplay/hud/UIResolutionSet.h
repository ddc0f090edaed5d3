#pragma once
// Fits HUD objects laid out for one aspect ratio to the screen's: measures the orthographic camera,
// publishes the ratio of the two aspect ratios and re-fits the listed objects once at creation.
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"

namespace game {

enum class TransformProperty { POSITION = 0, ROTATION = 1, SCALE = 2 };
enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, XZ = 5, XYZ = 6 };

// One object to re-fit: which property, on which axes, with its own correction.
struct ObjectCustom {
  platform::Ref<platform::GameObject> MainObject;
  TransformProperty transformPropery = TransformProperty::POSITION;
  Direction direction = Direction::X;
  float Multiply = 0;
};

class UIResolutionSet : public platform::Behaviour {
 public:
  // Current aspect ratio / design aspect ratio, kept across scene loads. Until a first measuring
  // succeeds it is 1, so objects fitted before then keep their editor values.
  static inline float Multiplier = 1.0f;
  static inline bool isDefaultResolution = false;
  static inline const bool kept_ = common::ClassState::Keep(Multiplier, isDefaultResolution);

  platform::Ref<platform::Camera> UICamera;
  platform::Vector2 DefaultRes{1280, 720};
  std::vector<ObjectCustom> UIObjects;
  float screenHeight = 0;
  float screenWidth = 0;
  float currentAspectRatio = 0;
  float defaultAspectRatio = 0;

  void Awake() override;

  static float newPosX(float posX) { return Multiplier * posX; }
  static float newScaleValue(float scaleValue) { return Multiplier * scaleValue; }
  static platform::Vector3 checkScale(const platform::Vector3& scale) {
    return {scale.x * Multiplier, scale.y * Multiplier, scale.z};
  }
  static platform::Vector3 checkPosition(const platform::Vector3& position) { return position; }

  // Rounds half to even at 3 decimals, in double precision.
  static float Round3(double v);

 private:
  void checkResolution(const ObjectCustom& entry);
};

}  // namespace game

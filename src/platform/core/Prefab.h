#pragma once
#include <functional>
#include <string>

#include "platform/math/Quaternion.h"

namespace platform {

class GameObject;

// An object template: a builder that fills a fresh root object, plus the pose the template was stored with.
struct Prefab {
  std::string name;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();
  std::function<void(GameObject& root)> build;
};

}  // namespace platform

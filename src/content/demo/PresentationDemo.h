#pragma once
// A scene for looking at the presentation layer: a camera, flat and lit meshes, a 3D text and a canvas
// button whose clicks are counted. Flat colours make its pixels predictable for screenshot checks.
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Selectable.h"

namespace content {

struct PresentationDemo {
  platform::Camera* camera = nullptr;
  platform::GameObject* box = nullptr;       // flat red
  platform::GameObject* cylinder = nullptr;  // flat green
  platform::TextMesh* title = nullptr;       // white "TRAIN", centred on its object
  platform::Button* button = nullptr;        // yellow, bottom centre of the canvas
  int clicks = 0;

  static constexpr platform::Color kBackground{0.1f, 0.15f, 0.25f, 1};
  static constexpr platform::Color kBox{1, 0, 0, 1};
  static constexpr platform::Color kCylinder{0, 1, 0, 1};
  static constexpr platform::Color kText{1, 1, 1, 1};
  static constexpr platform::Color kButton{1, 0.8f, 0, 1};
};

// Builds the scene into the current runtime. `demo` must outlive the scene (the button counts into it).
void BuildPresentationDemo(PresentationDemo& demo);

}  // namespace content

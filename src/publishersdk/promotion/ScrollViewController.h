#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

// A second three-page carousel that glides with critically damped smoothing: page 0 for 1 s, page 1
// from 1 s, page 2 from 5 s, and back at 10 s. It writes the page index shared with the interstitial.
class ScrollViewController : public platform::Behaviour {
 public:
  static constexpr float kPageOffset = 892;
  static constexpr float kSmoothTime = 0.3f;

  platform::Ref<platform::Transform> content;
  float distance = kPageOffset;  // the row's local x: 892 page 0, 0 page 1, -892 page 2
  float time = 0;
  float bounceFri = 0;  // the smoothing's velocity, carried from frame to frame
  platform::Ref<platform::Image> dot1, dot2, dot3;

  void Start() override;
  void Update() override;

 private:
  void MarkDot(int page);
};

/*
 * Moves the content row from a repeating clock, sets the dots to match and publishes the page in
 * UISdkInterstitial::_index.
 */
#include "publishersdk/promotion/ScrollViewController.h"

#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"
#include "publishersdk/promotion/UISdkInterstitial.h"

using platform::Color;

void ScrollViewController::Start() {
  distance = kPageOffset;
  UISdkInterstitial::_index = 0;
  if (content) content->SetLocalPosition({distance, 0, 0});
  MarkDot(0);
}

void ScrollViewController::MarkDot(int page) {
  platform::Image* dots[] = {dot1.get(), dot2.get(), dot3.get()};
  for (int i = 0; i < 3; ++i)
    if (dots[i]) dots[i]->SetColor(i == page ? Color::Black() : Color::White());
}

void ScrollViewController::Update() {
  float dt = platform::Runtime::Current().deltaTime();
  time += dt;
  // Stops applying once the row has moved left of 0. Just after 5 s both this block and the next
  // can run in one frame; the later one then decides the dot and index.
  if (time > 1 && distance >= 0) {
    distance = platform::Mathf::SmoothDamp(distance, 0, bounceFri, kSmoothTime, dt);
    MarkDot(1);
    UISdkInterstitial::_index = 1;
  }
  if (time > 5 && time < 10) {
    distance = platform::Mathf::SmoothDamp(distance, -kPageOffset, bounceFri, kSmoothTime, dt);
    MarkDot(2);
    UISdkInterstitial::_index = 2;
  }
  // Row, clock and index go back together, so the row jumps to page 0 instead of gliding.
  if (time > 10) {
    // The velocity carries over into the next cycle.
    distance = kPageOffset;
    MarkDot(0);
    time = 0;
    UISdkInterstitial::_index = 0;
  }
  if (content) content->SetLocalPosition({distance, 0, 0});
}

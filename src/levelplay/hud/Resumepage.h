#pragma once
// The page a stopped run waits on: a rewarded video watched to the end buys a continuation, 120 more
// seconds after a time-out or a restart from the last save point after a crash or a missed station.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace platform {
class Canvas;
class CanvasScaler;
class GraphicRaycaster;
}  // namespace platform

namespace game {

class Resumepage : public platform::Behaviour {
 public:
  static inline platform::Ref<Resumepage> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);

  platform::Ref<platform::GameObject> Watchvideobtn;
  platform::Ref<platform::Canvas> _Thiscanvas;
  platform::Ref<platform::CanvasScaler> _Thiscanvasscaler;
  platform::Ref<platform::GraphicRaycaster> _Thisgraphicraycaster;

  static void RegisterMethods(platform::MethodTable& m);

  void Awake() override { Obj = this; }
  void OnEnable() override;
  void OnDisable() override;

  // The watch-video button.
  void Resumebuttonclicked();
  // Runs only after a rewarded video was watched to the end.
  void Resumenow();
};

}  // namespace game

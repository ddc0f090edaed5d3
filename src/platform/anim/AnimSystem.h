#pragma once
// Steps tweens and animators once per frame, after Update, delayed calls and sequences.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Runtime.h"

namespace platform {

class Animator;

class AnimSystem : public System {
 public:
  // The system of the current run (created on first use).
  static AnimSystem& Get();
  AnimSystem();

  enum class TweenKind { Move, Scale, Value };
  struct TweenRequest {
    TweenKind kind = TweenKind::Move;
    GameObject* object = nullptr;
    bool local = false;
    bool axes[3] = {false, false, false};
    bool from = false;  // start is fixed and already applied; end was read at creation
    Vector3 start, end;
    float value_from = 0, value_to = 0;
    std::string on_update;
    Behaviour* update_target = nullptr;
    float time = 1.0f, delay = 0.0f;
    Ease easing = Ease::Linear;
    std::string on_complete;
    Behaviour* complete_target = nullptr;
    std::function<void()> complete_fn;
  };
  void AddTween(TweenRequest req);
  void StopTweens(GameObject* go);
  int TweenCount(GameObject* go) const;

  void Register(Animator* a);
  void Unregister(Animator* a);

  void OnPostUpdate() override;

 private:
  struct ActiveTween {
    TweenRequest req;
    Ref<GameObject> object;
    Ref<Behaviour> update_target, complete_target;
    double elapsed = 0;
    long long created_frame = 0;
    bool started = false;
    bool done = false;
  };
  void StepTweens(float dt);
  void Begin(ActiveTween& t);
  void Apply(ActiveTween& t, float fraction, bool final);
  void Complete(ActiveTween& t);
  void StepAnimators();

  std::vector<std::unique_ptr<ActiveTween>> tweens_;
  std::vector<std::unique_ptr<ActiveTween>> spare_;  // finished records, used again by AddTween
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> batch_;  // this frame's animators, kept for its room
};

}  // namespace platform

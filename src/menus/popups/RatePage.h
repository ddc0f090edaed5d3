#pragma once
// The rate popup: a row of star buttons; four stars or more lead to the Rate button, which pays the
// configured coins 2 s later, fewer to the Thank-you button, which pays nothing. Either marks the game
// as rated and tells the subscribers of `RateSuccessCallBack`. Switches itself off at creation.
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

// Subscribers told when the player has rated, called in the order they joined. Joining and leaving
// swap in a whole new list, so a raise always walks a complete one.
class RateSuccessEvent {
 public:
  using Check = std::function<void()>;
  // Returns the token that removes this subscriber again.
  int Add(Check fn);
  void Remove(int token);
  bool HasSubscribers() const;
  void Clear();
  void Raise() const;

 private:
  using List = std::vector<std::pair<int, Check>>;
  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
  std::atomic<int> next_token_{1};
};

class RatePage : public platform::Behaviour {
 public:
  using RateSuccessCheck = RateSuccessEvent::Check;

  static inline RateSuccessEvent RateSuccessCallBack;
  static inline platform::Ref<RatePage> instance;
  static inline const bool kept_ =
      common::ClassState::Keep(instance) && common::ClassState::Add([] { RateSuccessCallBack.Clear(); });

  // "IsRated": "true" once the Rate or the Thank-you button was pressed; never reset.
  static constexpr const char* kRatedKey = "IsRated";

  platform::Ref<platform::GameObject> PopUp;                   // the panel that drops in
  std::vector<platform::Ref<platform::GameObject>> FillStars;  // lit star images, index 0 = first star
  platform::Ref<platform::GameObject> RateBtn;                 // shown for four stars or more
  platform::Ref<platform::GameObject> ThankYouBtn;             // shown for one to three stars
  platform::Ref<platform::Text> Desc;  // the request text; the remote text replaces it when set

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void Close();
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
};

}  // namespace game

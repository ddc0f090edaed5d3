#pragma once
// The reward popup: thanks the player for the reward's kind, shows the amount, and offers another
// rewarded video for a further reward. Switches itself off at creation; `Open` shows it.
#include "common/ClassState.h"
#include "common/GameTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class CoinsAddedPopUp : public platform::Behaviour {
 public:
  static inline platform::Ref<CoinsAddedPopUp> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::GameObject> PopUp;     // the panel that drops in
  platform::Ref<platform::GameObject> CloseBtn;  // pops in late
  platform::Ref<platform::Text> Desc;            // the thank-you line
  platform::Ref<platform::Text> RewardDesc;      // the amount line

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open(int Coins, common::RewardDescType rewardType);
  void Close();
  void WatchVideoClick();

 private:
  // The watch-again completion; `popup` is null once the popup's scene is gone.
  static void WatchVideoCompleted(CoinsAddedPopUp* popup, bool rewarded);
};

}  // namespace game

#pragma once
// One-button handlers: each sits on a button object and forwards its taps to one operation of the
// run-long manager. `subscribeButton` is bound in a scene and does nothing.
#include "platform/core/Behaviour.h"

namespace game {

class AdManager;

// Listens to the click of the button on its own object from its start on.
class AdManagerButton : public platform::Behaviour {
 public:
  void Start() override;
  // Logs the tap and calls the manager's operation when the manager exists.
  void BuyClicked();

 protected:
  virtual const char* HandlerName() const = 0;
  virtual void Forward(AdManager& ads) = 0;
};

class FBLikeHandler : public AdManagerButton {
 public:
  int RewardCoins = 0;

 protected:
  const char* HandlerName() const override { return "FBLikeHandler"; }
  void Forward(AdManager& ads) override;
};

class FBShareHandler : public AdManagerButton {
 public:
  int RewardCoins = 0;

 protected:
  const char* HandlerName() const override { return "FBShareHandler"; }
  void Forward(AdManager& ads) override;
};

class InstagramFollowHandler : public AdManagerButton {
 public:
  int RewardCoins = 0;

 protected:
  const char* HandlerName() const override { return "InstagramFollowHandler"; }
  void Forward(AdManager& ads) override;
};

class TwitterFollowHandler : public AdManagerButton {
 public:
  int RewardCoins = 0;

 protected:
  const char* HandlerName() const override { return "TwitterFollowHandler"; }
  void Forward(AdManager& ads) override;
};

class YoutubeSubscribeHandler : public AdManagerButton {
 public:
  int RewardCoins = 0;

 protected:
  const char* HandlerName() const override { return "YoutubeSubscribeHandler"; }
  void Forward(AdManager& ads) override;
};

class ShowAchHandler : public AdManagerButton {
 protected:
  const char* HandlerName() const override { return "ShowAchHandler"; }
  void Forward(AdManager& ads) override;
};

class ShowLBHandler : public AdManagerButton {
 protected:
  const char* HandlerName() const override { return "ShowLBHandler"; }
  void Forward(AdManager& ads) override;
};

class subscribeButton : public platform::Behaviour {
 public:
  static void RegisterMethods(platform::MethodTable& m);
  void SubscribeClick() {}
};

}  // namespace game

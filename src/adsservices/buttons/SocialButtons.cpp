/*
 * Connects single-purpose buttons to the ad manager. Start subscribes to the button on the same
 * object, a click runs BuyClicked, and that calls the subclass's Forward with the manager, which
 * picks the operation and passes the reward amount where there is one.
 */
#include "adsservices/buttons/SocialButtons.h"

#include <string>

#include "adsservices/admanager/AdManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Selectable.h"

namespace game {

void AdManagerButton::Start() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (!button) {
    platform::Log::Warning(std::string(HandlerName()) + ": no button on " + gameObject()->name());
    return;
  }
  platform::Ref<AdManagerButton> self(this);
  // The listener captures a reference and asks it for the handler at click time, so a click that
  // finds no handler does nothing.
  button->onClick.AddListener([self] {
    if (AdManagerButton* h = self.get()) h->BuyClicked();
  });
}

void AdManagerButton::BuyClicked() {
  platform::Log::Info(std::string(HandlerName()) + " BuyClicked");
  if (AdManager* ads = AdManager::instance.get()) Forward(*ads);
}

void FBLikeHandler::Forward(AdManager& ads) { ads.FBLike(RewardCoins); }
void FBShareHandler::Forward(AdManager& ads) { ads.FacebookShare(RewardCoins); }
void InstagramFollowHandler::Forward(AdManager& ads) { ads.InstagramFollow(RewardCoins); }
void TwitterFollowHandler::Forward(AdManager& ads) { ads.TwitterFollow(RewardCoins); }
void YoutubeSubscribeHandler::Forward(AdManager& ads) { ads.YoutubeSubscribe(RewardCoins); }
void ShowAchHandler::Forward(AdManager& ads) { ads.ShowAchievements(); }
void ShowLBHandler::Forward(AdManager& ads) { ads.ShowLeaderBoards(); }

void subscribeButton::RegisterMethods(platform::MethodTable& m) {
  m.Add("SubscribeClick", &subscribeButton::SubscribeClick);
}

}  // namespace game

#include "content/startup/OnlineServices.h"

#include "adsservices/config/XMLReader.h"
#include "adsservices/push/NotificationController.h"

namespace content {

void AddOnlineServices(platform::GameObject* managerRoot) {
  if (!managerRoot) return;
  using Kind = game::NotificationController::RewardType;
  auto* push = managerRoot->AddComponent<game::NotificationController>();
  push->LocalNotifications = {
      "Your train is waiting at the platform. Come back and drive!",
      "A bonus of 100 coins is waiting for you. Open to collect it!",
      "New routes are open. Can you reach the station in time?",
  };
  push->RewardTypeList = {Kind::None, Kind::Coins, Kind::None};
  push->RewardCoins = {0, 100, 0};
  managerRoot->AddComponent<game::XMLReader>();
}

}  // namespace content

/*
 * Puts the reminder controller and the configuration reader on the manager object, and does
 * nothing for a null root.
 */
#include "content/startup/OnlineServices.h"

#include "adsservices/config/XMLReader.h"
#include "adsservices/push/NotificationController.h"

namespace content {

void AddOnlineServices(platform::GameObject* managerRoot) {
  if (!managerRoot) return;
  using Kind = game::NotificationController::RewardType;
  auto* push = managerRoot->AddComponent<game::NotificationController>();
  // The three lists run in parallel by index: the first text promises 100 coins, and entry 0 below
  // grants them.
  push->LocalNotifications = {
      "A bonus of 100 coins is waiting for you. Open to collect it!",
      "Your train is waiting at the platform. Come back and drive!",
      "New routes are open. Can you reach the station in time?",
  };
  push->RewardTypeList = {Kind::Coins, Kind::None, Kind::None};
  push->RewardCoins = {100, 0, 0};
  managerRoot->AddComponent<game::XMLReader>();
}

}  // namespace content

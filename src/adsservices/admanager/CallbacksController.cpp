#include "adsservices/admanager/CallbacksController.h"

#include "menus/pages/Storepage.h"

namespace game {

void CallbacksController::AddCoins(int coins, common::RewardDescType, common::RewardType) {
  Storepage::Addcoins(coins);
}
void CallbacksController::VideoRewardCallback(bool) {}

}  // namespace game

#include "menus/popups/CoinsAddedPopUp.h"

namespace game {

void CoinsAddedPopUp::Open(int, common::RewardDescType) {}
void CoinsAddedPopUp::Close() {}
void CoinsAddedPopUp::WatchVideoClick() {}

}  // namespace game

#include "menus/popups/WelcomeGiftPage.h"

namespace game {

void WelcomeGiftPage::Open() {}
void WelcomeGiftPage::claimBtnClick() {}
void WelcomeGiftPage::Close() {}

}  // namespace game

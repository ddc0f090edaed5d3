#include "adsservices/admanager/AdManager.h"

#include "platform/core/Log.h"

// Placeholder bodies: every operation is declared so the pages can call it; the manager's behaviour
// fills them in.
namespace game {

void AdManager::RegisterMethods(platform::MethodTable&) {}
void AdManager::Awake() { instance = this; }
void AdManager::OnEnable() {}
void AdManager::OnDisable() {}
void AdManager::Start() {}
void AdManager::LoadFirstScene() {}
platform::Coroutine AdManager::OpenMenuScene(float, bool) { co_return; }
bool AdManager::isWifi_OR_Data_Availble() { return false; }
void AdManager::GoToPush() {}

void AdManager::RunActions(PageType pageType, int levelNumber, int score) {
  platform::Log::Info("----- RunActions pageType=" + std::to_string(static_cast<int>(pageType)) +
                      " levelNo=" + std::to_string(levelNumber) + " score=" + std::to_string(score));
}
void AdManager::ShowAd() {}
void AdManager::RequestAd() {}
void AdManager::RequestAdWithDelay() {}
void AdManager::RequestRewardVideo() {}
void AdManager::SetInitialAdIndex() {}
void AdManager::setNextInterstitialAdIndex() {}
void AdManager::setNextVideoAdIndex() {}
bool AdManager::CheckAndDisplayPopUp(int) { return false; }
void AdManager::ShowRatePopUp() {}
void AdManager::ShowSharePopUp() {}
void AdManager::SubmitScore(int) {}
void AdManager::UnlockAchievements(int) {}
void AdManager::ShowLeaderBoards() {}
void AdManager::ShowAchievements() {}
void AdManager::ShowMoreGames() {}
void AdManager::ShowSocialBtns() {}
void AdManager::HideSocialBtns() {}
void AdManager::ShowLCMoreGames() {}
void AdManager::HideLCMoreGames() {}
void AdManager::ShowRewardVideo(int, RewardType) {}
void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback) {}
void AdManager::VideoWatchedSuccessfully(bool) {}
platform::Coroutine AdManager::AddCoinsWithDelay(float, int, RewardDescType) { co_return; }
void AdManager::FacebookShare(int) {}
void AdManager::ShareIT() {}
void AdManager::FBLike(int) {}
void AdManager::InstagramFollow(int) {}
void AdManager::YoutubeSubscribe(int) {}
void AdManager::TwitterFollow(int) {}
void AdManager::ShowToast(const std::string&) {}

}  // namespace game

#include "adsservices/admanager/AdManager.h"

#include "platform/core/Log.h"

namespace game {

void AdManager::RunActions(PageType pageType, int levelNumber, int score) {
  platform::Log::Info("----- RunActions pageType=" + std::to_string(static_cast<int>(pageType)) +
                      " levelNo=" + std::to_string(levelNumber) + " score=" + std::to_string(score));
}

}  // namespace game

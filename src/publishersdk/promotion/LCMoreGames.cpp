#include "publishersdk/promotion/LCMoreGames.h"

#include <algorithm>
#include <cstdint>

#include "adsservices/admanager/AdManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "publishersdk/promotion/PromotionLink.h"

using game::AdManager;

void LCMoreGames::RegisterMethods(platform::MethodTable& m) {
  m.Add("CreateMGList", &LCMoreGames::CreateMGList);
  m.Add("Open", &LCMoreGames::Open);
  m.Add("Close", &LCMoreGames::Close);
  m.Add("MGBtnClick", &LCMoreGames::MGBtnClick);
}

void LCMoreGames::Awake() {
  instance = this;
  gameObject()->SetActive(false);
  IsCreatedMGList = false;
}

void LCMoreGames::CreateMGList(int count) {
  MgListCount = count;
  IsCreatedMGList = true;
  AdManager* manager = AdManager::instance.get();
  if (!manager) return;
  // More tiles than entries: the surplus images have nowhere to go.
  size_t n = std::min(manager->MgImgList.size(), MGList.size());
  for (size_t i = 0; i < n; ++i) {
    if (!MGList[i]) continue;
    if (auto* image = MGList[i]->GetComponent<platform::Image>()) image->SetSprite(manager->MgImgList[i]);
  }
}

bool LCMoreGames::HasPicture(size_t entry) const {
  AdManager* manager = AdManager::instance.get();
  return manager && IsCreatedMGList && entry < manager->MgImgList.size() && entry < MGList.size() && MGList[entry] &&
         manager->MgImgList[entry] != nullptr;
}

void LCMoreGames::Open() {
  AdManager* manager = AdManager::instance.get();
  if (!manager || manager->MgImgList.empty()) return;
  // A tile whose picture has not arrived (or failed) would be a blank box: with none ready the strip
  // stays hidden.
  bool any = false;
  for (size_t i = 0; i < MGList.size(); ++i) any |= HasPicture(i);
  if (!any) return;
  gameObject()->SetActive(true);
  for (auto& entry : MGList)
    if (entry) entry->SetActive(false);
  SetMGList();
}

void LCMoreGames::SetMGList() {
  if (MGList.empty()) return;
  // The stored index comes back from the device's store: wrap anything that does not name the entry
  // after a valid one (negative, past the rotation or past the strip) to entry 0.
  int64_t next = int64_t{platform::PlayerPrefs::GetInt(kLastShownKey, -1)} + 1;
  int64_t limit = std::min<int64_t>(MgListCount, static_cast<int64_t>(MGList.size()));
  if (next < 0 || next >= limit) next = 0;
  // The next tile in the rotation that has its picture.
  for (int64_t step = 0; step < limit && !HasPicture(static_cast<size_t>(next)); ++step)
    next = next + 1 >= limit ? 0 : next + 1;
  if (!HasPicture(static_cast<size_t>(next))) return;
  size_t i = static_cast<size_t>(next);
  if (MGList[i]) MGList[i]->SetActive(true);
  platform::PlayerPrefs::SetInt(kLastShownKey, static_cast<int>(i));
}

void LCMoreGames::Close() { gameObject()->SetActive(false); }

void LCMoreGames::MGBtnClick(int index) {
  AdManager* manager = AdManager::instance.get();
  if (!manager || index < 0 || static_cast<size_t>(index) >= manager->MgLinkToList.size()) return;
  OpenPromotionLink(manager->MgLinkToList[static_cast<size_t>(index)]);
}

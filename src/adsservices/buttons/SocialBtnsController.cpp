/*
 * Shows one social reward button at a time and moves a stored rotation position on with each
 * display. Open fills in the coin labels and calls GetBtnDisplay, which picks the next unused
 * network; a button click forwards its reward amount to the ad manager and then asks for the next
 * display. The position and the used marks live in KeyValue storage, so they are read again for
 * each choice.
 */
#include "adsservices/buttons/SocialBtnsController.h"

#include <string>

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"

namespace game {

using common::KeyValue;

void SocialBtnsController::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &SocialBtnsController::Open);
  m.Add("Close", &SocialBtnsController::Close);
  m.Add("FacebookBtnClick", &SocialBtnsController::FacebookBtnClick);
  m.Add("YoutubeBtnClick", &SocialBtnsController::YoutubeBtnClick);
  m.Add("TwitterBtnClick", &SocialBtnsController::TwitterBtnClick);
  m.Add("InstagramBtnClick", &SocialBtnsController::InstagramBtnClick);
}

// Indexes kUsedKeys directly, so the position must be 0 to 3; GetBtnDisplay tests the range before
// asking about a stored position. A key that was never written reads as "false", meaning unused.
bool SocialBtnsController::IsUsed(int position) {
  return KeyValue::GetString(kUsedKeys[position], "false") != "false";
}

platform::GameObject* SocialBtnsController::Button(int position) const {
  switch (position) {
    case Facebook:
      return FacebookBtn.get();
    case Youtube:
      return YoutubeBtn.get();
    case Twitter:
      return TwitterBtn.get();
    case Instagram:
      return InstagramBtn.get();
  }
  return nullptr;
}

void SocialBtnsController::HideAll() {
  for (int i = 0; i < 4; ++i)
    if (platform::GameObject* b = Button(i)) b->SetActive(false);
}

void SocialBtnsController::Open() {
  // Activating the panel runs OnEnable, which comes back here: the display runs once per opening.
  if (opening_) return;
  opening_ = true;
  gameObject()->SetActive(true);
  const std::pair<platform::Text*, int> labels[] = {{FBCoinsTxt.get(), FBRewardCoins},
                                                    {YoutubeCoinsTxt.get(), YoutubeRewardCoins},
                                                    {TwitterCoinsTxt.get(), TwitterRewardCoins},
                                                    {InstagramCoinsTxt.get(), InstagramRewardCoins}};
  for (auto& [label, coins] : labels)
    if (label) label->SetText(std::to_string(coins));
  BtnType = KeyValue::GetInt(kBtnTypeKey, 0);
  HideAll();
  GetBtnDisplay();
  opening_ = false;
}

void SocialBtnsController::Close() { gameObject()->SetActive(false); }

// Each pass either shows a button and returns or stores the next candidate and tries again. With 1
// stored, Youtube used and Twitter unused, the first pass stores 2 and the second shows Twitter
// and stores 3.
void SocialBtnsController::GetBtnDisplay() {
  for (;;) {
    HideAll();
    IsFoundPossibility = false;
    // This exit keeps the loop finite: with all four used, no candidate could ever end it. The
    // buttons stay hidden.
    if (IsUsed(Facebook) && IsUsed(Youtube) && IsUsed(Twitter) && IsUsed(Instagram)) return;
    BtnType = KeyValue::GetInt(kBtnTypeKey, 0);
    bool in_range = BtnType >= 0 && BtnType <= 3;
    if (in_range && !IsUsed(BtnType)) {
      if (platform::GameObject* b = Button(BtnType)) b->SetActive(true);
      IsFoundPossibility = true;
      KeyValue::SetInt(kBtnTypeKey, BtnType + 1);  // 4 after Instagram; the next display wraps it
      return;
    }
    // A candidate past the last position wraps to the first. A stored value outside the positions goes
    // straight there: stepping it one at a time would end at the same place, or overflow at the maximum.
    int next = (in_range && BtnType < 3) ? BtnType + 1 : 0;
    KeyValue::SetInt(kBtnTypeKey, next);
  }
}

// The display moves on even when there is no manager to take the click.
void SocialBtnsController::FacebookBtnClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->FBLike(FBRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->YoutubeSubscribe(YoutubeRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->TwitterFollow(TwitterRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->InstagramFollow(InstagramRewardCoins);
  GetBtnDisplay();
}

}  // namespace game

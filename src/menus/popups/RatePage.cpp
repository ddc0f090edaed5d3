/*
 * Runs a star-rating popup and the event that reports its result. Open clears the stars and both
 * buttons, and StarClick lights stars and picks which button appears. Either button stores the
 * rated flag, raises the event and closes; RateClick can also start a coin reward. The subscriber
 * list is an immutable snapshot swapped atomically, so changes replace it instead of editing it.
 */
#include "menus/popups/RatePage.h"

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"
#include "platform/anim/Tween.h"

namespace game {
using common::RewardDescType;
using platform::Ease;
using platform::Tween;

int RateSuccessEvent::Add(Check fn) {
  const int token = next_token_.fetch_add(1);
  auto old = list_.load();
  std::shared_ptr<const List> next;
  // Builds a grown copy and swaps it in only if list_ is still old. On failure, which may be
  // spurious, the exchange reloads old and the copy is rebuilt, so another thread's change is not
  // lost.
  do {
    auto grown = std::make_shared<List>(*old);
    grown->emplace_back(token, fn);
    next = std::move(grown);
  } while (!list_.compare_exchange_weak(old, next));
  return token;
}

void RateSuccessEvent::Remove(int token) {
  auto old = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto shrunk = std::make_shared<List>();
    for (const auto& entry : *old)
      if (entry.first != token) shrunk->push_back(entry);
    // Equal sizes mean the token was not there, so an unknown or repeated removal changes nothing.
    if (shrunk->size() == old->size()) return;
    next = std::move(shrunk);
  } while (!list_.compare_exchange_weak(old, next));
}

void RateSuccessEvent::Clear() { list_.store(std::make_shared<const List>()); }

bool RateSuccessEvent::HasSubscribers() const { return !list_.load()->empty(); }

void RateSuccessEvent::Raise() const {
  // Holding this snapshot keeps the loop valid if a callback adds or removes subscribers; such
  // changes count from the next Raise.
  auto list = list_.load();
  for (const auto& entry : *list)
    if (entry.second) entry.second();
}

void RatePage::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &RatePage::Open);
  m.Add("Close", &RatePage::Close);
  m.Add("StarClick", &RatePage::StarClick);
  m.Add("RateClick", &RatePage::RateClick);
  m.Add("ThankYouClick", &RatePage::ThankYouClick);
}

void RatePage::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void RatePage::Open() {
  gameObject()->SetActive(true);
  for (auto& star : FillStars)
    if (star) star->SetActive(false);
  if (ThankYouBtn) ThankYouBtn->SetActive(false);
  if (RateBtn) RateBtn->SetActive(false);
  AdManager* ad = AdManager::instance.get();
  if (ad && Desc && !ad->RateDesc.empty()) Desc->SetText(ad->RateDesc);
  if (PopUp) {
    PopUp->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(PopUp.get(), {.y = 1000, .time = 0.4f, .easing = Ease::Spring, .local = true});
  }
}

void RatePage::Close() { gameObject()->SetActive(false); }

void RatePage::StarClick(int StarCount) {
  if (RateBtn) RateBtn->SetActive(false);
  if (ThankYouBtn) ThankYouBtn->SetActive(false);
  for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
    if (FillStars[i]) FillStars[i]->SetActive(true);
  // Four or more stars offer the rate button; three or fewer offer only the thank-you.
  platform::GameObject* shown = StarCount >= 4 ? RateBtn.get() : ThankYouBtn.get();
  if (shown) shown->SetActive(true);
}

void RatePage::ThankYouClick() {
  common::KeyValue::SetString(kRatedKey, "true");
  if (RateSuccessCallBack.HasSubscribers()) RateSuccessCallBack.Raise();
  Close();
}

void RatePage::RateClick() {
  common::KeyValue::SetString(kRatedKey, "true");
  AdManager* ad = AdManager::instance.get();
  if (ad && ad->RateCoins > 0)
    ad->StartCoroutine(ad->AddCoinsWithDelay(2, ad->RateCoins, RewardDescType::Rating));
  if (RateSuccessCallBack.HasSubscribers()) RateSuccessCallBack.Raise();
  Close();
}

}  // namespace game

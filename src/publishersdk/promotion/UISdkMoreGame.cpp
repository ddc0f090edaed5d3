/*
 * Fills the promotion list once from the MoreGames catalogue and turns clicks into calls on it.
 * Start schedules two repeating calls and then fills the entries; the click handlers work out an
 * entry's index from the tail of the clicked object's name. MoreGames::Instance() may be null: the
 * entries are then hidden and clicks do nothing.
 */
#include "publishersdk/promotion/UISdkMoreGame.h"

#include <charconv>

#include "platform/ui/Graphic.h"
#include "publishersdk/promotion/MoreGames.h"

void UISdkMoreGame::RegisterMethods(platform::MethodTable& m) {
  m.Add("ClickIconURL", &UISdkMoreGame::ClickIconURL);
  m.Add("ClickBannerURL", &UISdkMoreGame::ClickBannerURL);
  m.Add("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick);
  // Start hands "UpdateBanner" and "CheckDot" to InvokeRepeating as strings, so the names here and
  // there have to stay the same.
  m.Add("UpdateBanner", &UISdkMoreGame::UpdateBanner);
  m.Add("CheckDot", &UISdkMoreGame::CheckDot);
}

void UISdkMoreGame::Start() {
  InvokeRepeating("UpdateBanner", 2, 2);
  InvokeRepeating("CheckDot", 0, 0.5f);
  InitUI();
}

void UISdkMoreGame::InitUI() { InitPage(); }

void UISdkMoreGame::InitPage() {
  MoreGames* games = MoreGames::Instance();
  for (size_t i = 0; i < allIconObj.size(); ++i) {
    platform::GameObject* entry = allIconObj[i].get();
    if (!entry) continue;
    int idx = static_cast<int>(i);
    // The position in allIconObj is also the catalogue index, so reordering the list changes which
    // game an entry shows.
    if (!games || idx >= MoreGames::count) {
      entry->SetActive(false);
      continue;
    }
    if (auto* t = entry->transform()->Find("Icon"))
      if (auto* icon = t->gameObject()->GetComponent<platform::RawImage>())
        icon->SetTexture(games->GetNormalIconTexture(idx));
    if (auto* t = entry->transform()->Find("Title"))
      if (auto* title = t->gameObject()->GetComponent<platform::Text>())
        title->SetText(games->GetMoreGameTitle(idx));
    if (auto* t = entry->transform()->Find("Des"))
      if (auto* des = t->gameObject()->GetComponent<platform::Text>())
        des->SetText(games->GetMoreGameDes(idx));
  }
}

std::optional<int> UISdkMoreGame::IndexInName(const std::string& name, size_t skip) {
  if (name.size() <= skip) return std::nullopt;
  const char* first = name.data() + skip;
  const char* last = name.data() + name.size();
  int value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // from_chars stops at the first character that does not fit, so "Item3a" parses 3 but leaves end
  // before last and is rejected. A number too large for int is reported through ec.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

void UISdkMoreGame::ClickIconURL(platform::GameObject* obj) {
  if (!obj) return;
  auto idx = IndexInName(obj->name(), 4);
  if (!idx) return;
  if (MoreGames* games = MoreGames::Instance()) games->ClickUrl(*idx);
}

void UISdkMoreGame::ClickBannerURL(platform::GameObject* obj) {
  if (!obj) return;
  auto idx = IndexInName(obj->name(), 6);
  if (!idx) return;
  if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(*idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
  if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}

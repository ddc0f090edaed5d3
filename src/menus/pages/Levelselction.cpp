/*
 * Runs the level page from opening to launch. Opening slides the page in, moves the scroll bar to
 * the newest open grid page and queues a redraw of the map. A launch checks the level's data,
 * writes the hand-over values and labels, and loads the scene last. Leaving slides the page out
 * and queues both its switching off and the opening of the next page. The selected level and the
 * start and destination indexes are static, so the grid buttons and the map share them with the
 * launch.
 */
#include "menus/pages/Levelselction.h"

#include "adsservices/admanager/AdManager.h"
#include "common/HandOver.h"
#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "menus/pages/Menupage.h"
#include "menus/pages/Upgradepage.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "publishersdk/sdk/KelmoSdk.h"

namespace game {
using namespace platform;

namespace {
constexpr const char* kFirstLevelScene = "LEVEL1";
constexpr float kMapRedrawDelay = 0.25f;
constexpr int kVideoCoins = 5000;
constexpr float kPageSlideX = -1500;

template <class T>
const T* At(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[i] : nullptr;
}
// Index into a ten-entry table for a state number; stored data may hold any number.
int StateSlot(int state) { return ((state % 10) + 10) % 10; }
void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->SetText(s);
}
// Gives an empty label when the table is shorter than the wrapped state number; state -3 looks up
// entry 7.
std::string NameAt(const std::vector<std::string>& names, int state) {
  const std::string* s = At(names, StateSlot(state));
  return s ? *s : std::string();
}
}  // namespace

// Invoke and CancelInvoke name methods by string, so renaming a method means changing its entry
// here and those strings together.
void Levelselction::RegisterMethods(MethodTable& m) {
  m.Add("ShowLevelSelection", &Levelselction::ShowLevelSelection);
  m.Add("ClickedNext", &Levelselction::ClickedNext);
  m.Add("ClickedPrev", &Levelselction::ClickedPrev);
  m.Add("WatchVedio", &Levelselction::WatchVedio);
  m.Add("AddCash", &Levelselction::AddCash);
  m.Add("CheckCash", &Levelselction::CheckCash);
  m.Add("Playbuttonclicked", &Levelselction::Playbuttonclicked);
  m.Add("ShowMenu", &Levelselction::ShowMenu);
  m.Add("Showupgradepage", &Levelselction::Showupgradepage);
  m.Add("Disableit", &Levelselction::Disableit);
  m.Add("SelectLevelNow", &Levelselction::SelectLevelNow);
  RegisterMapMethods(m);
}

void Levelselction::Awake() {
  Obj = this;
  gameObject()->SetActive(false);
}

void Levelselction::Start() {
  if (WatchADButton) WatchADButton->SetActive(true);
}

// Ten levels share a grid page: 25 open levels give page 24 / 10 = 2 and position 2 / 8 = 0.25,
// while 81 or more give 1.
float Levelselction::ScrollValueFor(int open_levels) {
  if (open_levels <= 10) return 0;
  const int page = (open_levels - 1) / 10;
  return page >= kGridPages - 1 ? 1.0f : page / float(kGridPages - 1);
}

void Levelselction::ShowLevelSelection() {
  gameObject()->SetActive(true);
  Tween::MoveFrom(gameObject(), {.x = kPageSlideX, .time = kSlide, .local = true});
  const int open = GetHighestlevelunlocked();
  Log::Info("Max levels ::" + std::to_string(open));
  if (Scrollbar* bar = _scrollbar.get()) bar->SetValue(ScrollValueFor(open));
  HideList();
  // Drops a redraw still waiting from an earlier opening, so that reopening the page quickly
  // leaves a single one queued.
  CancelInvoke("Showtotalmapnow");
  Invoke("Showtotalmapnow", kMapRedrawDelay);
  CheckCash();
  if (AdManager* ads = AdManager::instance.get())
    ads->RunActions(common::PageType::LvlSelection, common::HandOver::LevelNumber, 0);
}

void Levelselction::ClickedNext() {
  // The index stops at 8, which puts the container at 8 * -1200 = -9600 for the last page.
  if (indexvalue <= kGridPages - 2) ++indexvalue;
  if (Containerobj)
    Tween::MoveTo(Containerobj.get(), {.x = indexvalue * -kPageWidth, .time = kSlide, .local = true});
}

void Levelselction::ClickedPrev() {
  if (indexvalue > 0) --indexvalue;
  if (Containerobj)
    Tween::MoveTo(Containerobj.get(), {.x = indexvalue * -kPageWidth, .time = kSlide, .local = true});
}

void Levelselction::CheckCash() {
  SetText(Availabelcashtext, std::to_string(common::KeyValue::GetInt(common::ProfileKeys::TotalCash, 0)));
}

void Levelselction::WatchVedio() {
  Ref<Levelselction> self(this);
  // The page may be gone (scene loaded) by the time the video ends.
  KelmoSdk::PlayVideo([self] {
    if (Levelselction* page = self.get()) page->AddCash();
  });
}

void Levelselction::AddCash() {
  if (Upgradepage* up = Upgradepage::Obj.get()) up->AddCash(kVideoCoins);
  CheckCash();
}

void Levelselction::SetRewardByPrice(int price) {
  switch (price) {
    case 0:
      Rewardvalue = 2000;
      break;
    case 5000:
      Rewardvalue = 4000;
      break;
    case 10000:
      Rewardvalue = 6000;
      break;
    default:
      break;
  }
}

void Levelselction::Playbuttonclicked() {
  const int n = Selectedlevlenumber;
  const GameConfigure* data = gameData.get();
  const int i = n - 1;
  const int* start = data ? At(data->Startpointindexes, i) : nullptr;
  const int* dest = data ? At(data->LevelIndexes, i) : nullptr;
  const std::string* sub = At(SubstationNames, i);
  const int* price = At(LevelPrices, i);
  // Everything is looked up before the first write, so a refused launch leaves the hand-over
  // values, the labels and the camera as they were. A selection of 0 ends here too, because index
  // -1 gives null pointers.
  if (!start || !dest || !sub || !price || !snm) {
    Log::Error("Levelselction: level " + std::to_string(n) + " has no complete level data; not launched");
    return;
  }
  Startpointindex = *start;
  Destinationpointindex = *dest;
  common::HandOver::MainstationNumber = Startpointindex;
  common::HandOver::DestinationStationNumber = Destinationpointindex;

  SetText(Startstate, NameAt(data->MainStationNames, Startpointindex));
  SetText(Endstate, NameAt(data->MainStationNames, Destinationpointindex));
  SetText(StartstationState, NameAt(Statnames, Startpointindex));
  SetText(EndstationState, NameAt(Statnames, Destinationpointindex));

  // The value lasts beyond one launch, so without clearing it a level with no substation would
  // keep the target of an earlier one.
  common::HandOver::TargetSubStationName.clear();
  if (!sub->empty()) {
    SetText(Endstate, *sub);
    common::HandOver::TargetSubStationName = *sub;
  }

  if (Menupage* menu = _Menupageref.get()) {
    if (menu->LoadinSet) menu->LoadinSet->SetActive(true);
    menu->ButtonSoundNow();
  }
  if (Camera* cam = Maincam.get()) cam->SetEnabled(false);
  SetRewardByPrice(*price);

  // Must be written before the scene loads, because Levelscontainer::Awake reads it to choose the
  // content object.
  common::HandOver::LevelNumber = n;
  if (n == 1) {
    SceneManager::LoadScene(kFirstLevelScene);
  } else {
    AssignTimerIndexvalue = n;
    SceneManager::LoadScene(snm->LevelName);
  }
}

void Levelselction::SlideOut() {
  Tween::MoveTo(gameObject(), {.x = kPageSlideX, .time = kSlide, .local = true});
  // Switching off waits as long as the slide lasts; doing it at once would hide the page before it
  // moved.
  Invoke("Disableit", kSlide);
  if (Menupage* menu = _Menupageref.get()) menu->ButtonSoundNow();
}

void Levelselction::ShowMenu() {
  SlideOut();
  if (Menupage* menu = _Menupageref.get()) menu->Invoke("MenupageOpen", kSlide);
}

void Levelselction::Showupgradepage() {
  SlideOut();
  if (Upgradepage* up = _upgradepageref.get()) up->Invoke("ShowUpgradepage", kSlide);
  Log::Info("Level number" + std::to_string(Tempdestinationindex + Startpointindex * 10));
}

void Levelselction::Disableit() {
  // SlideOut leaves the page at x -1500. ShowLevelSelection gives its tween only a starting x, so
  // the resting position has to be restored here.
  transform()->SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(false);
  if (Mapobj) Mapobj->SetActive(false);
  if (Camera* cam = Maincam.get()) cam->SetEnabled(false);
}

void Levelselction::SelectLevelNow(int) {}

}  // namespace game

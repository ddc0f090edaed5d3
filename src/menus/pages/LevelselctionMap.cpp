// The station map of the level page: picking the start and destination states, the map train and its
// trail, and buying a closed pair with coins.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "menus/pages/CheckToggle.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Menupage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

using common::KeyValue;
using common::ProfileKeys;
using platform::GameObject;
using platform::Ref;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetLabel(const Ref<platform::Text>& t, std::string s) {
  if (t) t->SetText(std::move(s));
}

void EnableButtonOf(const Ref<GameObject>& g) {
  if (!g) return;
  if (auto* b = g->GetComponent<platform::Button>()) b->SetEnabled(true);
}

bool ValidState(int s) { return s >= 0 && s < Levelselction::kStates; }

// Wraps into [0, n), also for a value written out of range elsewhere; steps wrap before adding.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

// The open-levels character of the pair; both indices are states.
bool PairOpen(int s, int d) {
  const std::string levels = KeyValue::GetString(ProfileKeys::Totallevelsunlocked);
  // Start 3 and destination 7 use character 37. A string too short to hold that character counts
  // the pair as closed.
  const size_t i = static_cast<size_t>(s * 10 + d);
  return i < levels.size() && levels[i] == '1';
}

// Only the stored value kFalse counts as first use; CheckStartpointIndex writes kTrue once a start
// has been picked.
bool FirstUse() { return KeyValue::GetString(ProfileKeys::Leveltutorialcheck) == common::kFalse; }

}  // namespace

void Levelselction::RegisterMapMethods(platform::MethodTable& m) {
  m.Add("ShowList", &Levelselction::ShowList);
  m.Add("HideList", &Levelselction::HideList);
  m.Add("CheckStartpointIndex", &Levelselction::CheckStartpointIndex);
  m.Add("StartpointNextAction", &Levelselction::StartpointNextAction);
  m.Add("StartpointPrevAction", &Levelselction::StartpointPrevAction);
  m.Add("DestinationpointNextAction", &Levelselction::DestinationpointNextAction);
  m.Add("DestinationpointPrevAction", &Levelselction::DestinationpointPrevAction);
  m.Add("PurchaseLevel", &Levelselction::PurchaseLevel);
  m.Add("Showupgrade", &Levelselction::Showupgrade);
  m.Add("Showtotalmapnow", &Levelselction::Showtotalmapnow);
  m.Add("EnableTrailTimer", &Levelselction::EnableTrailTimer);
  m.Add("Enableshownow", &Levelselction::Enableshownow);
  m.Add("RandomLevelAppearance", &Levelselction::RandomLevelAppearance);
}

int Levelselction::SlotDestination(int s, int t) const {
  if (!gameData || !ValidState(s) || t < 0 || t >= kSlots) return -1;
  // Rows are ten entries wide although only nine slots are used, so start 2 with slot 4 reads
  // entry 24. The size check after this covers tables that end early.
  const size_t i = static_cast<size_t>(t + s * 10);
  if (i >= gameData->LevelIndexes.size()) return -1;
  const int d = gameData->LevelIndexes[i];
  return ValidState(d) ? d : -1;
}

bool Levelselction::TakeSlot(int t) {
  const int d = SlotDestination(Startpointindex, t);
  if (d < 0) {
    platform::Log::Error("Levelselction: no destination state for start " + std::to_string(Startpointindex) +
                         " slot " + std::to_string(t));
    return false;
  }
  // Slot and destination change together, because the price is found by slot and the open check by
  // destination; changing one alone would show the price of a different pair.
  Tempdestinationindex = t;
  Destinationpointindex = d;
  return true;
}

void Levelselction::ButtonSound() {
  if (_Menupageref) _Menupageref->ButtonSoundNow();
}

// ---- the map

void Levelselction::SyncSlotToPair() {
  // A slot that already fits is kept. Otherwise the lowest fitting slot is taken, and when none
  // fits the old slot stays.
  if (SlotDestination(Startpointindex, Tempdestinationindex) == Destinationpointindex) return;
  for (int t = 0; t < kSlots; ++t)
    if (SlotDestination(Startpointindex, t) == Destinationpointindex) {
      Tempdestinationindex = t;
      return;
    }
}

void Levelselction::Showtotalmapnow() {
  // The panel describes the pair the map shows. A grid launch writes the start and destination but not
  // the slot, whose price the panel shows and a purchase takes, so the slot is found again first.
  SyncSlotToPair();
  CheckLevelStatus();
  if (_Trailrenderobj) _Trailrenderobj->Clear();
  HideMapIcons();
  ShowMapIcons();
  Show(Mapobj, true);
  if (Maincam) Maincam->SetEnabled(true);
}

void Levelselction::HideMapIcons() {
  for (auto& g : Soucestates) Show(g, false);
  for (auto& g : DestinationStates) Show(g, false);
}

void Levelselction::ShowMapIcons() {
  // A negative index turns into a huge size_t here, but the ValidState tests come first in the
  // condition, so it is never used to index the marker lists.
  const size_t s = static_cast<size_t>(Startpointindex), d = static_cast<size_t>(Destinationpointindex);
  if (!ValidState(Startpointindex) || !ValidState(Destinationpointindex) || s >= Soucestates.size() ||
      d >= DestinationStates.size() || !Soucestates[s] || !DestinationStates[d]) {
    platform::Log::Warning("Levelselction: no map markers for the pair " + std::to_string(Startpointindex) +
                           "-" + std::to_string(Destinationpointindex));
    return;
  }
  Soucestates[s]->SetActive(true);
  DestinationStates[d]->SetActive(true);
  // Both positions are kept for FixedUpdate, which moves the train towards Endpointpos. A pair
  // without markers has returned by now and leaves the earlier positions in place.
  Startpointpos = Soucestates[s]->transform()->position();
  Endpointpos = DestinationStates[d]->transform()->position();
  // The trail's texture repeats once per tenth of a unit between the markers.
  if (_Trailrenderobj) {
    // A distance of 2.34 units gives ceil(23.4) = 24 repeats; rounding up keeps at least one
    // repeat for any distance above zero.
    const float dist = platform::Vector3::Distance(Startpointpos, Endpointpos);
    _Trailrenderobj->material().mainTextureScale = {std::ceil(dist * 10.0f), 1.0f};
  }
  if (Trainobj) Trainobj->transform()->SetPosition(Startpointpos);
}

void Levelselction::FixedUpdate() {
  // The trail's time doubles as a switch for the train: StepDestination sets it to 0, which holds
  // the train at the start marker until EnableTrailTimer raises it again.
  if (!_Trailrenderobj || _Trailrenderobj->time() <= 0 || !Shownow || !Trainobj) return;
  platform::Transform* tr = Trainobj->transform();
  // Each step closes a share of the gap that remains, not a fixed distance. With a step of 0.02 s
  // the share is 0.02 * 5 = 0.1, so a gap of 10 becomes 9, then 8.1, and the train slows as it
  // gets near.
  tr->SetPosition(platform::Vector3::Lerp(tr->position(), Endpointpos,
                                          platform::Time::fixedDeltaTime() * kTrainApproach));
}

void Levelselction::EnableTrailTimer() {
  if (_Trailrenderobj) _Trailrenderobj->SetTime(kTrailTime);
}

// Shownow starts false and stays true once set here. Redrawing the icons also puts the train back
// on the start marker, so its travel begins there.
void Levelselction::Enableshownow() {
  Shownow = true;
  HideMapIcons();
  ShowMapIcons();
}

// ---- the pair panel

void Levelselction::CheckLevelStatus() {
  // The panel begins as closed, with the buy button shown, and changes to the play button only
  // when both states are valid and the pair is open.
  Show(Buybtn, true);
  Show(Playbtn, false);
  const int t = Tempdestinationindex;
  if (t >= 0 && static_cast<size_t>(t) < LevelPrices.size()) {
    const int price = LevelPrices[static_cast<size_t>(t)];
    SetLabel(Pricetext, std::to_string(price));
    // Showing a price also sets the reward, so a slot priced 5000 leaves a reward of 4000.
    // Playbuttonclicked sets it again from the price entry of the launched level.
    SetRewardByPrice(price);
  } else {
    SetLabel(Pricetext, "");
  }
  const int s = Startpointindex, d = Destinationpointindex;
  if (ValidState(s) && ValidState(d) && PairOpen(s, d)) {
    Show(Buybtn, false);
    Show(Playbtn, true);
  }
  SetLabel(Startpointtext, ValidState(s) ? Statnames[static_cast<size_t>(s)] : "");
  SetLabel(Endpointext, ValidState(d) ? Statnames[static_cast<size_t>(d)] : "");
  CheckCash();
}

// ---- stepping

void Levelselction::StepStart(int dir) {
  int s = Wrap(Wrap(Startpointindex, kStates) + dir, kStates);
  // Skips the state that is the current destination, so start and destination stay different even
  // if TakeSlot then finds nothing. From start 9 a step forward gives 0, or 1 when 0 is the
  // destination.
  if (s == Destinationpointindex) s = Wrap(s + dir, kStates);
  Startpointindex = s;
  FinishStartStep();
}

void Levelselction::FinishStartStep() {
  // Slots are numbered separately for each start, so the old slot would lead somewhere else; the
  // destination begins again at slot 0.
  TakeSlot(0);
  CheckLevelStatus();
  ButtonSound();
}

void Levelselction::StartpointNextAction() { StepStart(+1); }
void Levelselction::StartpointPrevAction() { StepStart(-1); }

void Levelselction::StepDestination(int dir) {
  // Steps through slots, not states, so the order of destinations is that of the start's row in
  // the table. After slot 8 comes slot 0, and a slot leading back to the start is passed over.
  int t = Wrap(Wrap(Tempdestinationindex, kSlots) + dir, kSlots);
  if (SlotDestination(Startpointindex, t) == Startpointindex) t = Wrap(t + dir, kSlots);
  TakeSlot(t);
  CheckLevelStatus();
  HideMapIcons();
  ShowMapIcons();
  if (_Trailrenderobj) {
    _Trailrenderobj->Clear();
    _Trailrenderobj->SetTime(0);
  }
  // Restarts the quarter-second wait on each press; otherwise the timer of an earlier press could
  // switch the trail on too soon after this one.
  CancelInvoke("EnableTrailTimer");
  Invoke("EnableTrailTimer", 0.25f);
  ButtonSound();
}

void Levelselction::DestinationpointNextAction() { StepDestination(+1); }
void Levelselction::DestinationpointPrevAction() { StepDestination(-1); }

// ---- the list

void Levelselction::CheckStartpointIndex(int Indexvalue) {
  // A bad index is refused before anything is written, so the shown pair and the list stay as they
  // are.
  if (!ValidState(Indexvalue)) {
    platform::Log::Warning("Levelselction: no state " + std::to_string(Indexvalue));
    return;
  }
  Startpointindex = Indexvalue;
  TakeSlot(0);
  CheckLevelStatus();
  HideList();
  StartCoroutine(RandomLevelAppearance());
  ButtonSound();
  if (FirstUse()) {
    // Has to follow HideList, which has just shown this button again.
    Show(Dropdownbuttondown, false);
    EnableButtonOf(Playbtn);
    Show(Showhand2, false);
    KeyValue::SetString(ProfileKeys::Leveltutorialcheck, common::kTrue);
    EnableButtonOf(Backbutton);
  }
}

// Flickers through ten random destinations before settling. The waits grow from 0.01 to 0.09 s,
// 0.45 s together, and the last is 0.15 s, so the show lasts about 0.6 s. Each round writes the
// shared pair, so the destination is not final until the loop has ended.
platform::Coroutine Levelselction::RandomLevelAppearance() {
  co_await platform::WaitForSeconds{0};
  for (int k = 1; k <= 10; ++k) {
    TakeSlot(platform::Random::Range(0, kSlots));
    CheckLevelStatus();
    co_await platform::WaitForSeconds{k < 10 ? k * 0.01f : 0.15f};
  }
  // The final slot is fixed, not random: slot 1 for start 0 and slot 0 for the other starts.
  TakeSlot(Startpointindex == 0 ? 1 : 0);
  CheckLevelStatus();
  HideMapIcons();
  ShowMapIcons();
  if (_Trailrenderobj) {
    _Trailrenderobj->Clear();
    _Trailrenderobj->SetTime(0);
  }
  EnableTrailTimer();
}

void Levelselction::ShowList() {
  if (_Listanim) _Listanim->SetTrigger("Listdown");
  CheckToggle* current = nullptr;
  for (size_t i = 0; i < AllStatesbtns.size(); ++i) {
    if (!AllStatesbtns[i]) continue;
    auto* toggle = AllStatesbtns[i]->GetComponent<CheckToggle>();
    if (!toggle) continue;
    toggle->DisableToggleobj();
    if (i < Statnames.size()) SetLabel(toggle->Statename, Statnames[i]);
    // The current state's toggle is only remembered here and set after the loop, when the others
    // have been cleared.
    if (static_cast<int>(i) == Startpointindex) current = toggle;
  }
  if (current) current->SetToggleobj();
  Show(Dropdownbuttondown, false);
  Show(Dropdownupbutton, true);
  if (_Menupageref) _Menupageref->Playselectionbuttonsound();
  // Runs after the normal arrow setup because it overrides it: both arrows stay hidden, and
  // Showhand2 remains until a start is picked.
  if (FirstUse()) {
    Show(Dropdownbuttondown, false);
    Show(Dropdownupbutton, false);
    Show(Showhand1, false);
    Show(Showhand2, true);
  }
}

void Levelselction::HideList() {
  if (_Listanim) _Listanim->SetTrigger("Listup");
  Show(Dropdownbuttondown, true);
  Show(Dropdownupbutton, false);
}

// ---- buying and playing

void Levelselction::PurchaseLevel() {
  // A price of 0 is accepted and a negative one refused. A pair that is already open costs
  // nothing, and with too few coins only the button sound follows.
  const int s = Startpointindex, d = Destinationpointindex, t = Tempdestinationindex;
  const bool priced =
      t >= 0 && static_cast<size_t>(t) < LevelPrices.size() && LevelPrices[static_cast<size_t>(t)] >= 0;
  if (!priced || !ValidState(s) || !ValidState(d)) {
    platform::Log::Warning("Levelselction: the pair " + std::to_string(s) + "-" + std::to_string(d) +
                           " has no price; nothing bought");
  } else if (!PairOpen(s, d)) {
    const int price = LevelPrices[static_cast<size_t>(t)];
    const int cash = KeyValue::GetInt(ProfileKeys::TotalCash);
    if (cash >= price) {
      {
        // The inner scope ends the event before CheckLevelStatus reads the coins and the open
        // levels back from the profile.
        KeyValue::Event purchase;
        KeyValue::SetInt(ProfileKeys::TotalCash, cash - price);
        // Levels count from 1, so start 2 and destination 5 open level 26, one more than the index
        // 25 that PairOpen reads.
        SetLevelStatus(s * 10 + d + 1);
      }
      CheckLevelStatus();
    }
  }
  ButtonSound();
}

int Levelselction::LevelOfPair() const {
  if (!gameData) return 0;
  // The shorter table sets the limit, so neither is read past its end. If two levels run between
  // the same states, the lower number is returned.
  const size_t n = std::min(gameData->Startpointindexes.size(), gameData->LevelIndexes.size());
  for (size_t i = 0; i < n; ++i)
    if (gameData->Startpointindexes[i] == Startpointindex &&
        gameData->LevelIndexes[i] == Destinationpointindex)
      return static_cast<int>(i) + 1;
  return 0;
}

void Levelselction::Showupgrade() {
  // Before any grid choice the map plays the grid level that runs between the shown pair.
  if (Selectedlevlenumber == 0) {
    // A result of 0 equals the unset value, so a pair without a level leaves the choice open and
    // the next press searches again.
    Selectedlevlenumber = LevelOfPair();
    if (Selectedlevlenumber == 0) {
      platform::Log::Warning("Levelselction: no level runs from " + std::to_string(Startpointindex) + " to " +
                             std::to_string(Destinationpointindex));
      return;
    }
  }
  platform::Tween::MoveTo(gameObject(),
                          {.x = -1500.0f, .time = 0.15f, .easing = platform::Ease::Linear, .local = true});
  Invoke("Disableit", 0.15f);
  Playbuttonclicked();
  ButtonSound();
  platform::Log::Info("Level number" + std::to_string(Tempdestinationindex + Startpointindex * 10));
}

}  // namespace game

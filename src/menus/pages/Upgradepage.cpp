/*
 * Shows one train at a time with the one button that fits it: select, share or buy. The previous
 * and next buttons move Currenttrainnum, which LateUpdate follows with the camera, while
 * CheckTrain sets CurrentTrainIndex, the train that buying and sharing act on. Buying and sharing
 * both end in PurchaseSucceded, which marks the train in the stored ownership string and refreshes
 * the buttons. GotoIngame hands the selection on and opens the level page, whereas ShowMenu
 * returns to the menu.
 */
#include "menus/pages/Upgradepage.h"

#include "adsservices/admanager/AdManager.h"
#include "common/HandOver.h"
#include "common/KeyValue.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Menupage.h"
#include "menus/pages/Storepage.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"

namespace game {

using common::KeyValue;
using platform::GameObject;
using platform::Ref;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// The owned-trains string is ten characters from the first run; one read short counts as not owned.
constexpr size_t kTrainStringLength = 10;

// Character i of the stored string is '1' for an owned train: with "1010000000", trains 0 and 2
// are owned. An index outside the string, or an empty string, gives false.
bool Owned(int i) {
  const std::string s = KeyValue::GetString(common::ProfileKeys::AlltrainsStatus);
  return i >= 0 && static_cast<size_t>(i) < s.size() && s[static_cast<size_t>(i)] == '1';
}

template <class T>
bool Has(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

void Upgradepage::RegisterMethods(platform::MethodTable& m) {
  m.Add("ShowUpgradepage", &Upgradepage::ShowUpgradepage);
  m.Add("ShowMenu", &Upgradepage::ShowMenu);
  m.Add("Previousbuttonclicked", &Upgradepage::Previousbuttonclicked);
  m.Add("Nextbuttonclicked", &Upgradepage::Nextbuttonclicked);
  m.Add("ShowTrainsNow", &Upgradepage::ShowTrainsNow);
  m.Add("PurchaseTrain", &Upgradepage::PurchaseTrain);
  m.Add("ShareFunc", &Upgradepage::ShareFunc);
  m.Add("Unlockforshare", &Upgradepage::Unlockforshare);
  m.Add("GotoIngame", &Upgradepage::GotoIngame);
  m.Add("AddCash", &Upgradepage::AddCash);
  m.Add("ShowCashNow", &Upgradepage::ShowCashNow);
  m.Add("Checkalltrains", &Upgradepage::Checkalltrains);
  m.Add("Disableit", &Upgradepage::Disableit);
}

void Upgradepage::Awake() {
  Obj = this;
  gameObject()->SetActive(false);
}

void Upgradepage::LateUpdate() {
  if (!Upgradecam || !Has(AllCampos, Currenttrainnum) || !AllCampos[static_cast<size_t>(Currenttrainnum)])
    return;
  const platform::Transform* view = AllCampos[static_cast<size_t>(Currenttrainnum)]->transform();
  platform::Transform* cam = Upgradecam->transform();
  // With frames of 0.02 s this is 0.1, so the camera covers a tenth of the remaining gap each
  // frame and slows as it nears the viewpoint.
  const float t = platform::Time::deltaTime() * kGlide;
  cam->SetPosition(platform::Vector3::Lerp(cam->position(), view->position(), t));
  cam->SetRotation(platform::Quaternion::Lerp(cam->rotation(), view->rotation(), t));
}

void Upgradepage::ButtonSound() {
  if (_Menupageobj) _Menupageobj->ButtonSoundNow();
}

// ---- opening and closing

void Upgradepage::ShowUpgradepage() {
  gameObject()->SetActive(true);
  platform::Tween::MoveFrom(gameObject(), {.x = kSlide, .time = kSlideTime, .local = true});
  if (_Upgradecam) _Upgradecam->SetEnabled(true);
  ShowTrainsNow(Currenttrainnum);
  ShowCashNow();
  Show(Handanim, false);
  Show(Menucam, false);
  Show(Upgradeset, true);
  if (KeyValue::GetString(Handanimshown) == common::kFalse) KeyValue::SetString(Handanimshown, common::kTrue);
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::Upgrade, common::HandOver::LevelNumber, 0);
}

void Upgradepage::ShowMenu() {
  // Left on, it would keep drawing the train set over the menu's own backdrop.
  if (_Upgradecam) _Upgradecam->SetEnabled(false);
  if (Menupage::Obj) Menupage::Obj->Invoke("MenupageOpen", kSlideTime);
  platform::Tween::MoveTo(gameObject(), {.x = kSlide, .time = kSlideTime, .local = true});
  // Disableit waits for the slide to finish, as it also moves the panel back to its origin.
  Invoke("Disableit", kSlideTime);
  ButtonSound();
  Show(Menucam, true);
  Show(Upgradeset, false);
}

void Upgradepage::GotoIngame() {
  if (_Upgradecam) _Upgradecam->SetEnabled(false);
  platform::Tween::MoveTo(gameObject(), {.x = kSlide, .time = kSlideTime, .local = true});
  Invoke("Disableit", 0);
  Show(Upgradeset, false);
  if (_Levelselectionobj) _Levelselectionobj->ShowLevelSelection();
  ButtonSound();
  CurrentTrainIndex = Currenttrainnum;
  // The handed-over number counts from 1: train 0 goes out as 1 and train 4 as 5.
  common::HandOver::Engineselected = Currenttrainnum + 1;
}

void Upgradepage::Disableit() {
  transform()->SetLocalPosition(platform::Vector3::Zero());
  gameObject()->SetActive(false);
  Show(Handanim, false);
}

// ---- trains

void Upgradepage::ShowTrainsNow(int Indexvalue) {
  CheckTrain(Indexvalue);
  CurrentTrainIndex = Indexvalue;
  ButtonSound();
  if (Handanim && Handanim->activeSelf()) Handanim->SetActive(false);
}

// Hides all three buttons, then shows at most one. Ownership wins over sharing, and sharing over
// price, so a train marked for sharing shows no buy button even if it has a price. It also makes i
// the train that PurchaseTrain and ShareFunc act on.
void Upgradepage::CheckTrain(int i) {
  Show(Sharebuttontounlock, false);
  Show(Buybtn, false);
  Show(Selectbtn, false);
  if (Owned(i)) {
    Show(Selectbtn, true);
  } else if (Has(Shareunlocktrains, i) && Shareunlocktrains[static_cast<size_t>(i)] != 0) {
    Show(Sharebuttontounlock, true);
  } else if (Has(_AllTrainPrices, i)) {
    Show(Buybtn, true);
    if (_Pricetext) _Pricetext->SetText(std::to_string(_AllTrainPrices[static_cast<size_t>(i)]));
  } else {
    platform::Log::Warning("Upgradepage: no price for train " + std::to_string(i));
  }
  CurrentTrainIndex = i;
}

void Upgradepage::Checkalltrains() {
  for (int i = 0; i < kTrains; ++i) CheckTrain(i);
}

void Upgradepage::Previousbuttonclicked() {
  if (Currenttrainnum > 0) --Currenttrainnum;
  CheckTrain(Currenttrainnum);
}

void Upgradepage::Nextbuttonclicked() {
  // With five trains the last step is from 3 to 4; at 4 the number stays, so there is no
  // wrap-around.
  if (Currenttrainnum <= kTrains - 2) ++Currenttrainnum;
  CheckTrain(Currenttrainnum);
}

void Upgradepage::PurchaseTrain() {
  const int i = CurrentTrainIndex;
  // A negative price is refused, since subtracting it would add coins.
  if (!Has(_AllTrainPrices, i) || _AllTrainPrices[static_cast<size_t>(i)] < 0) {
    platform::Log::Warning("Upgradepage: no price for train " + std::to_string(i) + "; nothing bought");
  } else if (!Owned(i)) {
    const int price = _AllTrainPrices[static_cast<size_t>(i)];
    const int cash = KeyValue::GetInt(TotalCash);
    // Cash equal to the price is enough: 300 coins buy a train at 300 and leave 0. With less,
    // nothing is written.
    if (cash >= price) {
      KeyValue::Event purchase;
      KeyValue::SetInt(TotalCash, cash - price);
      PurchaseSucceded(i);
    }
  }
  ShowCashNow();
  ButtonSound();
}

void Upgradepage::PurchaseSucceded(int i) {
  if (i < 0 || static_cast<size_t>(i) >= kTrainStringLength) {
    platform::Log::Warning("Upgradepage: no train " + std::to_string(i));
    return;
  }
  std::string s = KeyValue::GetString(AlltrainsStatus);
  // Pads a short or empty string with '0' before the write: "1" with i = 2 becomes "1010000000". A
  // longer string keeps its length.
  if (s.size() < kTrainStringLength) s.resize(kTrainStringLength, '0');
  s[static_cast<size_t>(i)] = '1';
  KeyValue::SetString(AlltrainsStatus, s);
  CheckTrain(i);
}

void Upgradepage::ShareFunc() {
  // The train is the one on show at the press: browsing during the wait does not unlock another.
  share_train_ = CurrentTrainIndex;
  // A second press restarts the wait, so one unlock runs, for the latest train.
  CancelInvoke("Unlockforshare");
  Invoke("Unlockforshare", kShareWait);
}

void Upgradepage::Unlockforshare() {
  // PurchaseSucceded ends in CheckTrain, which would leave the shared train's buttons up; the
  // shown index is kept so that they can be restored.
  const int shown = CurrentTrainIndex;
  PurchaseSucceded(share_train_);
  if (shown != share_train_) CheckTrain(shown);
}

// ---- coins

void Upgradepage::ShowCashNow() {
  if (_Storetext) _Storetext->SetText(std::to_string(KeyValue::GetInt(TotalCash)));
}

void Upgradepage::AddCash(int num) {
  Storepage::Addcoins(num);
  ShowCashNow();
}

}  // namespace game

/*
 * Switches the page's canvas parts on and off with its object, and restarts the run once the video
 * has played. Resumenow reads the cause of the stop from the timer flag and the CheckTrigger
 * flags, undoes it, then clears the flags and hides the page.
 */
#include "levelplay/hud/Resumepage.h"

#include "levelplay/cameras/Camfollow.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "platform/ui/Canvas.h"
#include "publishersdk/sdk/KelmoSdk.h"

namespace game {
using namespace platform;

void Resumepage::RegisterMethods(MethodTable& m) {
  m.Add("Resumebuttonclicked", &Resumepage::Resumebuttonclicked);
  m.Add("Resumenow", &Resumepage::Resumenow);
}

void Resumepage::OnEnable() {
  if (_Thiscanvas) _Thiscanvas->SetEnabled(true);
  if (_Thiscanvasscaler) _Thiscanvasscaler->SetEnabled(true);
  if (_Thisgraphicraycaster) _Thisgraphicraycaster->SetEnabled(true);
  if (Watchvideobtn) Watchvideobtn->SetActive(true);
}

void Resumepage::OnDisable() {
  if (_Thiscanvas) _Thiscanvas->SetEnabled(false);
  if (_Thiscanvasscaler) _Thiscanvasscaler->SetEnabled(false);
  if (_Thisgraphicraycaster) _Thisgraphicraycaster->SetEnabled(false);
}

void Resumepage::Resumebuttonclicked() {
  // The page may be gone by the time the video ends (home from under it); the action then does nothing.
  Ref<Resumepage> self = this;
  KelmoSdk::PlayVideo([self] {
    if (Resumepage* page = self.get()) page->Resumenow();
  });
}

void Resumepage::Resumenow() {
  UIcontrols* ui = UIcontrols::Obj.get();
  if (!ui) return;
  Engine* engine = Engine::Obj.get();
  // More time is given only after a time-out. The bodies must stop being kinematic, or forces
  // could not move the train.
  if (ui->IsTimerstopped) {
    ui->Targetseconds = UIcontrols::kResumeSeconds;
    ui->IsTimerstopped = false;
    if (engine) {
      for (auto& b : engine->_Enginebodies)
        if (b) b->SetIsKinematic(false);
      engine->IsEngingIdle = false;
    }
  }
  // Cancelled first, so that a timer still running is not joined by a second one counting
  // alongside it.
  ui->CancelInvoke("ShowTimer");
  ui->InvokeRepeating("ShowTimer", 0, 1);
  ui->Enablecontrols();
  // Has to come before the two flags are cleared below.
  if ((CheckTrigger::IsCrashed || CheckTrigger::IsStationSkipped) && engine) engine->ResetEngineAtSavepoint();
  if (CheckTrigger::IsStationSkipped) {
    CheckTrigger::IsStationSkipped = false;
    // CheckStation sits on the parent of the finish point, so its collider is switched on again
    // from there before the reference is dropped.
    if (GameObject* stop = CheckTrigger::Finishpointobj.get()) {
      if (Transform* p = stop->transform()->parent())
        if (auto* st = p->gameObject()->GetComponent<CheckStation>()) st->EnableColliderobj();
      CheckTrigger::Finishpointobj = nullptr;
    }
  } else if (CheckTrigger::Finishpointobj && ui->_Fillamount) {
    ui->_Fillamount->gameObject()->SetActive(true);
  }
  if (ui->_Camfollow) ui->_Camfollow->IsCameraEnable = false;
  ui->IsShowOnce = false;
  CheckTrigger::IsCrashed = false;
  gameObject()->SetActive(false);
}

}  // namespace game

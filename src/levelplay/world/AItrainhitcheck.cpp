/*
 * Turns a coach's collision into two results: the computer-driven train disappears, and the crash
 * page is queued on the CheckTrigger found through Engine::Obj. The first happens even if the
 * second finds no engine or trigger.
 */
#include "levelplay/world/AItrainhitcheck.h"

#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Settingspage.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace game {

void AItrainhitcheck::Start() {
  if (auto* s = gameObject()->GetComponent<AudioSource>(); s && Settingspage::isMute) s->SetMute(true);
}

void AItrainhitcheck::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Playerbhogies")) return;
  if (Transform* parent = transform()->parent()) {
    if (auto* anim = parent->gameObject()->GetComponent<Animator>()) {
      anim->SetEnabled(false);
      // This also deactivates the part running this code, but the method carries on; the delayed
      // call below is placed on the player's train, not here.
      parent->gameObject()->SetActive(false);
    }
  }
  // Stops further coaches from hitting this part, which matters when the parent has no Animator
  // and so stays visible.
  if (auto* own = gameObject()->GetComponent<Collider>()) own->SetEnabled(false);

  Engine* engine = Engine::Obj.get();
  if (!engine || engine->_Enginebodies.empty() || !engine->_Enginebodies[0]) return;
  CheckTrigger* trigger = engine->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>();
  if (!trigger) return;
  // A crash already under way opens its own resume page; a second one would fire after the resume.
  if (CheckTrigger::IsCrashed || trigger->IsInvoking("ShowResumepage")) return;
  if (UIcontrols* ui = UIcontrols::Obj.get(); ui && ui->_Resumepagetitletext)
    ui->_Resumepagetitletext->SetText("CRASHED!");
  trigger->Invoke("ShowResumepage", kCrashDelay);
}

}  // namespace game

/*
 * Sends the flags to the animator in the Update after changeState is raised, then clears
 * everything for the next request.
 */
#include "levelplay/passengers/CharacterAnimator.h"

#include "platform/core/GameObject.h"

namespace game {

void CharacterAnimator::OnEnable() {
  if (!_characterAnim) _characterAnim = this;
}

void CharacterAnimator::Update() {
  if (changeState) ChangeState();
}

void CharacterAnimator::ChangeState() {
  bool* ranked[] = {&walk, &run, &sit, &drive, &idle};
  bool won = false;
  // With run and idle both set, run wins and idle is dropped, so only "Run" is sent as true.
  for (bool* f : ranked) {
    if (won) *f = false;
    if (*f) won = true;
  }
  if (platform::Animator* a = _self.get()) {
    a->SetBool("Idle", idle);
    a->SetBool("Walk", walk);
    a->SetBool("Run", run);
    a->SetBool("Sit", sit);
    a->SetBool("Drive", drive);
  }
  walk = idle = run = sit = drive = changeState = false;
}

}  // namespace game

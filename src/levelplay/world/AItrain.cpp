/*
 * Runs the train's sound, signal boards and physics hand-over as separate steps that can be called
 * by their registered names. Sound steps look up the source on the first car at each use, so a
 * train without one still shows its boards and releases its cars.
 */
#include "levelplay/world/AItrain.h"

#include "menus/pages/Settingspage.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

namespace game {

void AItrain::RegisterMethods(MethodTable& m) {
  m.Add("StartsoundNow", &AItrain::StartsoundNow);
  m.Add("ShowSignalnow", &AItrain::ShowSignalnow);
  m.Add("StopSoundNow", &AItrain::StopSoundNow);
  m.Add("Enablerigidbodies", &AItrain::Enablerigidbodies);
  m.Add("Disableobjectnow", &AItrain::Disableobjectnow);
}

AudioSource* AItrain::PassSource() const {
  // The empty test must come first, since indexing an empty vector is undefined.
  if (_Allbogies.empty() || !_Allbogies[0]) return nullptr;
  return _Allbogies[0]->gameObject()->GetComponent<AudioSource>();
}

void AItrain::Start() {
  // Like every level sound, the pass-by sound is silent while the game is muted.
  if (AudioSource* s = PassSource(); s && Settingspage::isMute) s->SetMute(true);
}

void AItrain::StartsoundNow() {
  if (AudioSource* s = PassSource()) {
    s->SetClip(_Passtrainclip);
    s->SetLoop(true);
    s->Play();
  }
  ShowSignalnow();
}

void AItrain::ShowSignalnow() {
  for (auto& board : _Signalboards) {
    if (!board) continue;
    // Enabled before the trigger is set, so the animator is already running when it arrives.
    board->SetEnabled(true);
    board->SetTrigger("Shownow");
  }
}

void AItrain::StopSoundNow() {
  if (AudioSource* s = PassSource()) {
    s->SetLoop(true);
    s->Stop();
  }
}

void AItrain::Enablerigidbodies() {
  for (auto& car : _Allbogies)
    if (car) car->SetIsKinematic(false);
}

void AItrain::Disableobjectnow() { gameObject()->SetActive(false); }

}  // namespace game

#include "levelplay/world/Enableallnow.h"

using namespace platform;

namespace game {

void Enableallnow::RegisterMethods(MethodTable& m) { m.Add("Enableall", &Enableallnow::Enableall); }

void Enableallnow::Awake() {
  Instanceobj = this;
  count = 0;
  Invoke("Enableall", kFirstDelay);
}

void Enableallnow::Enableall() {
  if (count < 0 || count >= static_cast<int>(Piecenumbers.size())) return;
  // A number without a prepared piece is skipped in its turn; the order of the others stays.
  const int k = Piecenumbers[count];
  if (k >= 1 && k <= static_cast<int>(obj.size()) && obj[k - 1]) obj[k - 1]->SetActive(true);
  ++count;
  Invoke("Enableall", kInterval);
}

}  // namespace game

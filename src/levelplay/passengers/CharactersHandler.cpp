/*
 * Start lists the direct children that carry a Charactermove; MoveCharactersIntoBhogie later sends
 * those whose Level equals CheckCharacterLevel walking. Children added after Start are not in the
 * list.
 */
#include "levelplay/passengers/CharactersHandler.h"

#include "levelplay/passengers/Charactermove.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace game {

void CharactersHandler::Start() {
  Obj = this;
  _Allchars.clear();
  for (Transform* child : transform()->children())
    if (auto* c = child->gameObject()->GetComponent<Charactermove>()) _Allchars.push_back(c);
}

void CharactersHandler::MoveCharactersIntoBhogie() {
  for (auto& c : _Allchars)
    if (c && c->Level == CheckCharacterLevel) c->Walknow();
}

}  // namespace game

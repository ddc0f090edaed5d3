/*
 * Draws one grid button from the stored level and star status and launches its level when pressed.
 * Enabling the button queues the redraw after a short delay. A press reads the status again and
 * passes the level number to the page through its static selection.
 */
#include "menus/pages/Levelstatus.h"

#include <string>

#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {
using namespace platform;

void Levelstatus::RegisterMethods(MethodTable& m) {
  m.Add("Checklevelstatus", &Levelstatus::Checklevelstatus);
  m.Add("Gotolevel", &Levelstatus::Gotolevel);
  m.Add("Getlevelelements", &Levelstatus::Getlevelelements);
}

void Levelstatus::OnEnable() { Invoke("Checklevelstatus", kRefreshDelay); }

void Levelstatus::Checklevelstatus() {
  if (Button* b = _currentbutton.get()) b->SetEnabled(true);
  Image* image = Currentimage.get();
  // The locked picture is set first and replaced only when the level turns out to be open.
  if (image) image->SetSprite(Lockedlevel);
  if (Levelselction::GetLevelStatus(Levelnumber) == 1) {
    if (image) image->SetSprite(Unlockedlevel);
    if (Text* t = _levelnumbertext.get()) t->SetText(std::to_string(Levelnumber));
    const int stars = Levelselction::GetLevelStarstatus(Levelnumber);
    // The second limit keeps a stored count above 3 from indexing past the array.
    for (int i = 0; i < stars && i < static_cast<int>(Allstars.size()); ++i)
      if (Allstars[i]) Allstars[i]->SetActive(true);
  } else {
    for (auto& star : Allstars)
      if (star) star->SetActive(false);
  }
}

void Levelstatus::Gotolevel() {
  if (Levelselction::GetLevelStatus(Levelnumber) != 1) return;
  // Must be set before the call, because Playbuttonclicked takes the level from this static and
  // not from an argument.
  Levelselction::Selectedlevlenumber = Levelnumber;
  if (Levelselction* page = Levelselction::Obj.get()) page->Playbuttonclicked();
}

void Levelstatus::Getlevelelements() {
  const auto& children = transform()->children();
  auto child = [&](size_t i) -> GameObject* {
    return i < children.size() ? children[i]->gameObject() : nullptr;
  };
  for (size_t i = 0; i < Allstars.size(); ++i) Allstars[i] = child(i + 1);
  if (GameObject* label = child(0)) _levelnumbertext = label->GetComponent<Text>();
  Currentimage = gameObject()->GetComponent<Image>();
  _currentbutton = gameObject()->GetComponent<Button>();
  if (Text* t = _levelnumbertext.get()) t->SetText(std::to_string(Levelnumber));
}

}  // namespace game

/*
 * Builds two switched-off panels under the HUD root, each with a tutorial component that is wired
 * to its own set of hint texts. The slider panel is also given the live HUD controls, which are
 * read from the UI object during the call, so those must be filled in beforehand. Both panels are
 * then stored back in that UI object, through which later code can reach them to switch them on.
 */
#include "content/TutorialHud.h"

#include "content/Builders.h"
#include "content/HudKit.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/physics/Physics.h"
#include "platform/render/TextMesh.h"

namespace content {
using namespace platform;

namespace {
// Every hint gets the same placement values, so two active on one panel would overlap; each
// therefore starts inactive.
GameObject* Hint(GameObject* parent, const std::string& name, const std::string& text) {
  TextMesh* t = LevelHudKit().Text(parent, name, 0, 0.9f, text, 0.28f, 10.4f);
  t->SetColor({1, 0.9f, 0.3f, 1});
  KeepOnScreen(t->gameObject(), true);
  t->gameObject()->SetActive(false);
  return t->gameObject();
}
}  // namespace

void BuildTutorialHud(const LevelHud& hud) {
  game::UIcontrols* ui = hud.ui;
  // The slider tutorial, shown by the HUD on level 1.
  GameObject* tut_obj = Child(hud.root, "Tutorialobj");
  // Off before the component is added, so its fields are filled in while the panel is inactive.
  tut_obj->SetActive(false);
  auto* tut = tut_obj->AddComponent<game::Tutorial>();
  tut->Pausebtn = ui->Pausebtn;
  tut->Camerabtn = ui->Camerabtn;
  // Mapbutton is dereferenced here for its collider, so it must already exist.
  tut->Mapbutton = ui->Mapbutton->GetComponent<BoxCollider>();
  tut->Horizontalcontrol = ui->Turncollider;
  tut->Verticalcontrol = ui->Accelcollider;
  tut->Gearcontrol = ui->Gearbutton;
  tut->_Controlsdragobj = hud.throttle;
  tut->Swipetochangecameratext =
      Hint(tut_obj, "Swipetochangecameratext", "SWIPE THE SCREEN TO TURN THE CAMERA");
  // The opening hint: it appears as soon as the panel is activated, while the others wait to be
  // switched on.
  tut->Swipetochangecameratext->SetActive(true);
  tut->Reversenow = Hint(tut_obj, "Reversenow", "TAP DIRECTION TO GO IN REVERSE");
  tut->Reversaccelaratetext = Hint(tut_obj, "Reversaccelaratetext", "PUSH THE THROTTLE UP TO MOVE");
  tut->Forwardnowtext = Hint(tut_obj, "Forwardnowtext", "COUPLED! TAP DIRECTION TO GO FORWARD");
  tut->Turntext = Hint(tut_obj, "Turntext", "SLIDE THE TRACK KNOB RIGHT TO TAKE THE RIGHT TRACK");
  tut->Deaccelnow = Hint(tut_obj, "Deaccelnow", "PULL THE THROTTLE DOWN TO BRAKE");
  ui->Tutorialobj = tut_obj;

  // The cab tutorial, shown by the trigger dispatch after the first stop.
  GameObject* cab_obj = Child(hud.root, "Tutorialobj2");
  cab_obj->SetActive(false);
  auto* cab = cab_obj->AddComponent<game::TutorialControls3d>();
  // Unlike the slider panel, no hint is switched on here, so activating this panel alone shows no
  // text.
  cab->Cameratext = Hint(cab_obj, "Cameratext", "TAP VIEW FOR THE CAB VIEW");
  cab->Geartext = Hint(cab_obj, "Geartext", "PUSH THE GEAR LEVER UP TO GO FORWARD");
  cab->Acceltext = Hint(cab_obj, "Acceltext", "PUSH THE THROTTLE LEVER UP");
  cab->Turntext = Hint(cab_obj, "Turntext", "TURN THE TRACK LEVER TO THE LEFT");
  cab->Deacceltext = Hint(cab_obj, "Deacceltext", "PULL THE THROTTLE LEVER BACK TO STOP");
  ui->Tutorialobj2 = cab_obj;
  HudLayer(tut_obj);
  HudLayer(cab_obj);
}

}  // namespace content

#include "content/world/WorldHud.h"

#include "content/Builders.h"
#include "content/world/WorldScene.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content::world {
using namespace platform;
using H = WorldHudLayout;

namespace {

Vector3 At(float x, float y) { return {H::kHudCamera.x + x, y, 0}; }

GameObject* Button3d(GameObject* parent, const std::string& name, float x, float y) {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.2f});
  BoxLook(g, {0.7f, 0.7f, 0.1f}, {0.2f, 0.5f, 0.9f, 1});
  return g;
}
TextMesh* Text3d(GameObject* parent, const std::string& name, float x, float y,
                 const std::string& text = "") {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  auto* t = g->AddComponent<TextMesh>();
  t->SetText(text);
  t->SetAnchor(TextAnchor::MiddleCenter);
  t->SetCharacterSize(0.35f);
  return t;
}
GameObject* Page(GameObject* hud, const std::string& name) {
  GameObject* p = Child(hud, name);
  p->SetActive(false);
  return p;
}
RectTransform* RectOf(GameObject* g) {
  auto* r = g->GetComponent<RectTransform>();
  return r ? r : g->AddComponent<RectTransform>();
}
platform::Text* UiText(GameObject* parent, const std::string& name, Vector2 at) {
  GameObject* g = Child(parent, name);
  RectOf(g)->SetSizeDelta({600, 60});
  RectOf(g)->SetAnchoredPosition(at);
  return g->AddComponent<platform::Text>();
}
}  // namespace

game::UIcontrols* BuildWorldHud(GameObject* main_cam, Camera* main_camera, Camera* map_camera,
                                const std::vector<int>& level_targets) {
  GameObject* hud = GameObject::Create("HUD");
  hud->transform()->SetPosition({H::kHudCamera.x, 0, 0});
  Camera* cam = HudCamera(hud, H::kHudCamera);

  GameObject* vset = Child(hud, "Verticalset");
  auto* throttle = vset->AddComponent<game::Controlsdrag>();
  throttle->Button = Knob(vset, "Verticalbutton", H::kThrottleKnob);
  throttle->Cam = cam;
  GameObject* hset = Child(hud, "Horizontalset");
  auto* track = hset->AddComponent<game::Controlsdrag>();
  track->Ishorizontal = true;
  track->Button = Knob(hset, "Horizontaltrack", H::kTrackKnob);
  track->Cam = cam;

  auto* ui = hud->AddComponent<game::UIcontrols>();
  ui->Cam = cam;
  ui->Verticalset = vset;
  ui->Horizontalset = hset;
  ui->Maincam = main_cam;
  ui->Maincameracomponent = main_camera;
  ui->Mapcamera = map_camera;
  ui->LevelTarget = level_targets;

  GameObject* items = Child(hud, "HudItems");
  ui->Parentobj = items;
  ui->Camerabtn = Button3d(items, "Camview", -4, 3)->GetComponent<Collider>();
  ui->Pausebtn = Button3d(items, "Pause", -3, 3)->GetComponent<Collider>();
  ui->Hornbtn = Button3d(items, "Horn", -2, 3);
  ui->Mapbutton = Button3d(items, "Showmap", -1, 3);
  ui->Gearobj = Button3d(items, "Reverse", 0, 3);
  ui->Gearobj->AddComponent<SpriteRenderer>();
  ui->Forwardspr = Sprite::Create(nullptr, Rect{0, 0, 1, 1});
  ui->Forwardspr->name = "Forward";
  ui->Reversespr = Sprite::Create(nullptr, Rect{0, 0, 1, 1});
  ui->Reversespr->name = "Reverse";
  Button3d(items, "Diskbrake", 1, 3);
  ui->Mapclosebtn = Button3d(items, "Closemap", 2, 3);
  Button3d(items, "Zoomin", 3, 3);
  Button3d(items, "Zoomout", 4, 3);

  ui->_Traindirection = Text3d(items, "Direction", 0, 2.3f, "F");
  ui->TimerText = Text3d(items, "Timer", 4, 4.4f);
  ui->Decideyourwaytext = Text3d(items, "Decideyourway", 0, 1.6f, "DECIDE YOUR WAY")->gameObject();
  ui->Decideyourwaytext->SetActive(false);
  ui->_Fillamount = Text3d(items, "Fillamount", -4, 2, "0");
  ui->_GotoNextStationobj = Text3d(items, "GotoNextStation", 0, 0.5f);
  ui->_TargetReachedobj = Text3d(items, "TargetReached", 0, 0.5f);
  ui->_MissionSkipped = Text3d(items, "MissionSkipped", 0, 0.5f, "STATION MISSED");
  ui->Attachenginetextobj =
      Text3d(items, "Attachenginetext", 0, 3.6f, "BACK THE ENGINE ONTO THE COACHES")->gameObject();
  ui->_passengerstext = Text3d(items, "Passengerstext", 0, 2.9f, "PASSENGERS ARE BOARDING")->gameObject();
  GameObject* bar = Child(items, "Fillbar");
  bar->transform()->SetPosition(At(-4, 1.5f));
  bar->transform()->SetLocalScale({1, 0.2f, 1});
  BoxLook(bar, {1, 1, 0.1f}, {0.1f, 0.9f, 0.2f, 1});
  ui->Fillbar = bar->transform();
  auto indicator = [&](const char* name, float y) {
    GameObject* g = Child(items, name);
    g->transform()->SetPosition(At(-6, y));
    BoxLook(g, {0.5f, 0.5f, 0.1f}, {1, 0.6f, 0, 1});
    g->SetActive(false);
    return g;
  };
  ui->Stationreachindication = indicator("Stationreachindication", 1);
  ui->Trainjunctionindication = indicator("Trainjunctionindication", 0.3f);
  ui->Trackjunctionindication = indicator("Trackjunctionindication", -0.4f);

  ui->Pauseset = Page(items, "Pauseset");
  Button3d(ui->Pauseset.get(), "Resume", -2, 0);
  Button3d(ui->Pauseset.get(), "PauseHome", 0, 0);
  Button3d(ui->Pauseset.get(), "Retry", 2, 0);
  ui->Loadingset = Page(items, "Loadingset");
  Text3d(ui->Loadingset.get(), "Loadingtext", 0, 0, "LOADING...");

  ui->Levelcomplete = Page(items, "Levelcomplete");
  GameObject* lc = ui->Levelcomplete.get();
  lc->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelcomplete", 22050, 1, 22050));
  Button3d(lc, "Next", 0, -1.5f);
  ui->NoofStopstext = Text3d(lc, "Stops", -3, 1);
  ui->Totaltimetext = Text3d(lc, "Time", -1, 1);
  ui->Noofpassengerstext = Text3d(lc, "People", 1, 1);
  ui->Rewardtext = Text3d(lc, "Reward", 3, 1);
  GameObject* lc_canvas = Child(lc, "LevelcompleteCanvas");
  RectOf(lc_canvas);
  lc_canvas->AddComponent<Canvas>();
  ui->Totalstationtext = UiText(lc_canvas, "Totalstationtext", {-300, 100});
  ui->Totaltimetravelledtext = UiText(lc_canvas, "Totaltimetravelledtext", {-100, 100});
  ui->Totalpassengertravelledtext = UiText(lc_canvas, "Totalpassengertravelledtext", {100, 100});
  ui->Totalrewardtext = UiText(lc_canvas, "Totalrewardtext", {300, 100});

  ui->Levelfail = Page(items, "Levelfail");
  GameObject* lf = ui->Levelfail.get();
  lf->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelfail", 22050, 1, 22050));
  Text3d(lf, "Levelfailtext", 0, 1, "LEVEL FAILED");
  Button3d(lf, "LevelfailRetry", -2, -1.5f);
  Button3d(lf, "LevelfailHome", 2, -1.5f);

  GameObject* resume = Child(items, "Resumepage");
  RectOf(resume);
  auto* canvas = resume->AddComponent<Canvas>();
  auto* scaler = resume->AddComponent<CanvasScaler>();
  auto* raycaster = resume->AddComponent<GraphicRaycaster>();
  auto* page = resume->AddComponent<game::Resumepage>();
  page->_Thiscanvas = canvas;
  page->_Thiscanvasscaler = scaler;
  page->_Thisgraphicraycaster = raycaster;
  ui->_Resumepagetitletext = UiText(resume, "Title", {0, 200});
  GameObject* watch = Child(resume, "Watchvideo");
  RectOf(watch)->SetSizeDelta({240, 100});
  RectOf(watch)->SetAnchoredPosition({H::kResumeButtonScreen.x - 640, H::kResumeButtonScreen.y - 360});
  watch->AddComponent<Image>();
  auto* btn = watch->AddComponent<platform::Button>();
  btn->onClick.AddPersistentCall(page, "Resumebuttonclicked");
  UiText(watch, "Watchvideotext", {0, 0})->SetText("WATCH VIDEO TO CONTINUE");
  page->Watchvideobtn = watch;
  ui->Resumepage = resume;
  resume->SetActive(false);
  return ui;
}

}  // namespace content::world

#include "content/world/WorldHud.h"

#include "content/Builders.h"
#include "content/HudKit.h"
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

const HudKit kit{{H::kHudCamera.x, 0, 0}};

Vector3 At(float x, float y) { return kit.At(x, y); }
GameObject* Button3d(GameObject* parent, const std::string& name, float x, float y) {
  return kit.Button(parent, name, x, y);
}
TextMesh* Text3d(GameObject* parent, const std::string& name, float x, float y,
                 const std::string& text = "") {
  return kit.Text(parent, name, x, y, text);
}
}  // namespace

game::UIcontrols* BuildWorldHud(GameObject* main_cam, Camera* main_camera, Camera* map_camera,
                                const std::vector<int>& level_targets) {
  GameObject* hud = GameObject::Create("HUD");
  hud->transform()->SetPosition({H::kHudCamera.x, 0, 0});
  Camera* cam = HudCamera(hud, H::kHudCamera);

  GameObject* vset = SliderSet(hud, "Verticalset", "Verticalbutton", {}, H::kThrottleKnob, cam, false)->gameObject();
  GameObject* hset = SliderSet(hud, "Horizontalset", "Horizontaltrack", {}, H::kTrackKnob, cam, true)->gameObject();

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

  kit.BuildLevelPages(ui, items, H::kResumeButtonScreen);
  return ui;
}

}  // namespace content::world

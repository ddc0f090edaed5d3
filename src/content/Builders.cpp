/*
 * Builds the objects that scenes are assembled from: plain children, canvas rects, track,
 * triggers, stations and the HUD's camera and fitting. Child and UiRect place things relative to a
 * parent, while Rail, Trigger and the station helpers create objects at the root in world space.
 * Larger helpers are made from the smaller ones: MainStation uses Trigger, Child and BoxLook, then
 * records its results in the route it is given.
 */
#include "content/Builders.h"

#include <cmath>

#include "content/art/StationArt.h"
#include "content/art/TrackArt.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/adjustToScreen.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/CheckJoint.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

GameObject* Child(GameObject* parent, const std::string& name, const Vector3& local) {
  GameObject* g = GameObject::Create(name);
  if (parent) g->transform()->SetParent(parent->transform(), false);
  // Set after parenting, so the position is read in the parent's frame; with a null parent it is a
  // world position.
  g->transform()->SetLocalPosition(local);
  return g;
}

GameObject* UiRect(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* g = GameObject::Create(name);
  if (parent) g->transform()->SetParent(parent->transform(), false);
  RectTransform* r = RectTransform::Ensure(g);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return g;
}

CanvasScaler* DesignScaler(GameObject* canvas) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Expand takes the smaller of the two scales: a 1024 x 768 screen gives 0.8 and about 1.07, so
  // 0.8 is used and the canvas becomes 1280 x 960.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  scaler->referenceResolution = kDesignScreen;
  return scaler;
}

void PinToEdge(GameObject* g, Vector2 anchor) {
  RectTransform* r = RectTransform::Ensure(g);
  // Read before the anchors change, and taken as an offset from the parent's centre. A second call
  // with an off-centre anchor would subtract the shift again.
  const Vector2 at = r->anchoredPosition();
  r->SetAnchors(anchor, anchor);
  // With anchor {1, 1}, a rect at {600, 320} becomes {600 - 640, 320 - 360} = {-40, -40}, 40 units
  // in from the top right corner.
  r->SetAnchoredPosition({at.x - (anchor.x - 0.5f) * kDesignScreen.x, at.y - (anchor.y - 0.5f) * kDesignScreen.y});
}

void TrainSpawner(float z) {
  GameObject* spawn_at = GameObject::Create("Instancepos");
  spawn_at->transform()->SetPosition({0, 0, z});
  GameObject* pose = GameObject::Create("MainEnginepos");
  pose->transform()->SetPosition({0, 1.5f, z});
  auto* s = GameObject::Create("InstantiateEnginenow")->AddComponent<game::InstantiateEnginenow>();
  s->Instancepos = spawn_at;
  s->MainEnginepos = pose;
}

void BoxLook(GameObject* go, const Vector3& size, const Color& color) {
  go->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box(size));
  go->AddComponent<MeshRenderer>()->material().color = color;
}

RailTrack* Rail(const std::string& name, const RailPath& path) {
  GameObject* g = GameObject::Create(name);
  g->SetLayer(game::Tyrecheck::kWheelLayer);
  auto* r = g->AddComponent<RailTrack>();
  r->SetPath(path);
  art::ShowTrack(g, path.points());
  return r;
}

GameObject* Trigger(const std::string& name, const std::string& tag, const Vector3& at, const Vector3& size,
                    float yaw) {
  GameObject* g = GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(at);
  g->transform()->SetEulerAngles({0, yaw, 0});
  auto* box = g->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  return g;
}

void MainStation(game::AllstationsContainer* route, const std::string& name, const Vector3& at, float yaw) {
  GameObject* st = GameObject::Create("Station_" + name);
  st->transform()->SetEulerAngles({0, yaw, 0});
  // right() depends on the yaw, so the rotation has to be set first. At yaw 0 the building stands
  // 12 units towards +x from the track.
  st->transform()->SetPosition(at + st->transform()->right() * 12.0f);
  art::ShowStationBuilding(st, {6, 5, 40}, true);
  GameObject* sign = Child(st, "Sign", {-4, 6, 0});
  sign->transform()->SetLocalEulerAngles({0, -90, 0});
  sign->AddComponent<TextMesh>()->SetText(name);
  route->_Allstations.push_back(st);

  GameObject* fp = GameObject::Create("Finish_" + name);
  fp->transform()->SetPosition(at);
  fp->transform()->SetEulerAngles({0, yaw, 0});
  auto* cs = fp->AddComponent<game::CheckStation>();
  // The trigger carries the tag and its parent fp carries CheckStation, though both have the same
  // name, so a lookup by name alone is ambiguous.
  GameObject* stop = Trigger("Finish_" + name, "FinishStation", at + Vector3{0, 1.5f, 0}, {8, 6, 30}, yaw);
  stop->transform()->SetParent(fp->transform());
  // The trigger's centre is 1.5 above the rail, so -1.4 leaves the mark 0.1 above it.
  BoxLook(Child(stop, "Mark", {0, -1.4f, 0}), {8, 0.05f, 30}, {0.9f, 0.9f, 0.2f, 1});
  GameObject* marker = Child(fp, "Target", {0, 7.5f, 0});
  BoxLook(marker, {1, 1, 1}, {1, 0.9f, 0, 1});
  // Hidden from the start; cs keeps a direct pointer, so the marker can be reached while inactive.
  marker->SetActive(false);
  cs->Finderobj = marker;
  cs->Colliderobj = stop;
  // The station and its finish point are added in the same call, which keeps the two lists matched
  // by index.
  route->_AllstationFinishpoints.push_back(fp);
}

void StationPlatforms(const std::string& station, const Vector3& at, float yaw, float length) {
  for (float side : {-5.0f, 5.0f}) {
    GameObject* slab = GameObject::Create("PlatformSlab_" + station);
    slab->transform()->SetEulerAngles({0, yaw, 0});
    slab->transform()->SetPosition(at + slab->transform()->right() * side);
    // The slab is centred 5 from the track, so this width puts its inner edge exactly kEdge from
    // the centre line. -side points from the slab back to the track.
    art::ShowPlatform(slab, 2 * (std::fabs(side) - art::PlatformLayout::kEdge), length, -side, station);
  }
}

Camera* HudCamera(GameObject* hud, const Vector3& at) {
  GameObject* obj = Child(hud, "HudCamera");
  // A world position, which overrides the local one from Child, so an offset on hud does not move
  // the camera off x = 0.
  obj->transform()->SetPosition(at);
  auto* cam = obj->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  cam->SetDepth(10);
  // Clears depth only: the world's picture stays, and the HUD is not hidden behind nearer world
  // objects.
  cam->SetClearFlags(CameraClearFlags::Depth);
  return cam;
}

game::UIResolutionSet* HudScreenFit(GameObject* hud, Camera* cam) {
  auto* fit = Child(hud, "UIResolutionSet")->AddComponent<game::UIResolutionSet>();
  fit->UICamera = cam;
  fit->DefaultRes = {1280, 720};
  return fit;
}

void KeepOnScreen(GameObject* go, bool scalexy) {
  go->AddComponent<game::adjustToScreen>()->scalexy = scalexy;
}

}  // namespace content

#include "content/CabInterior.h"

#include "content/Builders.h"
#include "content/art/Sky.h"
#include "levelplay/cameras/Camrotate.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/train/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace content {
using namespace platform;
using Kind = game::Controls3d::Directiontype;

namespace {
struct LeverSpec {
  Kind kind;
  Vector3 at;      // grab collider centre, in the cab camera's frame
  Vector3 grab;    // grab collider size: long along the drag
  Vector3 rest;    // handle's local Euler angles
  Vector3 handle;  // handle mesh size
  Color color;
};

game::Controls3d* Lever(GameObject* console, game::Camrotate* look, Camera* cam, const LeverSpec& s) {
  GameObject* g = Child(console, game::Controls3d::GrabName(s.kind), s.at);
  g->SetLayer(LayerMask::kControls3d);
  g->AddComponent<BoxCollider>()->SetSize(s.grab);
  GameObject* pivot = Child(g, "Pivot");
  pivot->transform()->SetLocalEulerAngles(s.rest);
  GameObject* handle = Child(pivot, "Handle", {0, s.handle.y / 2, 0});
  BoxLook(handle, s.handle, s.color);
  auto* lever = g->AddComponent<game::Controls3d>();
  lever->_Directiontype = s.kind;
  lever->Button = pivot;
  lever->Cam = cam;
  lever->_Camrotateobj = look;
  return lever;
}
}  // namespace

void BuildCabInterior(game::Engine& e, GameObject& interior) {
  // The cab camera rides in the interior, so it is live exactly while the cab is shown.
  GameObject* cam_obj = e.InteriorCamera.get();
  if (!cam_obj) cam_obj = GameObject::Create("CabCamera");
  cam_obj->transform()->SetParent(interior.transform(), false);
  cam_obj->transform()->SetLocalPosition({0, 0.7f, -0.3f});
  cam_obj->transform()->SetLocalRotation(Quaternion::Identity());
  auto* cam = cam_obj->GetComponent<Camera>();
  if (!cam) cam = cam_obj->AddComponent<Camera>();
  cam->SetEnabled(true);
  cam->SetNearClipPlane(0.05f);
  cam->SetDepth(5);
  // The windscreen looks out on the same sky as the outside views, and as far: a nearer far plane would
  // cut the land off before the fog has faded it.
  cam->SetFarClipPlane(art::kOutdoorViewDistance);
  art::SkyClear(cam);
  auto* look = cam_obj->AddComponent<game::Camrotate>();
  look->Cam = cam;
  GameObject* label = Child(cam_obj, "Controltext", {0, 0.28f, 1.0f});
  auto* text = label->AddComponent<TextMesh>();
  text->SetCharacterSize(0.02f);
  text->SetColor({1, 1, 0.6f, 1});
  look->Controltext = text;
  e.InteriorCamera = cam_obj;

  // The console stands in front of the camera's rest pose; levers are told apart on screen by place.
  GameObject* console = Child(&interior, "Console", {0, 0.7f, -0.3f + CabLayout::kConsoleDepth});
  BoxLook(Child(console, "Desk", {0, -0.45f, 0.15f}), {1.8f, 0.05f, 0.5f}, {0.42f, 0.38f, 0.33f, 1});
  const LeverSpec levers[] = {
      {Kind::Vertical,
       {-0.3f, 0.05f, 0},
       {0.12f, 0.9f, 0.05f},
       {CabLayout::kThrottleRest, 0, 0},
       {0.04f, 0.25f, 0.04f},
       {0.9f, 0.2f, 0.1f, 1}},
      {Kind::Gear,
       {-0.1f, 0.05f, 0},
       {0.12f, 0.9f, 0.05f},
       {CabLayout::kGearRest, 0, 0},
       {0.04f, 0.2f, 0.04f},
       {0.2f, 0.5f, 0.9f, 1}},
      {Kind::RightorLeft,
       {0.45f, -0.33f, 0},
       {0.7f, 0.12f, 0.05f},
       {0, CabLayout::kTrackRest, 0},
       {0.03f, 0.03f, 0.2f},
       {0.9f, 0.8f, 0.1f, 1}},
      {Kind::Horizontal,
       {0.5f, 0.2f, 0},
       {0.7f, 0.12f, 0.05f},
       {0, CabLayout::kHorizontalRest, 0},
       {0.03f, 0.03f, 0.15f},
       {0.6f, 0.6f, 0.6f, 1}},
  };
  game::Controls3d* made[4] = {};
  for (int i = 0; i < 4; ++i) made[i] = Lever(console, look, cam, levers[i]);

  // What the levers stand on, kept thin and off the line of the track: a quadrant for throttle and gear
  // on a post from the desk at its outer end, a block under the points lever, a hanger for the top lever.
  constexpr Color kStand{0.2f, 0.2f, 0.22f, 1};
  constexpr float kDeskTop = -0.425f;
  BoxLook(Child(console, "Quadrant", {-0.2f, 0.035f, 0.04f}), {0.26f, 0.03f, 0.06f}, kStand);
  BoxLook(Child(console, "Post", {-0.32f, kDeskTop / 2, 0.04f}), {0.02f, -kDeskTop, 0.02f}, kStand);
  BoxLook(Child(console, "Base", {0.45f, (kDeskTop - 0.35f) / 2, 0.04f}), {0.1f, -0.35f - kDeskTop, 0.06f}, kStand);
  BoxLook(Child(console, "Hanger", {0.5f, 0.45f, 0.04f}), {0.02f, 0.5f, 0.02f}, kStand);

  // The windscreen's frame, past the levers so it never covers them: two pillars and the roof's edge.
  constexpr Color kFrame{0.4f, 0.12f, 0.1f, 1};
  constexpr float kFrameZ = 1.0f;  // 1.3 ahead of the eye
  BoxLook(Child(&interior, "Roofedge", {0, 1.42f, kFrameZ}), {3.0f, 0.1f, 0.06f}, kFrame);
  for (float x : {-0.92f, 0.92f})
    BoxLook(Child(&interior, x < 0 ? "Leftpillar" : "Rightpillar", {x, 0.85f, kFrameZ}), {0.08f, 1.2f, 0.06f},
            kFrame);
  e._Accelarationobj = made[0];
  e._Gearobj = made[1];
  e._Turnobj = made[2];
}

}  // namespace content

/*
 * Builds two separate root objects, the main camera rig and the overhead map camera, and links
 * them through Camfollow. Only the rig is returned; the map camera is reached through
 * follow->Mapcamera.
 */
#include "content/CameraRig.h"

#include "content/art/Sky.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace content {
using namespace platform;

GameObject* BuildCameraRig(const Vector3& at, const Vector3& euler, const Vector3& map_centre,
                           float map_size) {
  GameObject* rig = GameObject::Create("CameraRig");
  rig->SetTag("MainCamera");
  rig->transform()->SetPosition(at);
  rig->transform()->SetEulerAngles(euler);
  auto* main = rig->AddComponent<Camera>();
  main->SetFarClipPlane(art::kOutdoorViewDistance);
  art::OutdoorSky(main);
  rig->AddComponent<AudioListener>();
  auto* follow = rig->AddComponent<game::Camfollow>();
  // The orbit view needs the follow component, so that one is added first.
  rig->AddComponent<game::MouseOrbitImproved>()->_Camfollow = follow;

  GameObject* map_obj = GameObject::Create("MapCamera");
  map_obj->transform()->SetPosition(map_centre + Vector3{0, 3000, 0});
  map_obj->transform()->SetEulerAngles({90, 0, 0});
  auto* map = map_obj->AddComponent<Camera>();
  map->SetOrthographic(true);
  map->SetOrthographicSize(map_size);
  // From 3000 up, a far plane of 6000 reaches 3000 below map_centre.
  map->SetFarClipPlane(6000);
  // Below the HUD camera, so that the map page's own buttons are drawn over the map.
  map->SetDepth(1);
  // Starts off, since at depth 1 it would draw over the main view.
  map->SetEnabled(false);
  follow->Mapcamera = map;
  return rig;
}

}  // namespace content

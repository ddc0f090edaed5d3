#include "content/art/StationArt.h"

#include <cmath>

#include "content/Builders.h"
#include "content/art/MeshKit.h"
#include "platform/render/TextMesh.h"

namespace content::art {
using namespace platform;
using A = MeshKit::Axis;
using P = PlatformLayout;

namespace {

const Color kConcrete{0.72f, 0.7f, 0.66f, 1};
const Color kEdgeLine{0.95f, 0.82f, 0.15f, 1};
const Color kSteel{0.3f, 0.34f, 0.4f, 1};
const Color kCanopy{0.55f, 0.2f, 0.16f, 1};

void NameBoard(GameObject* parent, const std::string& station, const Vector3& local, float yaw) {
  GameObject* board = Child(parent, "NameBoard", local);
  board->transform()->SetLocalEulerAngles({0, yaw, 0});
  static const MeshPtr mesh = [] {
    MeshKit kit;
    for (float x : {-2.6f, 2.6f}) kit.Cylinder({x, 1.4f, 0}, 0.08f, 2.8f, A::Y, kSteel, 6);
    kit.Box({0, 2.7f, 0}, {6.0f, 1.1f, 0.12f}, {0.1f, 0.3f, 0.62f, 1});
    // A white frame round the blue, beside it rather than behind, so the two never fight for depth.
    const Color white{0.95f, 0.95f, 0.95f, 1};
    for (float y : {2.7f - 0.62f, 2.7f + 0.62f}) kit.Box({0, y, 0}, {6.3f, 0.14f, 0.14f}, white);
    for (float x : {-3.08f, 3.08f}) kit.Box({x, 2.7f, 0}, {0.14f, 1.1f, 0.14f}, white);
    return kit.Build();
  }();
  ShowMesh(board, mesh);
  // The name on both faces, white on blue, readable from the cab as it comes in.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* t = Child(board, "Name", {0, 2.7f, side * 0.2f});
    t->transform()->SetLocalEulerAngles({0, side < 0 ? 0.0f : 180.0f, 0});
    auto* text = t->AddComponent<TextMesh>();
    text->SetText(station);
    text->SetAnchor(TextAnchor::MiddleCenter);
    const float fit = std::min(0.7f, 5.6f / std::max<size_t>(1, station.size()) * 1.6f);
    text->SetCharacterSize(fit);
  }
}

}  // namespace

void ShowPlatform(GameObject* g, float width, float length, float track_side, const std::string& station) {
  MeshKit kit;
  const float t = track_side < 0 ? -1.0f : 1.0f;
  kit.Box({0, P::kHeight / 2, 0}, {width, P::kHeight, length}, kConcrete);
  // The edge towards the track: a coping stone and a painted line to stand behind.
  kit.Box({t * (width / 2 - 0.2f), P::kHeight + 0.01f, 0}, {0.4f, 0.04f, length}, {0.85f, 0.84f, 0.8f, 1});
  kit.Box({t * (width / 2 - 0.55f), P::kHeight + 0.015f, 0}, {0.15f, 0.04f, length}, kEdgeLine);
  // The canopy over the back of the platform, clear of where the passengers wait by the train, over the
  // middle of the platform's length; posts with benches between them.
  const float canopy = std::min(length * 0.5f, 120.0f);
  const int posts = std::max(2, static_cast<int>(canopy / 10.0f));
  const float back = -t * (width / 2 - 1.3f), roof_w = std::min(width - 2.4f, 3.6f);
  for (int i = 0; i < posts; ++i) {
    const float z = -canopy / 2 + canopy * i / (posts - 1);
    kit.Cylinder({back, P::kHeight + 1.7f, z}, 0.1f, 3.4f, A::Y, kSteel, 6);
    if (i + 1 < posts)
      kit.Box({back + t * 0.4f, P::kHeight + 0.45f, z + 5}, {0.5f, 0.1f, 1.8f}, {0.45f, 0.3f, 0.18f, 1});
  }
  kit.Box({back + t * roof_w * 0.25f, P::kHeight + 3.45f, 0}, {roof_w, 0.1f, canopy + 2}, kCanopy,
          {0, 0, t * -6.0f});
  kit.Box({back, P::kHeight + 3.3f, 0}, {0.2f, 0.2f, canopy + 2}, kSteel);
  ShowMesh(g, kit.Build());
  if (station.empty()) return;
  // Boards at both ends of the canopy, facing the trains coming in either way.
  NameBoard(g, station, {back, P::kHeight, canopy / 2 + 12}, 0);
  NameBoard(g, station, {back, P::kHeight, -canopy / 2 - 12}, 180);
}

void ShowStationBuilding(GameObject* g, const Vector3& size, bool main_station) {
  const Color wall = main_station ? Color{0.86f, 0.6f, 0.42f, 1} : Color{0.88f, 0.84f, 0.7f, 1};
  const Color roof{0.5f, 0.18f, 0.14f, 1};
  MeshKit kit;
  const float w = size.x, h = size.y, l = size.z;
  kit.Box({0, 0, 0}, {w, h, l}, wall);
  kit.Box({0, -h / 2 + 0.3f, 0}, {w + 0.2f, 0.6f, l + 0.2f}, {0.55f, 0.5f, 0.45f, 1});  // plinth
  kit.Box({0, h / 2 + 0.2f, 0}, {w + 0.8f, 0.4f, l + 0.8f}, roof);
  // A clock tower in the middle of a main station.
  if (main_station) {
    kit.Box({0, h / 2 + 2.5f, 0}, {w * 0.5f, 4.6f, w * 0.5f}, wall);
    kit.Cone({0, h / 2 + 4.8f, 0}, w * 0.42f, 2.5f, roof, 4);
    kit.Cylinder({-w * 0.25f - 0.02f, h / 2 + 3.3f, 0}, 0.8f, 0.05f, A::X, {0.95f, 0.95f, 0.9f, 1}, 12);
  }
  // Arched windows and doors along the platform side (-x) and the town side.
  const int bays = std::max(2, static_cast<int>(l / 4));
  for (int i = 0; i < bays; ++i) {
    const float z = -l / 2 + l * (i + 0.5f) / bays;
    const bool door = i % 3 == 1;
    for (float s : {-1.0f, 1.0f}) {
      const Vector3 at{s * (w / 2 + 0.03f), door ? -h / 2 + 1.3f : 0.3f, z};
      kit.Box(at, {0.06f, door ? 2.6f : 1.4f, 1.3f}, {0.2f, 0.22f, 0.27f, 1});
    }
  }
  ShowMesh(g, kit.Build());
}

}  // namespace content::art

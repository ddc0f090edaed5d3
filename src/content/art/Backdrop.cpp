/*
 * Assembles a static scene at the scene's root: ground, track, a four-car train, and scenery
 * merged into one mesh.
 */
#include "content/art/Backdrop.h"

#include "content/Builders.h"
#include "content/TrainResource.h"
#include "content/art/Coaches.h"
#include "content/art/Locomotives.h"
#include "content/art/MeshKit.h"
#include "content/art/Scenery.h"
#include "content/art/TrackArt.h"

namespace content::art {
using namespace platform;

void CountryBackdrop() {
  GameObject* ground = GameObject::Create("Backdropground");
  ground->transform()->SetPosition({0, -1.5f, 10});
  BoxLook(ground, {400, 0.5f, 400}, {0.45f, 0.6f, 0.32f, 1});
  {
    constexpr float kRailTop = -1.25f;
    GameObject* line = GameObject::Create("Backdropline");
    ShowTrack(line, {{-120, kRailTop, 16}, {120, kRailTop, 16}});
    // The origin goes to -1.25 + 1.5 = 0.25, which puts the cars' own rail height of -1.5 on the
    // track.
    GameObject* train = Child(nullptr, "Backdroptrain", {4, kRailTop - TrainLayout::kRailY, 16});
    // Turns the train's local +z to world +x, so coach 1, at local z -12.2, stands at x = 4 - 12.2
    // = -8.2.
    train->transform()->SetEulerAngles({0, 90, 0});
    ShowMesh(Child(train, "Locomotive"), LocomotiveMesh(1));
    for (int c = 1; c <= 3; ++c) ShowMesh(Child(train, "Coach", {0, 0, -12.2f * c}), CoachMesh());
    MeshKit kit;
    // The remainders vary the trees without randomness: z cycles through 28, 34, 40 and the size
    // through 7, 9, 11, 8, 10.
    for (int i = 0; i < 14; ++i)
      Tree(kit, {-60.0f + 9.3f * i, kRailTop, 28.0f + 6.0f * (i % 3)}, 7.0f + (i * 37 % 5), i);
    for (int i = 0; i < 4; ++i) House(kit, {-45.0f + 26.0f * i, kRailTop, 45.0f + 5.0f * (i % 2)}, 15.0f * i, i);
    for (int i = 0; i < 4; ++i) Hill(kit, {-120.0f + 80.0f * i, kRailTop, 150}, 70, 35.0f + 10.0f * (i % 2));
    ShowMesh(GameObject::Create("Backdropscenery"), kit.Build());
  }

}

}  // namespace content::art

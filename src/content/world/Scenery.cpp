/*
 * Turns placements into scene objects, positioned by arc length along a line and an offset towards
 * its inside. BuildScenery picks the builder from the placement's kind; a kind without a branch
 * builds nothing and reports nothing. A grove is split in two: BuildScenery sets up the trigger
 * across the line, while RegisterGroves registers the trees as a prefab resource under the same
 * placement name.
 */
#include "content/world/Scenery.h"

#include "content/Builders.h"
#include "content/LevelWorld.h"
#include "content/art/MeshKit.h"
#include "content/art/Scenery.h"
#include "levelplay/world/Enableallnow.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace content::world {
using namespace platform;

namespace {

// Centre height of the 6 high trigger box, which therefore spans -1.5 to 4.5 about the line.
constexpr float kTriggerY = 1.5f;

Vector3 Beside(const Ring& line, float s, float inside) { return line.Point(s) + line.Inside(s) * inside; }

// A grove's trees, streamed in when the train passes its trigger.
std::shared_ptr<Prefab> Grove(const Placement& p, const Ring& line) {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = p.name;
  prefab->position = Beside(line, p.at, p.inside);
  prefab->build = [](GameObject& root) {
    // Three columns 14 apart and rows 12 apart, relative to the root: i = 4 lands at x 0, z 24.
    for (int i = 0; i < 5; ++i)
      art::ShowMesh(Child(&root, "Tree", {float(i % 3) * 14 - 14, 0, float(i) * 12 - 24}), art::TreeMesh(i));
  };
  return prefab;
}

// The streaming trigger across the line.
void ThemeTrigger(const Placement& p, const Ring& line) {
  GameObject* g = GameObject::Create(p.name);
  g->SetTag("ThemePiece");
  g->transform()->SetPosition(line.Point(p.trigger) + Vector3{0, kTriggerY, 0});
  g->transform()->SetEulerAngles({0, line.Yaw(p.trigger, true), 0});
  auto* box = g->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({12, 6, 2});
}

}  // namespace

void BuildScenery(const Placement& p, const Ring& line, const std::vector<art::Footprint>& covers) {
  if (p.kind == "ground") {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(p.centre + Vector3{0, -art::kGroundBelowRail, 0});
    std::vector<art::Footprint> holes = covers;
    // Covers are in world coordinates, but the mesh hangs on an object placed at p.centre, so the
    // copied corners are made relative to it: centre (100, 50) turns (110, 45) into (10, -5).
    for (art::Footprint& f : holes)
      for (Vector2& c : f.corners) c = c - Vector2{p.centre.x, p.centre.z};
    ground->AddComponent<MeshFilter>()->SetMesh(art::GroundMesh({p.width, p.length}, holes));
    ground->AddComponent<MeshRenderer>()->material().color = {0.55f, 0.62f, 0.4f, 1};
  } else if (p.kind == "grove") {
    ThemeTrigger(p, line);
  } else if (p.kind == "rows") {
    game::Enableallnow* rows = MakeStaggeredScenery(0, p.spacing);
    rows->transform()->SetPosition(Beside(line, p.at, p.inside));
    rows->transform()->SetEulerAngles({0, line.Yaw(p.at, true), 0});
  } else if (p.kind == "passby") {
    MakePassByTrain(p.name, p.from, p.to);
  } else if (p.kind == "crate") {
    MakeProp(p.name, Beside(line, p.at, p.inside) + Vector3{0, p.size / 2, 0}, {p.size, p.size, p.size});
  }
}

void RegisterGroves(Runtime& rt, const std::vector<Placement>& placements, const Ring& line) {
  for (const Placement& p : placements)
    if (p.kind == "grove") rt.AddResource<Prefab>("ThemePieces/" + p.name, Grove(p, line));
}

}  // namespace content::world

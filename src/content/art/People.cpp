/*
 * Builds box-made human figures and the animator controller that moves them. BuildFigure hangs a
 * torso, two-part legs and arms under a root object, taking its meshes from a cache that PartsOf
 * fills once per look. FigureController writes its clips through KeyPose, which addresses those
 * child objects by path. The two halves meet only in these names and in the hip heights of
 * FigureLayout, so a renamed or re-parented limb must change in both.
 */
#include "content/art/People.h"

#include <array>

#include "content/Builders.h"
#include "content/art/MeshKit.h"
#include "platform/render/Renderer.h"

namespace content::art {
using namespace platform;
using F = FigureLayout;

namespace {

// Sizes the palette and PartsOf's cache, and BuildFigure wraps by it, so raise it together with a
// new palette row.
constexpr int kLooks = 6;
struct Look {
  Color shirt, trousers, skin, hair;
};
const Look kPalette[kLooks] = {
    {{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.22f, 0.35f, 1}, {0.78f, 0.58f, 0.42f, 1}, {0.1f, 0.08f, 0.06f, 1}},
    {{0.2f, 0.5f, 0.85f, 1}, {0.3f, 0.28f, 0.25f, 1}, {0.6f, 0.42f, 0.3f, 1}, {0.15f, 0.1f, 0.05f, 1}},
    {{0.95f, 0.8f, 0.2f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.85f, 0.68f, 0.52f, 1}, {0.35f, 0.2f, 0.1f, 1}},
    {{0.3f, 0.7f, 0.35f, 1}, {0.45f, 0.38f, 0.3f, 1}, {0.5f, 0.35f, 0.25f, 1}, {0.05f, 0.05f, 0.05f, 1}},
    {{0.9f, 0.5f, 0.75f, 1}, {0.25f, 0.25f, 0.55f, 1}, {0.72f, 0.52f, 0.38f, 1}, {0.2f, 0.12f, 0.08f, 1}},
    {{0.95f, 0.95f, 0.92f, 1}, {0.4f, 0.4f, 0.42f, 1}, {0.65f, 0.47f, 0.33f, 1}, {0.5f, 0.5f, 0.5f, 1}},
};

// The figure's parts, one mesh per part and look, shared by every figure.
struct Parts {
  MeshPtr torso, upper_leg, lower_leg, arm;
};

// Makes a look's meshes on first request; a set torso marks the look as built. `look` indexes both
// arrays unchecked, so it must already lie in 0..kLooks - 1. One kit serves all four parts in
// turn, which relies on Build() leaving it empty.
const Parts& PartsOf(int look) {
  static std::array<Parts, kLooks> parts;
  Parts& p = parts[look];
  if (p.torso) return p;
  const Look& c = kPalette[look];
  MeshKit kit;
  kit.Box({0, 0.3f, 0}, {0.42f, 0.6f, 0.24f}, c.shirt);
  kit.Box({0, 0.64f, 0}, {0.12f, 0.08f, 0.12f}, c.skin);  // neck
  kit.Box({0, 0.8f, 0}, {0.24f, 0.26f, 0.24f}, c.skin);   // head
  kit.Box({0, 0.95f, -0.02f}, {0.26f, 0.07f, 0.27f}, c.hair);
  kit.Box({0, 0.86f, -0.1f}, {0.26f, 0.16f, 0.07f}, c.hair);
  // The eyes: flat panes just off the face, two triangles each.
  static const MeshPtr pane = MeshBuilder::Quad(1, 1);
  // The head's front is at z = 0.24 / 2 = 0.12, so 0.122 keeps the panes from coinciding with it.
  // The half turn makes them face +z, the way the shoes point.
  for (float x : {0.06f, -0.06f}) kit.Add(*pane, {x, 0.82f, 0.122f}, {0.1f, 0.1f, 0.1f, 1}, {0, 180, 0}, {0.04f, 0.04f, 1});
  p.torso = kit.Build();
  // Limb meshes hang down from their origin, which is the joint, so turning the object swings the
  // limb from its hip, knee or shoulder.
  kit.Box({0, -0.22f, 0}, {0.16f, 0.46f, 0.18f}, c.trousers);
  p.upper_leg = kit.Build();
  kit.Box({0, -0.2f, 0}, {0.14f, 0.4f, 0.16f}, c.trousers);
  kit.Box({0, -0.43f, 0.05f}, {0.15f, 0.07f, 0.26f}, {0.12f, 0.1f, 0.08f, 1});  // shoe
  p.lower_leg = kit.Build();
  kit.Box({0, -0.24f, 0}, {0.11f, 0.48f, 0.12f}, c.shirt);
  kit.Box({0, -0.53f, 0}, {0.1f, 0.1f, 0.1f}, c.skin);
  p.arm = kit.Build();
  return p;
}

GameObject* Part(GameObject* parent, const std::string& name, const Vector3& at, const MeshPtr& mesh) {
  return ShowMesh(Child(parent, name, at), mesh);
}

// A pose: the hips' height and the limbs' swing about x (degrees, forward is negative).
struct Pose {
  float hip_y, leg_l, leg_r, knee_l, knee_r, arm_l, arm_r;
};

// Every pose keys the same seven tracks, so no clip leaves a limb undriven. Paths start below the
// figure's root.
void KeyPose(AnimationClip& clip, float t, const Pose& p) {
  clip.Track("Body", TrackProperty::LocalPosition).Key(t, {0, p.hip_y, 0});
  clip.Track("Body/LegL", TrackProperty::LocalEulerAngles).Key(t, {p.leg_l, 0, 0});
  clip.Track("Body/LegR", TrackProperty::LocalEulerAngles).Key(t, {p.leg_r, 0, 0});
  clip.Track("Body/LegL/Shin", TrackProperty::LocalEulerAngles).Key(t, {p.knee_l, 0, 0});
  clip.Track("Body/LegR/Shin", TrackProperty::LocalEulerAngles).Key(t, {p.knee_r, 0, 0});
  clip.Track("Body/ArmL", TrackProperty::LocalEulerAngles).Key(t, {p.arm_l, 0, 0});
  clip.Track("Body/ArmR", TrackProperty::LocalEulerAngles).Key(t, {p.arm_r, 0, 0});
}

}  // namespace

GameObject* BuildFigure(GameObject* parent, const std::string& name, const Vector3& local, int look) {
  // The double remainder keeps negative looks in range: -1 gives -1 + 6 = 5, and 7 gives 1.
  const Parts& p = PartsOf(((look % kLooks) + kLooks) % kLooks);
  GameObject* root = Child(parent, name, local);
  GameObject* body = Part(root, "Body", {0, F::kHipY, 0}, p.torso);
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side < 0 ? "L" : "R";
    GameObject* leg = Part(body, "Leg" + s, {side * 0.11f, 0, 0}, p.upper_leg);
    // The knee sits 0.44 below the hip and the sole 0.465 below the knee: 0.905 in all, matching
    // kHipY's 0.9.
    Part(leg, "Shin", {0, -0.44f, 0}, p.lower_leg);
    Part(body, "Arm" + s, {side * 0.27f, 0.56f, 0}, p.arm);
  }
  return root;
}

std::shared_ptr<AnimatorController> FigureController() {
  auto c = std::make_shared<AnimatorController>();
  const Pose stand{F::kHipY, 0, 0, 0, 0, 0, 0};
  KeyPose(c->AddClip("Stand", 0.1f), 0, stand);
  // A stride: each leg swings forward and back, the knee bends as the leg passes under the body, the
  // arms swing against the legs, and the body dips at the passing pose.
  AnimationClip& walk = c->AddClip("Walk", 0.8f, true);
  KeyPose(walk, 0.0f, {F::kHipY, -28, 24, 0, 10, 22, -22});
  KeyPose(walk, 0.2f, {F::kHipY - 0.04f, 0, 0, 30, 0, 0, 0});
  KeyPose(walk, 0.4f, {F::kHipY, 24, -28, 10, 0, -22, 22});
  KeyPose(walk, 0.6f, {F::kHipY - 0.04f, 0, 0, 0, 30, 0, 0});
  // Repeats the first key, so the loop closes without a jump.
  KeyPose(walk, 0.8f, {F::kHipY, -28, 24, 0, 10, 22, -22});
  AnimationClip& run = c->AddClip("Run", 0.5f, true);
  KeyPose(run, 0.0f, {F::kHipY, -45, 35, 20, 40, 40, -40});
  KeyPose(run, 0.25f, {F::kHipY, 35, -45, 40, 20, -40, 40});
  KeyPose(run, 0.5f, {F::kHipY, -45, 35, 20, 40, 40, -40});
  // Seated: thighs forward, shins down, hands on the lap.
  KeyPose(c->AddClip("Sit", 0.1f), 0, {F::kSeatHipY, -90, -90, 90, 90, -40, -40});
  // Differs from Sit only in the arms, raised further forward. The knee's 90 cancels the thigh's
  // -90, leaving the shin upright.
  KeyPose(c->AddClip("Drive", 0.1f), 0, {F::kSeatHipY, -90, -90, 90, 90, -70, -70});
  c->AddState("Idle", "Stand");
  c->AddState("Walk", "Walk");
  c->AddState("Run", "Run");
  c->AddState("Sit", "Sit");
  c->AddState("Drive", "Drive");
  c->default_state = "Idle";
  // The state's name doubles as its trigger's name, so renaming one breaks whoever fires it.
  for (const char* s : {"Idle", "Walk", "Sit"}) c->AddTransition("", s).OnTrigger(s);
  for (const char* s : {"Idle", "Walk", "Run", "Sit", "Drive"}) c->AddTransition("", s).When(s, true);
  return c;
}

}  // namespace content::art

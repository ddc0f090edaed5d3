#include "content/art/Locomotives.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/RunningGear.h"

namespace content::art {
using namespace platform;
using A = MeshKit::Axis;

namespace {

const Color kGlass{0.12f, 0.16f, 0.22f, 1};
const Color kDark{0.16f, 0.16f, 0.17f, 1};
const Color kGrey{0.42f, 0.43f, 0.45f, 1};
const Color kWhite{0.93f, 0.93f, 0.9f, 1};
const Color kYellow{0.98f, 0.78f, 0.1f, 1};
constexpr float kL = CarFrame::kHalfLength;

// A pane on a slope from (z0, y0) to (z1, y1) of the side profile, across `width`.
void SlopedPane(MeshKit& kit, float z0, float y0, float z1, float y1, float width, float from, float to) {
  const float dz = z1 - z0, dy = y1 - y0, len = std::sqrt(dz * dz + dy * dy);
  const float pitch = std::atan2(-dy, dz) * Mathf::Rad2Deg;
  const float mid = (from + to) / 2;
  const Vector3 n = Vector3(0, dz, -dy).Normalized() * (dy < 0 ? 1.0f : -1.0f);
  const Vector3 at = Vector3(0, y0 + dy * mid, z0 + dz * mid) + n * 0.03f;
  kit.Box(at, {width, 0.04f, len * (to - from)}, kGlass, {pitch, 0, 0});
}

// Side windows of a cab at `z`, `w` long, at height y: panes set into a body `half_width` wide, whose
// inner faces lie inside it.
void CabSideWindows(MeshKit& kit, float z, float y, float w, float half_width, float h = 0.45f) {
  for (float x : {-half_width, half_width})
    kit.Box({x, y, z}, {0.06f, h, w}, kGlass, {},
            MeshKit::kAllFaces & ~(x > 0 ? MeshKit::kLowX : MeshKit::kHighX));
}

// The frame, with bogies, buffer beams (`buried` where the body covers their tops) and a fuel tank. Its
// top shows only where the body does not stand right on it (`bare_top`).
void Underframe(MeshKit& kit, const Color& c, float bogie_r = 0.45f, bool buried = false,
                bool bare_top = false) {
  constexpr unsigned kNoTop = MeshKit::kAllFaces & ~MeshKit::kHighY;
  kit.Box({0, -0.8f, 0}, {2.8f, 0.4f, 2 * kL - 0.2f}, c, {}, bare_top ? MeshKit::kAllFaces : kNoTop);
  Bogie(kit, -3.6f, bogie_r, kDark, -1.0f);
  Bogie(kit, 3.6f, bogie_r, kDark, -1.0f);
  BufferBeam(kit, -kL, c, buried);
  BufferBeam(kit, kL, c, buried);
  // Fuel tank and boxes between the bogies, hung from the frame.
  kit.Box({0, -1.05f, 0}, {2.0f, 0.5f, 3.2f}, kDark, {}, kNoTop);
}

// A band of `color` round a body `half_width` wide: a strip on each side, as the body fills the rest.
void Band(MeshKit& kit, const Vector3& at, float half_width, float proud, float height, float length,
          const Color& color) {
  for (float s : {-1.0f, 1.0f})
    kit.Box({s * (half_width + proud / 2), at.y, at.z}, {proud, height, length}, color, {},
            MeshKit::kAllFaces & ~(s > 0 ? MeshKit::kLowX : MeshKit::kHighX));
}

// 1: a red and white passenger diesel with a sloping nose and roof fans.
void Express(MeshKit& kit) {
  const Color red{0.78f, 0.12f, 0.1f, 1};
  Underframe(kit, kDark, 0.45f, true);
  // A rounded roof along the body, and a long nose sloping down from the cab, whose back covers the
  // body's front. The roof's flat top shows between the fans' grilles and beside them.
  const float body_end = 1.6f, top = 1.25f, top_half = 0.8f;
  kit.Prism(
      {0, 0, (body_end - kL) / 2},
      {{-1.45f, -0.6f}, {1.45f, -0.6f}, {1.45f, 0.8f}, {top_half, top}, {-top_half, top}, {-1.45f, 0.8f}},
      body_end + kL, red, MeshKit::Ends::Low, 3);
  auto roof_top = [&](float x0, float x1, float z0, float z1) {
    kit.Box({(x0 + x1) / 2, top - 0.05f, (z0 + z1) / 2}, {x1 - x0, 0.1f, z1 - z0}, red, {}, MeshKit::kHighY);
  };
  constexpr float kFans[] = {-3.3f, -1.4f, 0.5f}, kGrille = 0.7f;
  float from = -kL;
  for (float z : kFans) {
    roof_top(-top_half, top_half, from, z - kGrille);
    roof_top(-top_half, -kGrille, z - kGrille, z + kGrille);
    roof_top(kGrille, top_half, z - kGrille, z + kGrille);
    from = z + kGrille;
  }
  roof_top(-top_half, top_half, from, body_end);
  Side(kit, {{body_end, -0.6f}, {body_end, 1.25f}, {2.4f, 1.25f}, {4.9f, 0.25f}, {kL, 0.0f}, {kL, -0.6f}}, 2.9f,
       red);
  Band(kit, {0, -0.15f, -0.3f}, 1.45f, 0.03f, 0.28f, 2 * kL - 1.0f, kWhite);
  SlopedPane(kit, 2.4f, 1.25f, 4.9f, 0.25f, 2.3f, 0.06f, 0.5f);
  CabSideWindows(kit, 2.0f, 0.6f, 0.8f, 1.46f);
  CabSideWindows(kit, -4.6f, 0.5f, 0.7f, 1.46f);
  kit.Box({0, 0.75f, -kL - 0.02f}, {1.4f, 0.4f, 0.04f}, kGlass);
  for (float z : kFans) {
    // Each fan stands on its grille, so its side starts at the grille's top.
    kit.Cylinder({0, 1.36f, z}, 0.5f, 0.1f, A::Y, kDark, 10, MeshKit::Ends::High);
    kit.Box({0, 1.28f, z}, {2 * kGrille, 0.06f, 2 * kGrille}, kGrey);
  }
  kit.Cylinder({0.4f, 1.5f, -4.4f}, 0.16f, 0.6f, A::Y, kDark, 6, MeshKit::Ends::High);  // exhaust
  kit.Box({0, 1.35f, 2.0f}, {0.3f, 0.2f, 0.6f}, kGrey);  // horn
  HeadLamps(kit, kL, -0.2f, 1.6f);
  HeadLamps(kit, -kL, -0.2f, 1.6f);
}

// 2: a blue box-cab electric with a yellow face and a pantograph on the roof.
void Electric(MeshKit& kit) {
  const Color blue{0.12f, 0.3f, 0.72f, 1};
  const Color cream{0.92f, 0.86f, 0.65f, 1};
  Underframe(kit, kDark);
  Side(kit, {{-kL, -0.6f}, {-kL + 0.3f, 1.75f}, {kL - 0.3f, 1.75f}, {kL, -0.6f}}, 2.9f, blue);
  kit.Box({0, -0.38f, 0}, {2.96f, 0.3f, 2 * kL - 0.4f}, cream);
  for (float s : {-1.0f, 1.0f}) {
    kit.Box({0, 0.0f, s * (kL - 0.05f)}, {2.7f, 0.9f, 0.12f}, kYellow);
    kit.Box({-0.62f, 1.1f, s * (kL - 0.22f)}, {1.0f, 0.6f, 0.12f}, kGlass);
    kit.Box({0.62f, 1.1f, s * (kL - 0.22f)}, {1.0f, 0.6f, 0.12f}, kGlass);
    CabSideWindows(kit, s * 4.4f, 1.0f, 0.8f, 1.46f);
    HeadLamps(kit, s * kL, 0.1f, 1.9f);
  }
  // Louvres along the side.
  for (int i = 0; i < 6; ++i)
    for (float x : {-1.47f, 1.47f}) kit.Box({x, 0.75f, -3.0f + 1.2f * i}, {0.05f, 0.5f, 0.8f}, kGrey);
  // Roof: equipment, insulators and the pantograph, raised.
  const float roof = 1.75f;
  kit.Box({0, roof + 0.1f, 0}, {1.6f, 0.2f, 3.5f}, kGrey);
  for (float z : {-2.6f, 2.6f})
    for (float x : {-0.5f, 0.5f}) kit.Cylinder({x, roof + 0.2f, z}, 0.1f, 0.35f, A::Y, kWhite, 6, MeshKit::Ends::High);
  kit.Box({0, roof + 0.37f, -2.6f}, {1.3f, 0.08f, 0.9f}, kDark);
  kit.Box({0, roof + 0.8f, -2.1f}, {0.08f, 0.08f, 1.4f}, kDark, {-38, 0, 0});
  kit.Box({0, roof + 1.1f, -2.8f}, {0.08f, 0.08f, 1.2f}, kDark, {34, 0, 0});
  kit.Box({0, roof + 1.4f, -2.3f}, {1.7f, 0.08f, 0.18f}, kDark);
}

// 3: a green steam locomotive: boiler, chimney and dome, a cab at the back, big red driving wheels.
void Steam(MeshKit& kit) {
  const Color green{0.1f, 0.42f, 0.2f, 1};
  const Color black{0.1f, 0.1f, 0.1f, 1};
  const Color red{0.72f, 0.1f, 0.08f, 1};
  const Color brass{0.85f, 0.68f, 0.25f, 1};
  // The running board, its top shown ahead of the cab that stands on it, its back end in the bunker; the
  // frame under it.
  constexpr float kCabFront = -2.2f;
  using F = MeshKit::Face;
  kit.Box({0, -0.7f, 0.2f}, {2.6f, 0.2f, 2 * kL - 0.6f}, black, {}, F::kAllFaces & ~(F::kHighY | F::kLowZ));
  kit.Box({0, -0.7f, (kCabFront + kL - 0.1f) / 2}, {2.6f, 0.2f, kL - 0.1f - kCabFront}, black, {}, F::kHighY);
  kit.Box({0, -1.0f, 0.2f}, {1.4f, 0.45f, 2 * kL - 0.8f}, black, {}, F::kAllFaces & ~F::kHighY);
  // Round parts show only their outer ends: the wheels' faces, the boiler's fittings' tops.
  using E = MeshKit::Ends;
  for (float x : {-1.1f, 1.1f}) {
    const E out = x < 0 ? E::Low : E::High;
    for (float z : {-2.4f, -0.8f, 0.8f}) {
      kit.Cylinder({x, -0.8f, z}, 0.72f, 0.14f, A::X, red, 14, out);
      kit.Cylinder({x * 1.07f, -0.8f, z}, 0.18f, 0.05f, A::X, brass, 6, out);
    }
    // The coupling rod, where it shows under the running board.
    kit.Box({x * 1.12f, -0.83f, -0.8f}, {0.06f, 0.06f, 3.4f}, kGrey, {}, F::kAllFaces & ~F::kHighY);
    kit.Cylinder({x * 0.8f, -0.2f, 3.4f}, 0.32f, 1.1f, A::Z, black, 8);  // cylinders
    kit.Cylinder({x, -1.08f, 3.6f}, 0.38f, 0.12f, A::X, red, 10, out);  // leading wheels
  }
  kit.Cylinder({0, 0.35f, 1.9f}, 0.95f, 5.0f, A::Z, green, 14, E::None);  // boiler, from the cab to the smoke box
  // The smoke box, its front a ring round the door.
  kit.Cylinder({0, 0.35f, 4.6f}, 1.0f, 0.8f, A::Z, black, 14, E::None);
  kit.Disc({0, 0.35f, 5.0f}, 1.0f, A::Z, true, black, 14, 0.85f);
  kit.Cylinder({0, 0.35f, 5.02f}, 0.85f, 0.06f, A::Z, kGrey, 14, E::High);
  kit.Cylinder({0, 1.55f, 4.5f}, 0.28f, 0.9f, A::Y, black, 10, E::None);  // chimney, under its rim
  kit.Cylinder({0, 2.0f, 4.5f}, 0.38f, 0.14f, A::Y, black, 10, E::High);
  kit.Cylinder({0, 1.4f, 2.6f}, 0.36f, 0.5f, A::Y, brass, 10, E::High);  // dome
  kit.Cylinder({0, 1.35f, 1.2f}, 0.22f, 0.4f, A::Y, brass, 8, E::High);  // whistle and safety valves
  for (float x : {-0.7f, 0.7f}) kit.Box({x, 1.25f, 1.9f}, {0.08f, 0.04f, 4.6f}, brass);  // hand rails
  // The cab, with its roof overhanging, open windows at the front and sides.
  // The cab's back shows above the bunker and beside it.
  const float cab_z = kCabFront - 1.4f, bunker_top = 0.4f;
  kit.Box({0, 0.55f, cab_z}, {2.7f, 2.3f, 2.8f}, green, {}, F::kAllFaces & ~(F::kHighY | F::kLowZ));
  kit.Box({0, (bunker_top + 1.7f) / 2, cab_z}, {2.7f, 1.7f - bunker_top, 2.8f}, green, {}, F::kLowZ);
  for (float x : {-1.325f, 1.325f})
    kit.Box({x, (bunker_top - 0.6f) / 2, cab_z}, {0.05f, bunker_top + 0.6f, 2.8f}, green, {}, F::kLowZ);
  kit.Box({0, 1.78f, -3.7f}, {3.0f, 0.12f, 3.4f}, black);
  kit.Box({0, 1.0f, -2.19f}, {1.8f, 0.5f, 0.04f}, kGlass);
  CabSideWindows(kit, -3.6f, 1.0f, 1.2f, 1.36f, 0.6f);
  kit.Box({0, -0.2f, -kL + 0.3f}, {2.6f, 1.2f, 0.6f}, black, {}, F::kAllFaces & ~F::kHighZ);  // coal bunker
  // A cow-catcher under the front buffer beam.
  Side(kit, {{kL - 0.3f, -1.45f}, {kL - 0.3f, -0.9f}, {kL + 0.4f, -1.45f}}, 2.2f, red);
  BufferBeam(kit, -kL, red);
  BufferBeam(kit, kL, red);
  HeadLamps(kit, 5.06f, 0.35f, 0.01f);
  kit.Box({0, 1.25f, 5.0f}, {0.3f, 0.25f, 0.3f}, kDark);
  kit.Box({0, 1.25f, 5.17f}, {0.2f, 0.16f, 0.04f}, {1.0f, 0.97f, 0.75f, 1});
  HeadLamps(kit, -kL, 0.6f, 1.6f);
}

// 4: a yellow freight hood unit: a narrow long hood, a cab near the front, walkways and railings.
void Freight(MeshKit& kit) {
  const Color black{0.12f, 0.12f, 0.12f, 1};
  Underframe(kit, black, 0.5f, false, true);
  kit.Box({0, -0.52f, 0}, {2.9f, 0.12f, 2 * kL}, black);  // walkway
  kit.Box({0, 0.3f, -1.7f}, {1.7f, 1.55f, 7.2f}, kYellow);  // long hood
  kit.Box({0, 1.1f, -1.7f}, {1.4f, 0.1f, 7.0f}, kGrey);
  kit.Cylinder({0, 1.3f, -3.2f}, 0.22f, 0.5f, A::Y, black, 8, MeshKit::Ends::High);  // exhaust stack
  for (float z : {-4.6f, -0.8f}) kit.Cylinder({0, 1.15f, z}, 0.5f, 0.1f, A::Y, black, 10, MeshKit::Ends::High);
  kit.Box({0, 0.8f, 2.9f}, {2.8f, 2.6f, 1.8f}, kYellow);  // cab
  kit.Box({0, 2.15f, 2.9f}, {2.9f, 0.1f, 2.0f}, black);
  kit.Box({0, 1.4f, 3.82f}, {2.3f, 0.55f, 0.04f}, kGlass);
  kit.Box({0, 1.4f, 1.98f}, {2.3f, 0.55f, 0.04f}, kGlass);
  CabSideWindows(kit, 2.9f, 1.4f, 1.1f, 1.41f, 0.55f);
  kit.Box({0, 0.1f, 4.7f}, {1.7f, 1.1f, 1.4f}, kYellow);  // short hood
  // Black and yellow chevrons on the ends.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i)
      kit.Box({-1.05f + 0.7f * i, -0.82f, s * (kL + 0.02f)}, {0.22f, 0.38f, 0.04f}, black, {0, 0, 40});
  // Railings along the walkway: posts and a top rail each side.
  for (float x : {-1.38f, 1.38f}) {
    for (float z : {-5.2f, -3.6f, -2.0f, -0.4f, 1.2f}) kit.Box({x, -0.05f, z}, {0.05f, 0.85f, 0.05f}, kWhite);
    kit.Box({x, 0.38f, -2.0f}, {0.05f, 0.05f, 6.5f}, kWhite);
  }
  HeadLamps(kit, 5.42f, 0.5f, 0.9f);
  HeadLamps(kit, -5.42f, 0.3f, 0.9f);
}

// 5: a silver and violet high-speed power car: a long pointed nose and skirts over the bogies.
void HighSpeed(MeshKit& kit) {
  const Color silver{0.78f, 0.8f, 0.84f, 1};
  const Color violet{0.45f, 0.16f, 0.6f, 1};
  Bogie(kit, -3.6f, 0.42f, kDark, -0.95f);
  Bogie(kit, 2.4f, 0.42f, kDark, -0.95f);
  BufferBeam(kit, -kL, kDark, true);
  // Low and sleek: the roof falls from the back of the cab into a long pointed nose.
  Side(kit, {{-kL, -0.95f}, {-kL, 0.9f}, {-1.6f, 0.9f}, {1.8f, 0.55f}, {4.4f, -0.15f}, {kL + 0.3f, -0.75f},
             {kL + 0.3f, -0.95f}},
       2.9f, silver);
  Side(kit, {{1.8f, 0.3f}, {4.4f, -0.3f}, {kL + 0.5f, -0.8f}, {kL + 0.5f, -0.95f}, {1.8f, -0.95f}}, 2.0f, silver);
  // Skirts over the bogies, down to just above the rails, in the violet of the band.
  for (float x : {-1.47f, 1.47f}) kit.Box({x, -1.1f, -0.6f}, {0.06f, 0.6f, 2 * kL - 1.2f}, violet);
  kit.Box({0, -0.62f, -1.4f}, {2.96f, 0.4f, 8.2f}, violet);  // the band
  kit.Box({0, 0.35f, -2.6f}, {2.96f, 0.08f, 5.8f}, violet);  // the thin line under the windows
  SlopedPane(kit, -1.6f, 0.9f, 1.8f, 0.55f, 2.2f, 0.5f, 0.98f);
  SlopedPane(kit, 1.8f, 0.55f, 4.4f, -0.15f, 2.0f, 0.0f, 0.3f);
  CabSideWindows(kit, 1.2f, 0.45f, 0.8f, 1.46f, 0.3f);
  for (int i = 0; i < 4; ++i) CabSideWindows(kit, -4.6f + 1.1f * i, 0.6f, 0.7f, 1.46f, 0.3f);
  HeadLamps(kit, 5.42f, -0.6f, 1.5f);
  HeadLamps(kit, -kL, 0.0f, 1.6f);
}

}  // namespace

MeshPtr LocomotiveMesh(int model) {
  static std::array<MeshPtr, kLocomotiveModels> built;
  const int i = std::clamp(model, 1, kLocomotiveModels) - 1;
  if (!built[i]) {
    MeshKit kit;
    switch (i) {
      case 0: Express(kit); break;
      case 1: Electric(kit); break;
      case 2: Steam(kit); break;
      case 3: Freight(kit); break;
      default: HighSpeed(kit); break;
    }
    built[i] = kit.Build();
  }
  return built[i];
}

}  // namespace content::art

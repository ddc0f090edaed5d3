#include "content/art/RunningGear.h"

#include <algorithm>
#include <cmath>

namespace content::art {
using namespace platform;
using A = MeshKit::Axis;

namespace {
const Color kWheel{0.18f, 0.17f, 0.16f, 1};
const Color kSteel{0.55f, 0.56f, 0.58f, 1};
}  // namespace

void Bogie(MeshKit& kit, float z, float r, const Color& frame, float under) {
  const float y = CarFrame::kRailY + r;
  // Under the car only the wheels' outer faces show: their inner faces look at each other and their rims
  // run hidden between the side frames and the rails.
  for (float dz : {-1.1f, 1.1f})
    for (float x : {-CarFrame::kGauge / 2, CarFrame::kGauge / 2})
      kit.Disc({x + (x < 0 ? -0.07f : 0.07f), y, z + dz}, r, A::X, x > 0, kWheel, 8);
  // Side frames outside the wheels, with springs between the axles, and the bolster across: each only
  // up to the car's underside, as a face inside the car is never seen and still costs its pixels.
  auto below = [&](float x, float bottom, float top, float width, float length, const Color& c) {
    const float cut = std::min(top, under);
    if (cut <= bottom) return;
    kit.Box({x, (bottom + cut) / 2, z}, {width, cut - bottom, length}, c, {},
            cut < top ? MeshKit::kAllFaces & ~MeshKit::kHighY : MeshKit::kAllFaces);
  };
  for (float x : {-0.95f, 0.95f}) {
    below(x, y - 0.11f, y + 0.21f, 0.16f, 3.0f, frame);
    below(x, y + 0.14f, y + 0.3f, 0.2f, 0.7f, kSteel);
  }
  below(0, y + 0.14f, y + 0.36f, 1.8f, 0.5f, frame);
}

void BufferBeam(MeshKit& kit, float z_end, const Color& beam, bool buried) {
  const float s = z_end > 0 ? 1.0f : -1.0f;
  const float y = CarFrame::kRailY + 0.95f;
  const unsigned inner = s > 0 ? MeshKit::kLowZ : MeshKit::kHighZ;
  kit.Box({0, y, z_end - s * 0.1f}, {2.8f, 0.42f, 0.2f}, beam, {},
          buried ? MeshKit::kAllFaces & ~(MeshKit::kHighY | inner) : MeshKit::kAllFaces);
  // Each buffer's shank runs from the beam into its head, so neither of its ends shows; the head shows its
  // face.
  const MeshKit::Ends face = s > 0 ? MeshKit::Ends::High : MeshKit::Ends::Low;
  for (float x : {-0.95f, 0.95f}) {
    kit.Cylinder({x, y, z_end + s * 0.2f}, 0.08f, 0.4f, A::Z, kSteel, 6, MeshKit::Ends::None);
    kit.Cylinder({x, y, z_end + s * 0.42f}, 0.2f, 0.06f, A::Z, kSteel, 8, face);
  }
  // The coupler: a draw bar and its hook.
  kit.Box({0, y - 0.1f, z_end + s * 0.3f}, {0.22f, 0.16f, 0.6f}, kWheel);
  kit.Box({0, y - 0.1f, z_end + s * 0.58f}, {0.34f, 0.22f, 0.1f}, kWheel);
}

void HeadLamps(MeshKit& kit, float z_end, float y, float apart) {
  const float s = z_end > 0 ? 1.0f : -1.0f;
  for (float x : {-apart / 2, apart / 2}) {
    kit.Box({x, y, z_end + s * 0.02f}, {0.34f, 0.24f, 0.08f}, {0.15f, 0.15f, 0.15f, 1});
    kit.Box({x, y, z_end + s * 0.06f}, {0.24f, 0.16f, 0.04f}, {1.0f, 0.97f, 0.75f, 1});
  }
}

MeshPtr WheelsetMesh() {
  static MeshPtr built;
  if (built) return built;
  MeshKit kit;
  for (float x : {-1.2f, 1.2f}) {
    kit.Cylinder({x, 0, 0}, 1.25f, 0.3f, A::X, kWheel, 16);
    kit.Cylinder({x * 1.1f, 0, 0}, 0.35f, 0.1f, A::X, kSteel, 8);
    for (int k = 0; k < 3; ++k) kit.Box({x * 1.02f, 0, 0}, {0.1f, 2.0f, 0.18f}, kSteel, {60.0f * k, 0, 0});
  }
  kit.Cylinder({0, 0, 0}, 0.15f, 3.0f, A::X, kSteel, 8);
  built = kit.Build();
  return built;
}

void Side(MeshKit& kit, const std::vector<Vector2>& zy, float width, const Color& color, float x) {
  // The prism runs along z; turned a quarter about y it runs along x, its section's first axis then
  // pointing along -z.
  std::vector<Vector2> section;
  section.reserve(zy.size());
  for (const Vector2& p : zy) section.push_back({-p.x, p.y});
  MeshKit part;
  part.Prism({}, section, width, color);
  MeshPtr m = part.Build();
  kit.Add(*m, {x, 0, 0}, Color::White(), {0, 90, 0});
}

}  // namespace content::art

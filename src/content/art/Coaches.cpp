#include "content/art/Coaches.h"

#include "content/art/RunningGear.h"

namespace content::art {
using namespace platform;
using L = CoachLayout;

namespace {

const Color kBody{0.72f, 0.2f, 0.14f, 1};  // maroon
const Color kCream{0.93f, 0.86f, 0.62f, 1};
const Color kRoof{0.35f, 0.36f, 0.38f, 1};
const Color kInside{0.78f, 0.76f, 0.7f, 1};
const Color kSeat{0.2f, 0.32f, 0.55f, 1};
const Color kDark{0.16f, 0.16f, 0.17f, 1};
constexpr float kL = CarFrame::kHalfLength;
constexpr float kWinLo = 0.3f, kWinHi = 1.0f, kTop = 1.3f;
// Most boxes of a coach have their top against the roof or the floor above them.
constexpr unsigned kNoTop = MeshKit::kAllFaces & ~MeshKit::kHighY;
constexpr float kUnderside = -1.05f;

// The frame under the floor, up against it: a gap between them would show the frame's top at a slant.
void Underframe(MeshKit& kit) {
  const float top = L::kFloorY - 0.1f;
  kit.Box({0, (kUnderside + top) / 2, 0}, {2.7f, top - kUnderside, 2 * kL - 0.2f}, kDark, {}, kNoTop);
}

// The pillars between the windows, along the row between the doors.
constexpr int kWindows = 5;
constexpr float kPillar = 0.22f;
float PillarZ(int i) {
  const float row = 2 * (L::kDoorZ - L::kDoorWidth / 2);
  return -row / 2 + kPillar / 2 + (row - kPillar) / kWindows * i;
}

// One side wall at x, with its door openings and a row of open windows between them.
void Wall(MeshKit& kit, float x) {
  const float t = 0.08f;
  const float d0 = L::kDoorZ - L::kDoorWidth / 2, d1 = L::kDoorZ + L::kDoorWidth / 2;
  // Full-height pieces at the ends and between the doors' outer edges and the window row.
  auto full = [&](float z0, float z1) {
    kit.Box({x, (L::kFloorY - 0.1f + kTop) / 2, (z0 + z1) / 2}, {t, kTop - L::kFloorY + 0.1f, z1 - z0}, kBody,
            {}, kNoTop);
  };
  full(-kL, -d1);
  full(d1, kL);
  // Above the doors.
  for (float s : {-1.0f, 1.0f})
    kit.Box({x, 1.15f, s * L::kDoorZ}, {t, 0.3f, L::kDoorWidth}, kBody, {}, kNoTop);
  // The window row between the doors: below, above and the pillars.
  const float w0 = -d0, w1 = d0;
  kit.Box({x, (L::kFloorY - 0.1f + kWinLo) / 2, 0}, {t, kWinLo - L::kFloorY + 0.1f, w1 - w0}, kBody);
  kit.Box({x, (kWinHi + kTop) / 2, 0}, {t, kTop - kWinHi, w1 - w0}, kBody, {}, kNoTop);
  for (int i = 0; i <= kWindows; ++i)
    kit.Box({x, (kWinLo + kWinHi) / 2, PillarZ(i)}, {t, kWinHi - kWinLo, kPillar}, kBody, {},
            MeshKit::kAllFaces & ~(MeshKit::kHighY | MeshKit::kLowY));
  // A cream band under the windows, standing proud of the wall, and whole across the door openings.
  const float s = x > 0 ? 1.0f : -1.0f, proud = 0.01f, y = kWinLo - 0.12f, h = 0.14f;
  const unsigned inner = s > 0 ? MeshKit::kLowX : MeshKit::kHighX, ends = MeshKit::kLowZ | MeshKit::kHighZ;
  auto along_wall = [&](float z0, float z1, unsigned open_ends) {
    kit.Box({x + s * (t + proud) / 2, y, (z0 + z1) / 2}, {proud, h, z1 - z0}, kCream, {},
            MeshKit::kAllFaces & ~inner & ~(ends & ~open_ends));
  };
  const float end = kL - 0.05f;
  along_wall(-end, -d1, MeshKit::kLowZ);
  along_wall(-d0, d0, 0);
  along_wall(d1, end, MeshKit::kHighZ);
  for (float sz : {-1.0f, 1.0f})
    kit.Box({x + s * proud, y, sz * L::kDoorZ}, {t, h, L::kDoorWidth}, kCream, {},
            MeshKit::kAllFaces & ~ends);
}

// The roof: a flat ceiling and a low curved top of two steps, with the vents that show from a chase
// camera above the train at any distance. Each layer shows only the edges of its top that the next one
// up leaves bare.
void Roof(MeshKit& kit) {
  struct Layer {
    float y, height, width;
  };
  const Layer layers[] = {{kTop, 0.08f, 2.9f}, {kTop + 0.08f, 0.12f, 2.6f}, {kTop + 0.2f, 0.12f, 1.8f}};
  for (int i = 0; i < 3; ++i) {
    const Layer& l = layers[i];
    const Vector3 at{0, l.y + l.height / 2, 0}, size{l.width, l.height, 2 * kL};
    // The ceiling shows through the windows; the upper layers' undersides lie on the one below.
    unsigned faces = i == 0 ? MeshKit::kAllFaces : MeshKit::kAllFaces & ~MeshKit::kLowY;
    if (i == 2) {
      kit.Box(at, size, kRoof, {}, faces);
      break;
    }
    kit.Box(at, size, kRoof, {}, faces & ~MeshKit::kHighY);
    const float bare = (l.width - layers[i + 1].width) / 2;
    for (float s : {-1.0f, 1.0f})
      kit.Box({s * (l.width - bare) / 2, at.y, 0}, {bare, l.height, 2 * kL}, kRoof, {}, MeshKit::kHighY);
  }
  for (float z : {-3.0f, 0.0f, 3.0f})
    kit.Box({0, kTop + 0.38f, z}, {0.6f, 0.12f, 0.6f}, kDark, {}, MeshKit::kAllFaces & ~MeshKit::kLowY);
}

// Below this radius on screen (pixels) a coach is drawn as a closed shell: its seats, buffers and wheels
// are then a pixel or two, yet each costs the software rasteriser its triangles.
constexpr float kFarBelowPixels = 64.0f;

// The coach seen from afar: the same outline and colours, the openings painted as the dim interior seen
// through them, the running gear as blocks.
MeshPtr FarCoachMesh() {
  MeshKit kit;
  const Color interior{0.36f, 0.38f, 0.46f, 1};
  const float d0 = L::kDoorZ - L::kDoorWidth / 2;
  Roof(kit);
  kit.Box({0, (L::kFloorY - 0.1f + kTop) / 2, 0}, {2 * L::kHalfWidth, kTop - L::kFloorY + 0.1f, 2 * kL},
          kBody, {}, kNoTop);
  for (float s : {-1.0f, 1.0f}) {
    const float x = s * L::kHalfWidth;
    kit.Box({x, (kWinLo + kWinHi) / 2, 0}, {0.01f, kWinHi - kWinLo, 2 * d0}, interior);
    for (int i = 0; i <= kWindows; ++i)
      kit.Box({x + s * 0.005f, (kWinLo + kWinHi) / 2, PillarZ(i)}, {0.01f, kWinHi - kWinLo, kPillar}, kBody);
    for (float z : {-L::kDoorZ, L::kDoorZ})
      kit.Box({x, L::kFloorY + 0.75f, z}, {0.01f, 1.5f, L::kDoorWidth}, interior);
    kit.Box({s * (L::kHalfWidth - 0.03f), kWinLo - 0.12f, 0}, {0.08f, 0.14f, 2 * kL - 0.1f}, kCream);
    kit.Box({0, 0.4f, s * kL}, {1.1f, 1.7f, 0.12f}, kDark, {},
            MeshKit::kAllFaces & ~(s > 0 ? MeshKit::kLowZ : MeshKit::kHighZ));
    kit.Box({0, CarFrame::kRailY + 0.95f, s * (kL - 0.1f)}, {2.8f, 0.42f, 0.2f}, kDark);
  }
  Underframe(kit);
  for (float z : {-3.9f, 3.9f})
    kit.Box({0, CarFrame::kRailY + 0.39f, z}, {2.06f, 0.76f, 3.0f}, kDark, {}, kNoTop);
  return kit.Build();
}

}  // namespace

MeshPtr CoachMesh() {
  static MeshPtr built;
  if (built) return built;
  MeshKit kit;
  // The shell first, roof down, then what it hides, so that most hidden faces fail the depth test before
  // they are shaded.
  // The roof: a flat ceiling and a low curved top.
  Roof(kit);
  Wall(kit, -L::kHalfWidth + 0.04f);
  Wall(kit, L::kHalfWidth - 0.04f);
  // End walls with a gangway door, and the bellows between cars.
  for (float s : {-1.0f, 1.0f}) {
    kit.Box({0, (L::kFloorY + kTop) / 2, s * (kL - 0.04f)}, {2.9f, kTop - L::kFloorY, 0.08f}, kBody, {},
            kNoTop);
    kit.Box({0, 0.4f, s * kL}, {1.1f, 1.7f, 0.12f}, kDark, {},
            MeshKit::kAllFaces & ~(s > 0 ? MeshKit::kLowZ : MeshKit::kHighZ));
  }
  kit.Box({0, L::kFloorY - 0.05f, 0}, {2.84f, 0.1f, 2 * kL}, kInside);
  // Seats facing each other, either side of the aisle: cushions and backs, which is what shows through
  // the windows (their frames would be below the sills).
  for (float x : {-L::kSeatX, L::kSeatX})
    for (int r = 0; r < 4; ++r) {
      const float z = L::kSeatRowZ[r], back = (r % 2 == 0) ? -0.28f : 0.28f;
      kit.Box({x, L::kFloorY + 0.4f, z}, {0.95f, 0.12f, 0.5f}, kSeat);
      kit.Box({x, L::kFloorY + 0.75f, z + back}, {0.95f, 0.7f, 0.1f}, kSeat);
    }
  Underframe(kit);
  Bogie(kit, -3.9f, 0.42f, kDark, kUnderside);
  Bogie(kit, 3.9f, 0.42f, kDark, kUnderside);
  BufferBeam(kit, -kL, kDark);
  BufferBeam(kit, kL, kDark);
  built = kit.Build();
  built->lods.push_back({FarCoachMesh(), kFarBelowPixels});
  return built;
}

MeshPtr CoachDoorMesh() {
  static MeshPtr built;
  if (built) return built;
  MeshKit kit;
  const float h = 1.55f;
  kit.Box({0, L::kFloorY + h / 2, 0}, {0.06f, h, L::kDoorWidth}, kBody);
  kit.Box({0.035f, L::kFloorY + 1.15f, 0}, {0.02f, 0.45f, 0.5f}, {0.12f, 0.16f, 0.22f, 1}, {},
          MeshKit::kAllFaces & ~MeshKit::kLowX);
  built = kit.Build();
  return built;
}

}  // namespace content::art

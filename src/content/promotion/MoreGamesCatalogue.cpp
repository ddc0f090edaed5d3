#include "content/promotion/MoreGamesCatalogue.h"

#include <algorithm>
#include <string>

namespace content {
using namespace platform;

namespace {

// Our publisher's other games. The package ids are made up and name no real store entry.
const char* const kCatalogueText = R"catalogue(Harbour Freight Rush
com.dorvanex.harbourfreight
Steer cargo barges through a busy harbour before the tide turns.
Summit Cable Car
com.dorvanex.summitcable
Carry skiers up the mountain and keep the cabins swinging gently.
Night Bus Express
com.dorvanex.nightbus
Drive the last bus across a sleeping city and pick up every rider.
Tractor Valley Farm
com.dorvanex.tractorvalley
Plough, sow and harvest your fields with a fleet of old tractors.
Tram Town Tycoon
com.dorvanex.tramtown
Lay tram lines street by street and keep the whole town moving.
)catalogue";

constexpr int kGames = 5;

const Color kSchemes[][2] = {
    {{0.10f, 0.45f, 0.75f, 1}, {0.95f, 0.75f, 0.20f, 1}},  // harbour blue, crane yellow
    {{0.85f, 0.90f, 0.95f, 1}, {0.80f, 0.15f, 0.15f, 1}},  // snow, red cabin
    {{0.08f, 0.08f, 0.25f, 1}, {1.00f, 0.85f, 0.30f, 1}},  // night, headlights
    {{0.35f, 0.60f, 0.20f, 1}, {0.75f, 0.45f, 0.15f, 1}},  // fields, soil
    {{0.55f, 0.55f, 0.60f, 1}, {0.15f, 0.55f, 0.35f, 1}},  // streets, green tram
};

// A field of the first colour with a band of the second across its lower third and a sun disc.
TexturePtr Picture(int w, int h, int entry, const std::string& name) {
  const Color& sky = kSchemes[entry % kGames][0];
  const Color& band = kSchemes[entry % kGames][1];
  auto tex = std::make_shared<Texture>(w, h, sky);
  float cx = w * 0.75f, cy = h * 0.7f, r = std::min(w, h) * 0.15f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = x - cx, dy = y - cy;
      if (y < h / 3) {
        tex->SetPixel(x, y, band);
      } else if (dx * dx + dy * dy < r * r) {
        tex->SetPixel(x, y, {1, 1, 1, 1});
      }
    }
  }
  tex->name = name;
  tex->Apply();
  return tex;
}

}  // namespace

std::shared_ptr<const TextAsset> MoreGamesCatalogue() {
  static const auto asset = std::make_shared<const TextAsset>(TextAsset{kCatalogueText});
  return asset;
}

int MoreGamesCatalogueSize() { return kGames; }

std::vector<TexturePtr> MoreGamesIcons(int n) {
  std::vector<TexturePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(Picture(64, 64, i, "MoreGamesIcon" + std::to_string(i)));
  return out;
}

std::vector<TexturePtr> MoreGamesPictures(int n) {
  std::vector<TexturePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(Picture(300, 100, i, "MoreGamesPicture" + std::to_string(i)));
  return out;
}

}  // namespace content

/*
 * Translates between layer names and numbers through a fixed table of 32 entries, and folds names
 * into a bit mask.
 */
#include "platform/physics/Layers.h"

namespace platform {

namespace {
// The game's named layers; the rest are unnamed.
const char* const kLayerNames[32] = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Wheel", "Controls3d",
};
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  // Entries past the listed names are null, so each is checked before the comparison.
  for (int i = 0; i < 32; ++i)
    if (kLayerNames[i] && name == kLayerNames[i]) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31 || !kLayerNames[layer]) return "";
  return kLayerNames[layer];
}

int LayerMask::GetMaskOf(std::initializer_list<std::string> names) {
  // Unsigned, so that bit 31 can be set by a shift; "Default" and "Wheel" give 1 | 256 = 257.
  unsigned mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    if (l >= 0) mask |= 1u << l;
  }
  return int(mask);
}

}  // namespace platform

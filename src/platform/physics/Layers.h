#pragma once
// Layer names and masks. Layers are 0..31; a mask has bit n set for layer n.
#include <initializer_list>
#include <string>

namespace platform {

class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kWheel = 8;
  static constexpr int kControls3d = 9;

  // -1 for a name no layer has.
  static int NameToLayer(const std::string& name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static int GetMaskOf(std::initializer_list<std::string> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMaskOf({std::string(names)...});
  }
};

}  // namespace platform

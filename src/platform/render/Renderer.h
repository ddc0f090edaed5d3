#pragma once
// What makes an object visible. The renderer reads these; the headless build keeps them as plain state.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform {

struct Material {
  Color color = Color::White();
  // Lit surfaces are shaded by the scene's one directional light; unlit ones show their colour as it is.
  bool lit = true;
  TexturePtr mainTexture;
  Vector2 mainTextureScale{1, 1};
  Vector2 mainTextureOffset{0, 0};
};

class Renderer : public Component {
 public:
  enum class Kind { Mesh, Sprite, Text, Trail };

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  // Drawn only while enabled and its object is active.
  bool visible() const;
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  // Among transparent renderers, higher orders draw later (on top).
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int o) { sorting_order_ = o; }
  Kind kind() const { return kind_; }

  void OnAttach() override;
  void OnDetach() override;

 protected:
  explicit Renderer(Kind k) : kind_(k) {}
  Material material_;

 private:
  bool enabled_ = true;
  int sorting_order_ = 0;
  Kind kind_;
  friend class RenderWorld;
  size_t registry_index_ = static_cast<size_t>(-1);
};

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  const MeshPtr& mesh() const { return mesh_; }
  void SetMesh(MeshPtr m) { mesh_ = std::move(m); }

 private:
  MeshPtr mesh_;
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : Renderer(Kind::Mesh) {}
  // The mesh of the object's MeshFilter, or null.
  const MeshPtr* mesh() const;

 private:
  // The filter last found and its place among the object's components; looked up again once that place
  // holds anything else.
  mutable const MeshFilter* filter_ = nullptr;
  mutable size_t filter_index_ = 0;
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() : Renderer(Kind::Sprite) { material_.lit = false; }
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  const Color& color() const { return material_.color; }
  void SetColor(const Color& c) { material_.color = c; }
  // Quad in local units, from the sprite's rect, pivot and pixels per unit; rebuilt when the sprite changes.
  const MeshPtr& quad() const;

 private:
  SpritePtr sprite_;
  mutable MeshPtr quad_;
  mutable const Sprite* quad_of_ = nullptr;
  mutable Rect quad_rect_;
};

}  // namespace platform

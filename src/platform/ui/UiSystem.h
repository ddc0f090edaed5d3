#pragma once
// Canvas layout, pointer hit-testing and click dispatch, and the canvases' draw list.
// Pointer presses are only observed here, never consumed: the game's own raycasts see the same press.
#include <functional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Font.h"
#include "platform/render/RenderWorld.h"

namespace platform {

class Canvas;
class Graphic;
class GraphicRaycaster;
class RectMask2D;
class RectTransform;
class Selectable;
class ScrollRect;

struct PointerState {
  bool present = false;  // false: no pointer this frame
  Vector2 position;      // screen pixels, origin bottom-left
  bool down = false;     // primary button or first touch held
};

class UiSystem : public System, public OverlaySource {
 public:
  UiSystem();
  ~UiSystem() override;
  void OnPreUpdate() override;
  void OnPostUpdate() override;
  void OnLateFrame() override;
  int SystemOrder() const override { return 100; }

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);

  // Where the pointer comes from: the source set here, else the state given to SetPointer, else the
  // current runtime's InputSystem (primary pointer, button 0).
  void SetPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }
  void SetPointer(const Vector2& position, bool down) { injected_ = {true, position, down}; }

  // The topmost graphic under a screen point that the pointer can hit, or null.
  Graphic* Raycast(const Vector2& screen_point);
  // Every hittable graphic under the point, topmost first.
  std::vector<Graphic*> RaycastAll(const Vector2& screen_point);

  // Places every canvas and applies anchors; runs each frame before input and before drawing. The
  // anchors are applied again only after something that shapes rects changed.
  void Layout();

  const std::vector<OverlayQuad>& CollectOverlay() override;

  // Drag distance in pixels after which a press becomes a drag (and no longer clicks).
  float dragThreshold = 10.0f;

 private:
  // What a graphic's quads were made from. While all of it stands, the quads it gave last frame (none
  // when it was hidden or wholly outside its mask) are still right. The hierarchy, the layout and the
  // font are compared once for the whole list.
  struct Stamp {
    bool shown = false;  // false: skipped (hidden, see-through, without a rect); the rest is left blank
    bool clipped = false;
    Color color;
    uint64_t transform = 0, text = 0;
    const void* source = nullptr;  // sprite, texture or font
    Rect clip, uv;
    int font_size = 0, alignment = 0;
    float line_spacing = 0;
    bool wrap = false, preserve_aspect = false;
    bool operator==(const Stamp&) const = default;
  };
  struct Item {
    Graphic* graphic;
    RectTransform* rect;
    bool clipped;
    Rect clip;
  };
  // An object under a root canvas with its UI components, in hierarchy order: a node's subtree is the
  // nodes after it up to `end`. The components' lists are ranges of the vectors below.
  struct Node {
    GameObject* object;
    RectTransform* rect;
    Canvas* canvas;
    GraphicRaycaster* raycaster;
    RectMask2D* mask;
    uint32_t end;
    uint32_t graphics_begin, graphics_end;
    uint32_t selectables_begin, selectables_end;
    uint32_t scrolls_begin, scrolls_end;
  };
  // The nodes of every root canvas, rebuilt when the hierarchy or the canvases changed. The pointers
  // are kept for one structureVersion only: nothing is freed before it moves on.
  void RefreshNodes();
  void AddNode(Transform* t);

  // The active part of each root canvas, in hierarchy order, taken from the nodes again when an object
  // went active or inactive or the nodes changed.
  struct Scope {  // a node with a canvas or a mask, and what it makes of the nodes below it
    int32_t parent;
    Canvas* canvas;
    GraphicRaycaster* raycaster;
    RectMask2D* mask;
    RectTransform* mask_rect;
    // Worked out each time the canvas is gathered; the mask's bounds are kept while its transform, the
    // layout and the hierarchy stand.
    bool visible, hittable, clipped;
    Rect clip;
    uint64_t mask_transform, mask_layout, mask_structure;
    Rect mask_bounds;
  };
  struct Drawn {
    Graphic* graphic;
    RectTransform* rect;
    uint32_t scope;
    Stamp stamp;
    uint32_t quads_begin, quads_end;  // in quads_, as last drawn
    // The stamp's source, held so that no other one is made at its address while the stamp stands.
    std::shared_ptr<const void> source;
  };
  struct Range {
    uint32_t begin, end;
  };
  struct Plan {
    Canvas* canvas;
    RectTransform* root_rect;
    Range rects, drawn, selectables, scrolls, scopes;
  };
  void RefreshPlans();
  void PlanNode(uint32_t i, int32_t scope, bool root);
  const Plan* PlanOf(const Canvas* c) const;
  void EvaluateScopes(const Plan& p);
  // Calls fn with the drawable graphics of every enabled canvas, in drawing order.
  template <class Fn>
  void Gather(bool for_raycast, Fn&& fn);
  Stamp StampOf(const Drawn& d, const Scope& s);
  std::shared_ptr<const void> SourceOf(const Graphic* g) const;
  // Appends the quads of one graphic.
  void Draw(const Item& it, std::vector<OverlayQuad>& out);
  // Active root canvases in drawing order.
  const std::vector<Canvas*>& RootCanvasesInOrder();

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_in_order_;
  uint64_t nodes_version_ = 0;
  std::vector<Canvas*> trees_;
  std::vector<uint32_t> tree_begin_;
  std::vector<Node> nodes_;
  std::vector<Graphic*> graphics_;
  std::vector<Selectable*> selectables_;
  std::vector<ScrollRect*> scrolls_;
  uint64_t node_builds_ = 0;
  uint64_t plans_builds_ = 0, plans_activation_ = 0;
  std::vector<Plan> plans_;
  std::vector<RectTransform*> plan_rects_;
  std::vector<Drawn> plan_drawn_;
  std::vector<Selectable*> plan_selectables_;
  std::vector<ScrollRect*> plan_scrolls_;
  std::vector<Scope> plan_scopes_;
  uint64_t laid_out_layout_ = 0, laid_out_structure_ = 0;
  uint64_t roots_plans_ = 0, roots_activation_ = 0;
  uint64_t tinted_plans_ = 0, tinted_activation_ = 0, tinted_structure_ = 0, tinted_changes_ = 0;
  std::vector<Item> ray_items_;
  // The draw list of the last frame and what it was drawn from as a whole.
  std::vector<OverlayQuad> quads_;
  struct DrawnRoot {
    Canvas* canvas;
    bool enabled;
    bool operator==(const DrawnRoot&) const = default;
  };
  std::vector<DrawnRoot> drawn_roots_, roots_now_;
  struct DrawnScope {
    bool visible, clipped;
    Rect clip;
    bool operator==(const DrawnScope&) const = default;
  };
  std::vector<DrawnScope> drawn_scopes_, scopes_now_;
  uint64_t drawn_structure_ = 0, drawn_layout_ = 0, drawn_plans_ = 0, drawn_activation_ = 0;
  uint64_t drawn_changes_ = 0, drawn_moves_ = 0;
  bool drawn_text_ = false;           // whether texts were drawn, in drawn_font_ (null: there was none)
  const Font* drawn_font_ = nullptr;
  std::shared_ptr<Font> font_;
  bool font_fetched_ = false;
  std::function<PointerState()> source_;
  PointerState injected_;
  bool was_down_ = false;
  Ref<Selectable> press_target_;
  Ref<Selectable> drag_selectable_;
  Ref<ScrollRect> drag_scroll_;
  Vector2 press_position_, last_position_;
  bool dragging_ = false;
  RenderWorld* world_;
};

}  // namespace platform

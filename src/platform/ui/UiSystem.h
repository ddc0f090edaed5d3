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

  void CollectOverlay(std::vector<OverlayQuad>& out) override;

  // Drag distance in pixels after which a press becomes a drag (and no longer clicks).
  float dragThreshold = 10.0f;

 private:
  // What a graphic found wholly outside its mask was drawn from; while it all stands, it still is.
  struct Culled {
    bool valid = false;
    uint64_t transform = 0, structure = 0, layout = 0, text = 0;
    Rect clip;
    int font_size = 0, alignment = 0;
    float line_spacing = 0;
    bool wrap = false;
  };
  struct Item {
    Graphic* graphic;
    RectTransform* rect;
    bool clipped;
    Rect clip;
    Culled* culled;  // when drawing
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
    // Worked out each time the canvas is gathered.
    bool visible, hittable, clipped;
    Rect clip;
  };
  struct Drawn {
    Graphic* graphic;
    RectTransform* rect;
    uint32_t scope;
    Culled culled;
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
  std::vector<Item> ray_items_;
  std::shared_ptr<Font> font_;
  size_t last_quads_ = 0;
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

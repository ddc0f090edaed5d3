#pragma once
// Canvas layout, pointer hit-testing and click dispatch, and the canvases' draw list.
// Pointer presses are only observed here, never consumed: the game's own raycasts see the same press.
#include <functional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/RenderWorld.h"

namespace platform {

class Canvas;
class Graphic;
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

  // Places every canvas and applies anchors; runs each frame before input and before drawing.
  void Layout();

  void CollectOverlay(std::vector<OverlayQuad>& out) override;

  // Drag distance in pixels after which a press becomes a drag (and no longer clicks).
  float dragThreshold = 10.0f;

 private:
  struct Item {
    Graphic* graphic;
    bool clipped;
    Rect clip;
  };
  // Drawable graphics of every enabled canvas, in drawing order.
  std::vector<Item> Gather(bool for_raycast);
  void GatherNode(Transform* t, std::vector<Item>& out, bool clipped, Rect clip, bool for_raycast,
                  bool hittable);
  void LayoutNode(Transform* t);
  std::vector<Canvas*> RootCanvasesInOrder() const;

  std::vector<Canvas*> canvases_;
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

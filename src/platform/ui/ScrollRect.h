#pragma once
// A view that moves its content under a viewport, by dragging or through its scroll bars.
#include "platform/core/Behaviour.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

class ScrollRect : public Behaviour {
 public:
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible area; the ScrollRect's own rect unless set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal = true;
  bool vertical = true;
  Scrollbar* horizontalScrollbar() const { return h_bar_.get(); }
  Scrollbar* verticalScrollbar() const { return v_bar_.get(); }
  void SetHorizontalScrollbar(Scrollbar* s);
  void SetVerticalScrollbar(Scrollbar* s);

  // 0 = content at its left / bottom edge, 1 = right / top edge.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  UiEvent<> onValueChanged;

  // Moves the content by a pointer drag of `delta` screen pixels, kept inside the viewport.
  void Drag(const Vector2& delta);
  // Copies the content's position to the scroll bars; the UI system calls it once a frame.
  void UpdateScrollbars();
  void OnAttach() override;

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float v, int axis);
  // Content and viewport extents along an axis, in viewport space.
  bool Extents(int axis, float& content_min, float& content_size, float& view_min, float& view_size) const;

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> h_bar_, v_bar_;
  int h_listener_ = 0, v_listener_ = 0;
  bool syncing_ = false;
  // What the bars were last set from, and to: nothing to do while it all stands.
  struct BarsState {
    uint64_t content = 0, viewport = 0, layout = 0, structure = 0;
    const Scrollbar *h = nullptr, *v = nullptr;
    float h_value = 0, h_size = 0, v_value = 0, v_size = 0;
    bool operator==(const BarsState&) const = default;
  };
  BarsState BarsNow() const;
  BarsState bars_state_;
};

}  // namespace platform

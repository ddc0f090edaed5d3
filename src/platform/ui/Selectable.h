#pragma once
// Controls the pointer can press: buttons, toggles and scroll bars.
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class Selectable : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool i) {
    if (i != interactable_) NoteChange();
    interactable_ = i;
  }
  // Active, enabled and interactable.
  bool IsInteractable() const;
  // The graphic tinted by state; the Graphic on the same object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) {
    target_graphic_ = g;
    NoteChange();
  }

  struct ColorBlock {
    NotedField<Color, Selectable> normalColor = Color::White();
    NotedField<Color, Selectable> pressedColor = Color{0.784f, 0.784f, 0.784f, 1};
    NotedField<Color, Selectable> disabledColor = Color{0.784f, 0.784f, 0.784f, 0.5f};
  };
  ColorBlock colors;

  bool pressed() const { return pressed_; }

  // Counts every change of what any selectable's tint follows: interactable, pressed, its colours, its
  // target graphic. The hierarchy is told by its own version.
  static uint64_t changes() { return changes_; }
  static void NoteChange() { ++changes_; }

  // Pointer events from the UI system (screen pixels).
  virtual void OnPointerDown(const Vector2& /*p*/) {}
  virtual void OnPointerClick() {}
  virtual bool IsClickHandler() const { return false; }
  virtual bool IsDragHandler() const { return false; }
  virtual void OnDrag(const Vector2& /*p*/, const Vector2& /*delta*/) {}

  void UpdateTint();
  void OnAttach() override;

 protected:
  bool interactable_ = true;
  Ref<Graphic> target_graphic_;
  void SetPressed(bool p) {
    if (p != pressed_) NoteChange();
    pressed_ = p;
  }
  friend class UiSystem;

 private:
  // The Graphic on the same object, kept for one structureVersion.
  mutable Graphic* own_graphic_ = nullptr;
  mutable uint64_t own_graphic_version_ = 0;
  bool pressed_ = false;
  static inline uint64_t changes_ = 0;
};

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  bool IsClickHandler() const override { return true; }
  void OnPointerClick() override;
};

class Toggle : public Selectable {
 public:
  bool isOn() const { return is_on_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Shown while on (its canvasAlpha is 1 when on and 0 when off).
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);
  UiEvent<bool> onValueChanged;

  bool IsClickHandler() const override { return true; }
  void OnPointerClick() override;

 private:
  void ShowGraphic();
  bool is_on_ = true;
  Ref<Graphic> graphic_;
};

class Scrollbar : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float value() const { return value_; }
  // Clamped to [0, 1] and snapped to the steps; raises onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Handle length as a fraction of the bar, 0..1.
  float size() const { return size_; }
  void SetSize(float s);
  // 0 or 1: continuous; otherwise the number of positions.
  int numberOfSteps = 0;
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* h);
  UiEvent<float> onValueChanged;

  bool IsDragHandler() const override { return true; }
  void OnPointerDown(const Vector2& p) override;
  void OnDrag(const Vector2& p, const Vector2& delta) override;

 private:
  float Snap(float v) const;
  void PlaceHandle();
  bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0;
  float size_ = 0.2f;
  Ref<RectTransform> handle_;
};

}  // namespace platform

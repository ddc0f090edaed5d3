#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect BoundsOf(const Vector3 c[4]) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool InClip(bool clipped, const Rect& clip, const Vector2& p) {
  return !clipped ||
         (p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height);
}

template <class T>
T* FindUp(GameObject* go, bool (*want)(T*)) {
  for (Transform* t = go->transform(); t; t = t->parent())
    for (T* c : t->gameObject()->GetComponents<T>())
      if (want(c)) return c;
  return nullptr;
}
}  // namespace

UiSystem::UiSystem() : world_(&Runtime::Current().Service<RenderWorld>()) { world_->AddOverlaySource(this); }

// The render world was created first, so it is destroyed after this service.
UiSystem::~UiSystem() { world_->RemoveOverlaySource(this); }

void UiSystem::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

std::vector<Canvas*> UiSystem::RootCanvasesInOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (!c->destroyRequested() && c->gameObject()->activeInHierarchy() && c->isRootCanvas())
      out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->creationSeq() < b->creationSeq();
  });
  return out;
}

void UiSystem::Layout() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  for (Canvas* c : RootCanvasesInOrder()) {
    Transform* t = c->transform();
    float s = c->scaleFactor();
    Vector3 want_pos{w * 0.5f, h * 0.5f, 0};
    if (!(t->position() == want_pos)) t->SetPosition(want_pos);
    if (!(t->rotation() == Quaternion::Identity())) t->SetRotation(Quaternion::Identity());
    Vector3 want_scale{s, s, 1};
    if (!(t->localScale() == want_scale)) t->SetLocalScale(want_scale);
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) {
      if (!(rt->pivot() == Vector2(0.5f, 0.5f))) rt->SetPivot({0.5f, 0.5f});
    }
    for (Transform* ch : t->children()) LayoutNode(ch);
  }
}

void UiSystem::LayoutNode(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* rt = go->GetComponent<RectTransform>()) rt->SyncToParent();
  for (Transform* ch : t->children()) LayoutNode(ch);
}

void UiSystem::GatherNode(Transform* t, std::vector<Item>& out, bool clipped, Rect clip, bool for_raycast,
                          bool hittable) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || go->destroyRequested()) return;
  if (auto* canvas = go->GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    auto* ray = go->GetComponent<GraphicRaycaster>();
    hittable = ray && ray->enabled();
  }
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    if (auto* rt = go->GetComponent<RectTransform>()) {
      Vector3 c[4];
      rt->GetWorldCorners(c);
      Rect b = BoundsOf(c);
      clip = clipped ? Intersect(clip, b) : b;
      clipped = true;
    }
  }
  if (!for_raycast || hittable) {
    for (Graphic* g : go->GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (for_raycast && !g->raycastTarget) continue;
      out.push_back({g, clipped, clip});
    }
  }
  auto kids = t->children();
  for (Transform* ch : kids) GatherNode(ch, out, clipped, clip, for_raycast, hittable);
}

std::vector<UiSystem::Item> UiSystem::Gather(bool for_raycast) {
  std::vector<Item> out;
  for (Canvas* c : RootCanvasesInOrder()) {
    if (!c->enabled()) continue;
    GatherNode(c->transform(), out, false, {}, for_raycast, false);
  }
  return out;
}

std::vector<Graphic*> UiSystem::RaycastAll(const Vector2& p) {
  std::vector<Graphic*> out;
  Layout();
  auto items = Gather(true);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    RectTransform* rt = it->graphic->rectTransform();
    if (!rt || !InClip(it->clipped, it->clip, p) || !rt->ContainsScreenPoint(p)) continue;
    out.push_back(it->graphic);
  }
  return out;
}

Graphic* UiSystem::Raycast(const Vector2& p) {
  auto all = RaycastAll(p);
  return all.empty() ? nullptr : all.front();
}

namespace {
Selectable* ClickHandlerOf(Graphic* g) {
  if (!g) return nullptr;
  return FindUp<Selectable>(g->gameObject(),
                            [](Selectable* s) { return s->enabled() && s->IsClickHandler(); });
}
}  // namespace

void UiSystem::OnPreUpdate() {
  Layout();
  PointerState st = injected_;
  if (source_) {
    st = source_();
  } else if (!injected_.present) {
    // The primary pointer (mouse, or the first touch) of this frame's input.
    if (auto* in = Runtime::Current().FindService<InputSystem>()) {
      Vector3 m = in->mousePosition();
      st = {true, {m.x, m.y}, in->GetMouseButton(0)};
    }
  }
  bool down = st.present && st.down;
  Vector2 p = st.present ? st.position : last_position_;
  if (down && !was_down_) {
    Graphic* hit = Raycast(p);
    press_target_ = ClickHandlerOf(hit);
    drag_selectable_ = nullptr;
    drag_scroll_ = nullptr;
    if (hit) {
      for (Transform* t = hit->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        Selectable* dragger = nullptr;
        for (Selectable* s : go->GetComponents<Selectable>())
          if (s->enabled() && s->IsDragHandler()) dragger = s;
        if (dragger) {
          drag_selectable_ = dragger;
          break;
        }
        if (auto* sr = go->GetComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) {
          drag_scroll_ = sr;
          break;
        }
      }
    }
    if (Selectable* s = press_target_.get(); s && s->IsInteractable()) s->pressed_ = true;
    if (Selectable* s = drag_selectable_.get(); s && s->IsInteractable()) {
      s->pressed_ = true;
      s->OnPointerDown(p);
    }
    press_position_ = last_position_ = p;
    dragging_ = false;
  } else if (down && was_down_) {
    if (!dragging_ && Vector2::Distance(p, press_position_) >= dragThreshold &&
        (drag_scroll_ || drag_selectable_)) {
      dragging_ = true;
      // A scroll view that starts dragging takes the press: the button under it will not click.
      if (drag_scroll_) {
        if (Selectable* s = press_target_.get()) s->pressed_ = false;
        press_target_ = nullptr;
      }
    }
    if (dragging_) {
      Vector2 delta = p - last_position_;
      if (ScrollRect* sr = drag_scroll_.get(); sr && sr->isActiveAndEnabled()) sr->Drag(delta);
      if (Selectable* s = drag_selectable_.get(); s && s->IsInteractable()) s->OnDrag(p, delta);
    }
    last_position_ = p;
  } else if (!down && was_down_) {
    Selectable* pressed = press_target_.get();
    Graphic* hit = st.present ? Raycast(p) : nullptr;
    if (pressed) pressed->pressed_ = false;
    if (Selectable* s = drag_selectable_.get()) s->pressed_ = false;
    press_target_ = nullptr;
    drag_selectable_ = nullptr;
    drag_scroll_ = nullptr;
    dragging_ = false;
    if (pressed && ClickHandlerOf(hit) == pressed) pressed->OnPointerClick();
  }
  was_down_ = down;
}

void UiSystem::OnPostUpdate() {
  Runtime& rt = Runtime::Current();
  float dt = rt.deltaTime(), udt = rt.unscaledDeltaTime();
  for (Canvas* c : RootCanvasesInOrder()) {
    for (Graphic* g : c->gameObject()->GetComponentsInChildren<Graphic>()) g->StepFade(dt, udt);
    for (ScrollRect* s : c->gameObject()->GetComponentsInChildren<ScrollRect>())
      if (s->enabled()) s->UpdateScrollbars();
  }
}

void UiSystem::OnLateFrame() {
  for (Canvas* c : RootCanvasesInOrder())
    for (Selectable* s : c->gameObject()->GetComponentsInChildren<Selectable>()) s->UpdateTint();
}

void UiSystem::CollectOverlay(std::vector<OverlayQuad>& out) {
  Layout();
  for (const Item& it : Gather(false)) {
    Graphic* g = it.graphic;
    Color col = g->DrawColor();
    if (col.a <= 0) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    Rect r = rt->rect();
    const Transform* t = g->transform();
    auto emit = [&](float x0, float y0, float x1, float y1, Rect uv, TexturePtr tex) {
      OverlayQuad q;
      Vector3 c0 = t->TransformPoint({x0, y0, 0}), c1 = t->TransformPoint({x0, y1, 0});
      Vector3 c2 = t->TransformPoint({x1, y1, 0}), c3 = t->TransformPoint({x1, y0, 0});
      q.corners[0] = {c0.x, c0.y}, q.corners[1] = {c1.x, c1.y}, q.corners[2] = {c2.x, c2.y},
      q.corners[3] = {c3.x, c3.y};
      q.uvs[0] = {uv.x, uv.y}, q.uvs[1] = {uv.x, uv.y + uv.height};
      q.uvs[2] = {uv.x + uv.width, uv.y + uv.height}, q.uvs[3] = {uv.x + uv.width, uv.y};
      q.color = col;
      q.texture = std::move(tex);
      q.clipped = it.clipped;
      q.clip = it.clip;
      out.push_back(std::move(q));
    };
    if (auto* img = dynamic_cast<Image*>(g)) {
      const SpritePtr& sp = img->sprite();
      Rect box = r;
      if (sp && img->preserveAspect && sp->rect().height > 0 && r.height > 0) {
        float sa = sp->rect().width / sp->rect().height, ra = r.width / r.height;
        if (sa > ra) {
          float h = r.width / sa;
          box = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        } else {
          float w = r.height * sa;
          box = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        }
      }
      emit(box.x, box.y, box.x + box.width, box.y + box.height, sp ? sp->uvRect() : Rect{0, 0, 1, 1},
           sp ? sp->texture() : nullptr);
    } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
      emit(r.x, r.y, r.x + r.width, r.y + r.height, raw->uvRect, raw->texture());
    } else if (auto* txt = dynamic_cast<Text*>(g)) {
      if (txt->text().empty()) continue;
      auto font = Font::Default();
      if (!font) continue;
      TextLayoutParams p;
      p.size = static_cast<float>(txt->fontSize);
      p.line_spacing = txt->lineSpacing;
      int a = static_cast<int>(txt->alignment);
      int col_i = a % 3, row = a / 3;
      p.alignment =
          col_i == 0 ? TextAlignment::Left : (col_i == 1 ? TextAlignment::Center : TextAlignment::Right);
      p.wrap_width = txt->wrap ? r.width : 0;
      TextLayoutResult lay = LayoutText(*font, txt->text(), p);
      float x = r.x;
      if (!txt->wrap)
        x = col_i == 0 ? r.x : (col_i == 1 ? r.x + (r.width - lay.width) * 0.5f : r.x + r.width - lay.width);
      float top =
          row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + lay.height) * 0.5f : r.y + lay.height);
      for (const GlyphQuad& gq : lay.quads)
        emit(x + gq.x0, top + gq.y0, x + gq.x1, top + gq.y1, {gq.u0, gq.v0, gq.u1 - gq.u0, gq.v1 - gq.v0},
             font->atlas());
    }
  }
}

}  // namespace platform

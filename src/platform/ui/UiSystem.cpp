/*
 * Keeps flat lists of what lies under the root canvases and uses them to lay out, hit-test, tint
 * and draw the UI. Data passes through three stages: nodes mirror the hierarchy, plans hold its
 * active part in drawing order, and scopes carry the visibility and clipping that canvases and
 * masks hand down. Version counters decide when a stage is made again, so the lists must be
 * reached through RootCanvasesInOrder, which refreshes them. OnPreUpdate turns the pointer state
 * into presses, drags and clicks, OnPostUpdate steps fades and scrollbars, and OnLateFrame sets
 * tints. CollectOverlay returns the quad list, redrawing it from the first graphic whose stamp
 * changed.
 */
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

// The result is aligned to the axes, so a rotated mask clips to the box around its corners and not
// to its slanted edges.
Rect BoundsOf(const Vector3 c[4]) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Edges count as inside. Without clipping the rect is ignored, whatever it holds.
bool InClip(bool clipped, const Rect& clip, const Vector2& p) {
  return !clipped ||
         (p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height);
}

// The search begins at the object itself and climbs to the root; the nearest object with an
// accepted component wins, and on one object the first in component order.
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
  // Zero is the starting value of both versions, so the next refresh and the next layout treat
  // their work as not yet done. This matters because registering a canvas need not move the
  // structure version itself.
  nodes_version_ = 0;
  laid_out_layout_ = 0;
}

void UiSystem::RemoveCanvas(Canvas* c) {
  std::erase(canvases_, c);
  nodes_version_ = 0;
}

void UiSystem::RefreshNodes() {
  const uint64_t v = GameObject::structureVersion();
  if (nodes_version_ == v) return;
  // The canvas list can change under an unchanged structure version, so plans compare the count of
  // rebuilds and not this version.
  nodes_version_ = v;
  ++node_builds_;
  trees_.clear();
  tree_begin_.clear();
  nodes_.clear();
  graphics_.clear();
  selectables_.clear();
  scrolls_.clear();
  for (Canvas* c : canvases_) {
    // A nested canvas gets no tree of its own: AddNode meets it below its root and records it in
    // its node.
    if (c->destroyRequested() || !c->isRootCanvas()) continue;
    trees_.push_back(c);
    tree_begin_.push_back(static_cast<uint32_t>(nodes_.size()));
    AddNode(c->transform());
  }
  // The closing entry lets tree t always span tree_begin_[t] up to tree_begin_[t + 1], the last
  // tree included.
  tree_begin_.push_back(static_cast<uint32_t>(nodes_.size()));
}

void UiSystem::AddNode(Transform* t) {
  GameObject* go = t->gameObject();
  // CollectOverlay compares Transform::flaggedMoves() to learn of movement, so the transforms
  // under the canvases are flagged as they are listed.
  t->FlagMoves();
  Node n{};
  n.object = go;
  n.graphics_begin = static_cast<uint32_t>(graphics_.size());
  n.selectables_begin = static_cast<uint32_t>(selectables_.size());
  n.scrolls_begin = static_cast<uint32_t>(scrolls_.size());
  // One pass over the components, in their order, as GetComponent and GetComponents see them.
  for (const auto& owned : go->components()) {
    Component* c = owned.get();
    if (c->destroyRequested()) continue;
    // Graphics, selectables and scroll views may occur several times on one object and are
    // appended to shared lists, of which the node keeps a range. For the other kinds the first one
    // stands.
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      graphics_.push_back(g);
    } else if (auto* s = dynamic_cast<Selectable*>(c)) {
      selectables_.push_back(s);
    } else if (auto* r = dynamic_cast<RectTransform*>(c)) {
      if (!n.rect) n.rect = r;
    } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
      if (!n.canvas) n.canvas = cv;
    } else if (auto* ray = dynamic_cast<GraphicRaycaster*>(c)) {
      if (!n.raycaster) n.raycaster = ray;
    } else if (auto* m = dynamic_cast<RectMask2D*>(c)) {
      if (!n.mask) n.mask = m;
    } else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
      scrolls_.push_back(sr);
    }
  }
  n.graphics_end = static_cast<uint32_t>(graphics_.size());
  n.selectables_end = static_cast<uint32_t>(selectables_.size());
  n.scrolls_end = static_cast<uint32_t>(scrolls_.size());
  // The index is kept instead of a reference because the recursion grows nodes_ and may move its
  // storage. The end is known only after the children: for a root with children A and C, and B
  // under A, the order is root, A, B, C and the ends are 4, 3, 3, 4.
  const size_t at = nodes_.size();
  nodes_.push_back(n);
  for (Transform* ch : t->children()) AddNode(ch);
  nodes_[at].end = static_cast<uint32_t>(nodes_.size());
}

void UiSystem::RefreshPlans() {
  RefreshNodes();
  // Activation has its own counter, so showing or hiding an object remakes the plans from the
  // existing nodes. Clearing plan_drawn_ also drops the stamps, and CollectOverlay then draws the
  // whole list again.
  if (plans_builds_ == node_builds_ && plans_activation_ == GameObject::activationVersion()) return;
  plans_builds_ = node_builds_;
  plans_activation_ = GameObject::activationVersion();
  plans_.clear();
  plan_rects_.clear();
  plan_drawn_.clear();
  plan_selectables_.clear();
  plan_scrolls_.clear();
  plan_scopes_.clear();
  auto at = [](const auto& v) { return static_cast<uint32_t>(v.size()); };
  for (size_t t = 0; t < trees_.size(); ++t) {
    if (tree_begin_[t] == tree_begin_[t + 1]) continue;
    Plan p;
    p.canvas = trees_[t];
    p.root_rect = nodes_[tree_begin_[t]].rect;
    p.rects.begin = at(plan_rects_), p.drawn.begin = at(plan_drawn_);
    p.selectables.begin = at(plan_selectables_), p.scrolls.begin = at(plan_scrolls_);
    p.scopes.begin = at(plan_scopes_);
    PlanNode(tree_begin_[t], -1, true);
    p.rects.end = at(plan_rects_), p.drawn.end = at(plan_drawn_);
    p.selectables.end = at(plan_selectables_), p.scrolls.end = at(plan_scrolls_);
    p.scopes.end = at(plan_scopes_);
    plans_.push_back(p);
  }
}

// Returning at an inactive node leaves out its whole subtree, as the recursion is the only way
// down. The scope is an index into plan_scopes_, with -1 for no parent.
void UiSystem::PlanNode(uint32_t i, int32_t scope, bool root) {
  const Node& n = nodes_[i];
  if (!n.object->activeInHierarchy() || n.object->destroyRequested()) return;
  if (n.canvas || n.mask) {
    // A scope is pushed before those nested in it, which lets EvaluateScopes work in one forward
    // pass. The root node holds a canvas, so the index is no longer -1 by the time a graphic
    // stores it as unsigned.
    plan_scopes_.push_back({scope, n.canvas, n.raycaster, n.mask, n.rect, false, false, false, {}, 0, 0, 0, {}});
    scope = static_cast<int32_t>(plan_scopes_.size() - 1);
  }
  // The root's rect is left out because Layout places it against the screen instead of a parent.
  if (n.rect && !root) plan_rects_.push_back(n.rect);
  for (uint32_t k = n.graphics_begin; k < n.graphics_end; ++k)
    plan_drawn_.push_back({graphics_[k], n.rect, static_cast<uint32_t>(scope), {}, 0, 0, nullptr});
  for (uint32_t k = n.selectables_begin; k < n.selectables_end; ++k) plan_selectables_.push_back(selectables_[k]);
  for (uint32_t k = n.scrolls_begin; k < n.scrolls_end; ++k) plan_scrolls_.push_back(scrolls_[k]);
  // Stepping to a node's end jumps over its subtree to its next sibling. With ends 4, 3, 3, 4 the
  // root visits nodes 1 and 3, and node 2 is reached from node 1.
  for (uint32_t j = i + 1; j < n.end; j = nodes_[j].end) PlanNode(j, scope, false);
}

// The pointer goes into plans_ and holds until the plans are next rebuilt. Null means that the
// canvas has no tree of its own.
const UiSystem::Plan* UiSystem::PlanOf(const Canvas* c) const {
  for (const Plan& p : plans_)
    if (p.canvas == c) return &p;
  return nullptr;
}

const std::vector<Canvas*>& UiSystem::RootCanvasesInOrder() {
  RefreshPlans();
  // Equal sorting orders fall back to creation order, so the later canvas is drawn on top.
  auto before = [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->creationSeq() < b->creationSeq();
  };
  // Which canvases are active follows the plans; only a changed sorting order can reorder them since.
  if (roots_plans_ == plans_builds_ && roots_activation_ == plans_activation_ &&
      std::is_sorted(roots_in_order_.begin(), roots_in_order_.end(), before))
    return roots_in_order_;
  roots_plans_ = plans_builds_;
  roots_activation_ = plans_activation_;
  roots_in_order_.clear();
  for (Canvas* c : trees_)
    if (c->gameObject()->activeInHierarchy()) roots_in_order_.push_back(c);
  std::stable_sort(roots_in_order_.begin(), roots_in_order_.end(), before);
  return roots_in_order_;
}

void UiSystem::Layout() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const std::vector<Canvas*>& roots = RootCanvasesInOrder();
  for (Canvas* c : roots) {
    Transform* t = c->transform();
    c->CheckSize();
    float s = c->scaleFactor();
    // The canvas sits at the middle of the screen, at (960, 540) for 1920 by 1080. Values are
    // compared before they are written, so a settled canvas is not written to again in each frame.
    Vector3 want_pos{w * 0.5f, h * 0.5f, 0};
    if (!(t->position() == want_pos)) t->SetPosition(want_pos);
    if (!(t->rotation() == Quaternion::Identity())) t->SetRotation(Quaternion::Identity());
    Vector3 want_scale{s, s, 1};
    if (!(t->localScale() == want_scale)) t->SetLocalScale(want_scale);
    // The position above is the screen's centre, so the pivot has to be the rect's centre for the
    // rect to spread evenly around it.
    if (const Plan* p = PlanOf(c))
      if (RectTransform* rt = p->root_rect; rt && !(rt->pivot() == Vector2(0.5f, 0.5f))) rt->SetPivot({0.5f, 0.5f});
  }
  // Anchors hold until a rect, an anchor, a pivot, the hierarchy, the screen or what is shown changes.
  if (laid_out_layout_ == RectTransform::layoutVersion() && laid_out_structure_ == GameObject::structureVersion())
    return;
  // Parents first, so that each element is placed in its parent's laid-out rect.
  for (Canvas* c : roots)
    if (const Plan* p = PlanOf(c))
      for (uint32_t k = p->rects.begin; k < p->rects.end; ++k) plan_rects_[k]->SyncToParent();
  // The versions are read after the pass, so changes that the pass itself made do not call for
  // another one.
  laid_out_layout_ = RectTransform::layoutVersion();
  laid_out_structure_ = GameObject::structureVersion();
}

// Must run after the plans are refreshed and before the scopes' visible, hittable or clip values
// are read. Parents come earlier in the range, so their results are ready when a child looks them
// up.
void UiSystem::EvaluateScopes(const Plan& p) {
  for (uint32_t k = p.scopes.begin; k < p.scopes.end; ++k) {
    Scope& s = plan_scopes_[k];
    const Scope* up = s.parent >= 0 ? &plan_scopes_[static_cast<uint32_t>(s.parent)] : nullptr;
    s.visible = (!up || up->visible) && (!s.canvas || s.canvas->enabled());
    // A canvas answers for itself: without an enabled raycaster its graphics cannot be hit, even
    // if the outer canvas has one. A scope that is only a mask takes its parent's answer.
    s.hittable = s.canvas ? s.raycaster && s.raycaster->enabled() : up && up->hittable;
    s.clipped = up && up->clipped;
    s.clip = up ? up->clip : Rect{};
    if (s.visible && s.mask && s.mask->enabled() && s.mask_rect) {
      const uint64_t t = s.mask_rect->transform()->version(), l = RectTransform::layoutVersion(),
                     st = GameObject::structureVersion();
      // The corners are worked out again when the mask's transform, the layout or the hierarchy
      // moved on. A transform version of 0 is never taken as a match, since the stored value also
      // starts at 0.
      if (s.mask_transform != t || s.mask_layout != l || s.mask_structure != st || !t) {
        Vector3 c[4];
        s.mask_rect->GetWorldCorners(c);
        s.mask_bounds = BoundsOf(c);
        s.mask_transform = t, s.mask_layout = l, s.mask_structure = st;
      }
      // Nested masks narrow each other: an outer {0, 0, 100, 100} and an inner {50, 50, 100, 100}
      // leave {50, 50, 50, 50}.
      s.clip = s.clipped ? Intersect(s.clip, s.mask_bounds) : s.mask_bounds;
      s.clipped = true;
    }
  }
}

// Items come in drawing order, later ones on top. Enabled states are asked here at each call
// because the plans follow only the hierarchy and activation.
template <class Fn>
void UiSystem::Gather(bool for_raycast, Fn&& fn) {
  for (Canvas* c : RootCanvasesInOrder()) {
    const Plan* p = PlanOf(c);
    if (!c->enabled() || !p) continue;
    EvaluateScopes(*p);
    for (uint32_t k = p->drawn.begin; k < p->drawn.end; ++k) {
      Drawn& d = plan_drawn_[k];
      const Scope& s = plan_scopes_[d.scope];
      if (!s.visible || (for_raycast && !s.hittable)) continue;
      Graphic* g = d.graphic;
      if (!g->isActiveAndEnabled()) continue;
      if (for_raycast && !g->raycastTarget) continue;
      fn(Item{g, d.rect, s.clipped, s.clip});
    }
  }
}

std::vector<Graphic*> UiSystem::RaycastAll(const Vector2& p) {
  std::vector<Graphic*> out;
  // Rects must be up to date before they are tested, or the point would be compared with an
  // earlier screen size or anchor.
  Layout();
  ray_items_.clear();
  Gather(true, [this](const Item& it) { ray_items_.push_back(it); });
  // The items were gathered bottom to top, so walking them backwards puts the topmost first, which
  // Raycast relies on when it takes the front.
  for (auto it = ray_items_.rbegin(); it != ray_items_.rend(); ++it) {
    RectTransform* rt = it->rect;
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
// The graphic hit is often a child of the control, such as its label, so the handler is looked for
// upwards from it. Press and release both use this lookup, which makes their results comparable.
Selectable* ClickHandlerOf(Graphic* g) {
  if (!g) return nullptr;
  return FindUp<Selectable>(g->gameObject(),
                            [](Selectable* s) { return s->enabled() && s->IsClickHandler(); });
}
}  // namespace

void UiSystem::OnPreUpdate() {
  Layout();
  PointerState st = injected_;
  // A state given to SetPointer stays in force until the next call, as nothing here resets it;
  // from then on the InputSystem is not asked.
  if (source_) {
    st = source_();
  } else if (!injected_.present) {
    // The primary pointer (mouse, or the first touch) of this frame's input.
    if (auto* in = Runtime::Current().FindService<InputSystem>()) {
      Vector3 m = in->mousePosition();
      st = {true, {m.x, m.y}, in->GetMouseButton(0)};
    }
  }
  // A pointer that disappears counts as released, at its last known place.
  bool down = st.present && st.down;
  Vector2 p = st.present ? st.position : last_position_;
  if (down && !was_down_) {
    Graphic* hit = Raycast(p);
    press_target_ = ClickHandlerOf(hit);
    drag_selectable_ = nullptr;
    drag_scroll_ = nullptr;
    if (hit) {
      // The nearest ancestor that can take a drag wins, so a drag handler inside a scroll view
      // keeps the drag from it. At most one of the two drag targets is set, and on the same object
      // the selectable comes first.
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
    if (Selectable* s = press_target_.get(); s && s->IsInteractable()) s->SetPressed(true);
    if (Selectable* s = drag_selectable_.get(); s && s->IsInteractable()) {
      s->SetPressed(true);
      s->OnPointerDown(p);
    }
    press_position_ = last_position_ = p;
    dragging_ = false;
  } else if (down && was_down_) {
    // The distance is measured from where the press began, so slow movement adds up. With a
    // threshold of 10, two steps of 6 pixels in one direction start the drag at the second, and
    // its first delta is 6, because last_position_ follows the pointer while it is held.
    if (!dragging_ && Vector2::Distance(p, press_position_) >= dragThreshold &&
        (drag_scroll_ || drag_selectable_)) {
      dragging_ = true;
      // A scroll view that starts dragging takes the press: the button under it will not click.
      if (drag_scroll_) {
        if (Selectable* s = press_target_.get()) s->SetPressed(false);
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
    // The target is read before the references are cleared, and all drag state is reset before the
    // click runs, so a click handler finds no press in progress. The click needs the release to
    // land on the same handler; a vanished pointer hits nothing and so never clicks.
    Selectable* pressed = press_target_.get();
    Graphic* hit = st.present ? Raycast(p) : nullptr;
    if (pressed) pressed->SetPressed(false);
    if (Selectable* s = drag_selectable_.get()) s->SetPressed(false);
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
  // With no fade running the walk over the graphics is skipped altogether.
  const bool fading = Graphic::runningFades() > 0;
  for (Canvas* c : RootCanvasesInOrder()) {
    const Plan* p = PlanOf(c);
    if (!p) continue;
    if (fading)
      for (uint32_t k = p->drawn.begin; k < p->drawn.end; ++k) plan_drawn_[k].graphic->StepFade(dt, udt);
    for (uint32_t k = p->scrolls.begin; k < p->scrolls.end; ++k)
      if (ScrollRect* s = plan_scrolls_[k]; s->enabled()) s->UpdateScrollbars();
  }
}

void UiSystem::OnLateFrame() {
  // This call comes first because it refreshes the plan counters compared below.
  const std::vector<Canvas*>& roots = RootCanvasesInOrder();
  // Tints follow the selectables' states alone: while none changed, they stand as set.
  const uint64_t changes = Selectable::changes(), structure = GameObject::structureVersion();
  if (tinted_plans_ == plans_builds_ && tinted_activation_ == plans_activation_ && tinted_structure_ == structure &&
      tinted_changes_ == changes)
    return;
  tinted_plans_ = plans_builds_;
  tinted_activation_ = plans_activation_;
  tinted_structure_ = structure;
  // The count was read before the tints are updated, so a state that changes during the update is
  // picked up by the next frame.
  tinted_changes_ = changes;
  for (Canvas* c : roots)
    if (const Plan* p = PlanOf(c))
      for (uint32_t k = p->selectables.begin; k < p->selectables.end; ++k) plan_selectables_[k]->UpdateTint();
}

// For a shown text this is the font that StampOf fetched, so the stamp has to be made before the
// source is taken.
std::shared_ptr<const void> UiSystem::SourceOf(const Graphic* g) const {
  switch (g->kind()) {
    case Graphic::Kind::Image:
      return static_cast<const Image*>(g)->sprite();
    case Graphic::Kind::RawImage:
      return static_cast<const RawImage*>(g)->texture();
    case Graphic::Kind::Text:
      return font_;
    case Graphic::Kind::Plain:
      break;
  }
  return nullptr;
}

UiSystem::Stamp UiSystem::StampOf(const Drawn& d, const Scope& s) {
  Stamp st;
  Graphic* g = d.graphic;
  // Such a graphic gives a blank stamp, so changes to it while it stays hidden do not cause a
  // redraw.
  if (!s.visible || !d.rect || !g->isActiveAndEnabled()) return st;
  st.color = g->DrawColor();
  if (st.color.a <= 0) return st;
  st.shown = true;
  st.clipped = s.clipped;
  if (s.clipped) st.clip = s.clip;
  st.transform = g->transform()->version();
  switch (g->kind()) {
    case Graphic::Kind::Image: {
      const auto* img = static_cast<const Image*>(g);
      st.source = img->sprite().get();
      st.preserve_aspect = img->preserveAspect;
      break;
    }
    case Graphic::Kind::RawImage: {
      const auto* raw = static_cast<const RawImage*>(g);
      st.source = raw->texture().get();
      st.uv = raw->uvRect;
      break;
    }
    case Graphic::Kind::Text: {
      const auto* txt = static_cast<const Text*>(g);
      // The font is fetched at most once per CollectOverlay, which clears the flag; a null result
      // is remembered as well. Draw uses the same font_.
      if (!font_fetched_) font_ = Font::Default(), font_fetched_ = true;
      st.source = font_.get();
      st.text = txt->textVersion();
      st.font_size = txt->fontSize;
      st.alignment = static_cast<int>(txt->alignment.get());
      st.line_spacing = txt->lineSpacing;
      st.wrap = txt->wrap;
      break;
    }
    case Graphic::Kind::Plain:
      break;
  }
  return st;
}

// Works at three levels: the whole list is returned untouched, or kept up to the first changed
// graphic, or made anew when the roots, hierarchy, layout or plans differ. The reference is to
// quads_, which the next call may change.
const std::vector<OverlayQuad>& UiSystem::CollectOverlay() {
  Layout();
  roots_now_.clear();
  for (Canvas* c : RootCanvasesInOrder()) roots_now_.push_back({c, c->enabled()});
  const uint64_t structure = GameObject::structureVersion(), layout = RectTransform::layoutVersion();
  const uint64_t changes = Graphic::changes();
  bool keep = roots_now_ == drawn_roots_ && drawn_structure_ == structure && drawn_layout_ == layout &&
              drawn_plans_ == plans_builds_ && drawn_activation_ == plans_activation_;
  // Nothing drawn changed, moved or was shown or hidden: the list stands as it is.
  bool same = keep && drawn_changes_ == changes && drawn_moves_ == Transform::flaggedMoves();
  // The scopes are evaluated even when a change is already known, because the drawing loop below
  // reads their results.
  scopes_now_.clear();
  for (const DrawnRoot& root : roots_now_)
    if (const Plan* p = PlanOf(root.canvas); root.enabled && p) {
      EvaluateScopes(*p);
      for (uint32_t k = p->scopes.begin; k < p->scopes.end; ++k) {
        const Scope& sc = plan_scopes_[k];
        scopes_now_.push_back({sc.visible, sc.clipped, sc.clip});
      }
    }
  same = same && scopes_now_ == drawn_scopes_;
  font_fetched_ = false;
  // The default font is compared only if texts were drawn, as nothing else in the list depends on
  // it.
  if (same && drawn_text_) {
    font_ = Font::Default();
    font_fetched_ = true;
    same = font_.get() == drawn_font_;
  }
  if (same) return quads_;

  // Otherwise the list is kept up to the first graphic whose inputs changed and made again from there on.
  if (!keep) quads_.clear();
  size_t at = 0;  // where the kept part of the list ends
  for (const DrawnRoot& root : roots_now_) {
    const Plan* p = PlanOf(root.canvas);
    if (!root.enabled || !p) continue;
    for (uint32_t k = p->drawn.begin; k < p->drawn.end; ++k) {
      Drawn& d = plan_drawn_[k];
      const Scope& s = plan_scopes_[d.scope];
      Stamp now = StampOf(d, s);
      // A kept range must begin where the last kept one ended. If A, B and C own quads 0, 1 and 2
      // and B changes colour, A is kept, the list is cut at 1, and B and C are both drawn again,
      // since C's place may have shifted.
      if (keep && d.quads_begin == at && now == d.stamp) {
        at = d.quads_end;
        continue;
      }
      if (keep) {
        quads_.erase(quads_.begin() + static_cast<ptrdiff_t>(at), quads_.end());
        keep = false;
      }
      d.stamp = now;
      d.source = SourceOf(d.graphic);
      // A hidden graphic, or one that Draw leaves out, gets an empty range, which the next pass
      // can keep like any other.
      d.quads_begin = static_cast<uint32_t>(quads_.size());
      if (now.shown) Draw(Item{d.graphic, d.rect, s.clipped, s.clip}, quads_);
      d.quads_end = static_cast<uint32_t>(quads_.size());
    }
  }
  // Reached with keep still set when no stamp differed; whatever lies past the last kept range is
  // dropped.
  if (keep) quads_.erase(quads_.begin() + static_cast<ptrdiff_t>(at), quads_.end());
  drawn_roots_.swap(roots_now_);
  drawn_scopes_.swap(scopes_now_);
  drawn_structure_ = structure;
  drawn_layout_ = layout;
  drawn_plans_ = plans_builds_;
  drawn_activation_ = plans_activation_;
  drawn_changes_ = changes;
  drawn_moves_ = Transform::flaggedMoves();
  drawn_text_ = font_fetched_;
  drawn_font_ = font_.get();
  return quads_;
}

namespace {
// Whether the local rect `r`, mapped to the screen, lies wholly outside `clip`. The margin keeps what
// the scissor's rounding to whole pixels may still show.
bool OutsideClip(const Graphic::WorldMap& map, const Rect& r, const Rect& clip) {
  constexpr float kMargin = 2;
  // The map is affine: each screen axis spans the sum of the ranges of its two terms.
  auto span = [&](float o, float ax, float ay, float& lo, float& hi) {
    // Taking the smaller and larger product handles mirrored and rotated axes: with ax = -1 and x
    // from 0 to 10 the products are 0 and -10, so the span is o - 10 to o.
    const float x0 = ax * r.x, x1 = ax * (r.x + r.width), y0 = ay * r.y, y1 = ay * (r.y + r.height);
    lo = o + std::min(x0, x1) + std::min(y0, y1);
    hi = o + std::max(x0, x1) + std::max(y0, y1);
  };
  float x_lo, x_hi, y_lo, y_hi;
  span(map.origin.x, map.x_axis.x, map.y_axis.x, x_lo, x_hi);
  span(map.origin.y, map.x_axis.y, map.y_axis.y, y_lo, y_hi);
  // With a clip from 0 to 100 in x, a rect starting at 102 is still drawn and one starting at 103
  // is not.
  return x_hi < clip.x - kMargin || x_lo > clip.x + clip.width + kMargin || y_hi < clip.y - kMargin ||
         y_lo > clip.y + clip.height + kMargin;
}
}  // namespace

// Needs a rect, which a shown stamp guarantees, and for texts the font fetched by StampOf. Shapes
// are worked out in the graphic's local space and mapped to the screen as they are emitted.
void UiSystem::Draw(const Item& it, std::vector<OverlayQuad>& out) {
  Graphic* g = it.graphic;
  const Color col = g->DrawColor();
  RectTransform* rt = it.rect;
  Rect r = rt->rect();
  const Graphic::WorldMap& map = g->worldMap();
  // Corners run from (x0, y0) up to y1, across to x1 and back down; the uvs follow the same order,
  // or the picture would be turned.
  auto emit = [&](float x0, float y0, float x1, float y1, Rect uv, const TexturePtr& tex) {
    Vector3 c0 = map.Apply(x0, y0), c1 = map.Apply(x0, y1), c2 = map.Apply(x1, y1), c3 = map.Apply(x1, y0);
    OverlayQuad& q = out.emplace_back();
    q.corners[0] = {c0.x, c0.y}, q.corners[1] = {c1.x, c1.y}, q.corners[2] = {c2.x, c2.y},
    q.corners[3] = {c3.x, c3.y};
    q.uvs[0] = {uv.x, uv.y}, q.uvs[1] = {uv.x, uv.y + uv.height};
    q.uvs[2] = {uv.x + uv.width, uv.y + uv.height}, q.uvs[3] = {uv.x + uv.width, uv.y};
    q.color = col;
    q.texture = tex;
    q.clipped = it.clipped;
    q.clip = it.clip;
  };
  switch (g->kind()) {
    case Graphic::Kind::Image: {
      auto* img = static_cast<Image*>(g);
      const SpritePtr& sp = img->sprite();
      Rect box = r;
      if (sp && img->preserveAspect && sp->rect().height > 0 && r.height > 0) {
        // The sprite is fitted inside the rect and centred. A 200 by 100 sprite in a 100 by 100
        // rect has sa = 2 and ra = 1, giving a height of 50 that starts 25 up; a 100 by 200 sprite
        // gives a width of 50 instead. The height checks above prevent a division by zero.
        float sa = sp->rect().width / sp->rect().height, ra = r.width / r.height;
        if (sa > ra) {
          float h = r.width / sa;
          box = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        } else {
          float w = r.height * sa;
          box = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        }
      }
      // Images and texts wholly outside their mask (the grid's other pages) draw nothing. An image's
      // box lies in its rect, which alone tells whether it stays outside.
      if (it.clipped && OutsideClip(map, r, it.clip)) return;
      static const TexturePtr kNoTexture;
      // An image without a sprite still gives a quad in its colour, with an empty texture pointer
      // and the full uv range.
      emit(box.x, box.y, box.x + box.width, box.y + box.height, sp ? sp->uvRect() : Rect{0, 0, 1, 1},
           sp ? sp->texture() : kNoTexture);
      break;
    }
    case Graphic::Kind::RawImage: {
      auto* raw = static_cast<RawImage*>(g);
      if (it.clipped && OutsideClip(map, r, it.clip)) return;
      emit(r.x, r.y, r.x + r.width, r.y + r.height, raw->uvRect, raw->texture());
      break;
    }
    case Graphic::Kind::Text: {
      auto* txt = static_cast<Text*>(g);
      if (txt->text().empty() || !font_) return;
      TextLayoutParams p;
      p.size = static_cast<float>(txt->fontSize);
      p.line_spacing = txt->lineSpacing;
      // The alignment value counts along rows of three: 5 gives column 2 and row 1, which is right
      // and middle.
      int a = static_cast<int>(txt->alignment.get());
      int col_i = a % 3, row = a / 3;
      p.alignment =
          col_i == 0 ? TextAlignment::Left : (col_i == 1 ? TextAlignment::Center : TextAlignment::Right);
      p.wrap_width = txt->wrap ? r.width : 0;
      const TextLayoutResult& lay = txt->LaidOut(font_, p);
      float x = r.x;
      // A wrapped text was given the rect's width to align in, so it starts at the left edge. An
      // unwrapped one is shifted by its measured width: 80 wide and right aligned in a rect of
      // 200, it starts at 120.
      if (!txt->wrap)
        x = col_i == 0 ? r.x : (col_i == 1 ? r.x + (r.width - lay.width) * 0.5f : r.x + r.width - lay.width);
      // This is the upper edge of the text block, with y pointing up. For a rect of height 100 at
      // y = 0 and a text 40 high, the three rows give 100, 70 and 40.
      float top =
          row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + lay.height) * 0.5f : r.y + lay.height);
      if (it.clipped) {
        // Text can reach beyond its rect, so the test uses the box of the laid-out text, moved to
        // where it will be drawn.
        Rect box = txt->laidOutBox();
        if (OutsideClip(map, {x + box.x, top + box.y, box.width, box.height}, it.clip)) return;
      }
      for (const GlyphQuad& gq : lay.quads)
        emit(x + gq.x0, top + gq.y0, x + gq.x1, top + gq.y1, {gq.u0, gq.v0, gq.u1 - gq.u0, gq.v1 - gq.v0},
             font_->atlas());
      break;
    }
    case Graphic::Kind::Plain:
      break;
  }
}

}  // namespace platform

/*
 * Finds the screen rectangles of objects that a press would reach. Find gathers the live objects
 * of one name and tries them all as canvas elements before trying any as a 3D object, while List
 * applies the same checks across the whole run. Both checks end in a hit test at a single point,
 * the centre, so an object covered there is left out even when its edges show. Canvas elements are
 * measured after a fresh UI layout; colliders are projected through a camera and confirmed by a
 * ray back through the same pixel. Results are not kept between calls, and without a current
 * Runtime both return nothing.
 */
#include "platform/probe/ScreenProbe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

bool Live(const GameObject* go) { return go && go->activeInHierarchy() && !go->destroyRequested(); }

// All four edges count as inside, so a point exactly on the border passes.
bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Rect Clip(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenRect() {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// A collider's centre and the eight corners of a box around it, in world space; false for shapes a
// press cannot hit (rails).
bool WorldShape(const Collider* c, Vector3& centre, Vector3 corners[8]) {
  const Transform* t = c->gameObject()->transform();
  Vector3 half[3];
  if (auto* box = dynamic_cast<const BoxCollider*>(c)) {
    centre = t->TransformPoint(box->center());
    Vector3 s = box->size() * 0.5f;
    Vector3 o = t->TransformPoint(box->center());
    // Subtracting the transformed centre cancels the translation, leaving a half edge that carries
    // the object's rotation and scale.
    half[0] = t->TransformPoint(box->center() + Vector3(s.x, 0, 0)) - o;
    half[1] = t->TransformPoint(box->center() + Vector3(0, s.y, 0)) - o;
    half[2] = t->TransformPoint(box->center() + Vector3(0, 0, s.z)) - o;
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
    centre = t->TransformPoint(sphere->center());
    Vector3 ls = t->lossyScale();
    // The largest absolute axis scale sets the radius, so the box encloses the sphere under uneven
    // or mirrored scale: radius 0.5 with scale (1, -3, 2) gives 1.5.
    float r = sphere->radius() * std::max({std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)});
    half[0] = {r, 0, 0}, half[1] = {0, r, 0}, half[2] = {0, 0, r};
  } else {
    return false;
  }
  // Each bit of i picks the sign along one half edge: i = 5 is binary 101, which adds half[0],
  // subtracts half[1] and adds half[2].
  for (int i = 0; i < 8; ++i)
    corners[i] = centre + half[0] * (i & 1 ? 1.0f : -1.0f) + half[1] * (i & 2 ? 1.0f : -1.0f) +
                 half[2] * (i & 4 ? 1.0f : -1.0f);
  return true;
}

std::vector<Camera*> CamerasTopmostFirst() {
  auto cams = Camera::allCameras();
  // The stable sort keeps cameras of equal depth in the order allCameras gave them, so results do
  // not change from call to call.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() > b->depth(); });
  return cams;
}

// Where `c` is seen through `cam`, when a ray from the camera through its centre hits it first.
std::optional<ScreenTarget> SeenThrough(Camera* cam, Collider* c) {
  GameObject* go = c->gameObject();
  if (!c->enabled() || !Live(go) || !(cam->cullingMask() & (1 << go->layer()))) return std::nullopt;
  Vector3 centre, corners[8];
  if (!WorldShape(c, centre, corners)) return std::nullopt;
  Vector3 sc = cam->WorldToScreenPoint(centre);
  // A point behind a perspective camera still projects to some x and y, only mirrored, so its
  // depth must pass before the pixel means anything.
  if (sc.z < cam->nearClipPlane() || sc.z > cam->farClipPlane()) return std::nullopt;
  Rect view = Clip(cam->pixelRect(), ScreenRect());
  Vector2 point{sc.x, sc.y};
  if (!Inside(view, point)) return std::nullopt;
  RaycastHit hit;
  // Any other collider hit first rejects this one, even if it belongs to the same object.
  if (!Physics::Raycast(cam->ScreenPointToRay(point), hit, cam->farClipPlane(), cam->cullingMask()) ||
      hit.collider != c)
    return std::nullopt;
  // The upright bounds of the projected corners; a turned box therefore reports a rectangle larger
  // than its silhouette.
  float x0 = sc.x, x1 = sc.x, y0 = sc.y, y1 = sc.y;
  for (const Vector3& w : corners) {
    Vector3 s = cam->WorldToScreenPoint(w);
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  return ScreenTarget{go->name(), "3D", cam->gameObject()->name(), Clip({x0, y0, x1 - x0, y1 - y0}, view),
                      point};
}

}  // namespace

std::optional<ScreenTarget> ScreenProbe::FindCanvas(GameObject* go) {
  auto* rect = go->GetComponent<RectTransform>();
  if (!rect || !go->GetComponentInParent<Canvas>()) return std::nullopt;
  // One control that is not interactable rejects the element, even if others on the same object
  // are.
  for (Selectable* s : go->GetComponents<Selectable>())
    if (!s->IsInteractable()) return std::nullopt;
  UiSystem* ui = Runtime::Current().FindService<UiSystem>();
  if (!ui) return std::nullopt;
  // Layout must come before the corners are read and the hit test is made, so that both use
  // current positions.
  ui->Layout();
  Vector3 c[4];
  rect->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
  }
  // The centre is taken before clipping: an element from x = -300 to 100 has its centre at -100
  // and is rejected, although part of it shows.
  Vector2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  if (!Inside(ScreenRect(), centre)) return std::nullopt;
  Graphic* hit = ui->Raycast(centre);
  if (!hit || !hit->transform()->IsChildOf(go->transform())) return std::nullopt;
  return ScreenTarget{go->name(), "canvas", "overlay", Clip({x0, y0, x1 - x0, y1 - y0}, ScreenRect()),
                      centre};
}

std::optional<ScreenTarget> ScreenProbe::Find3d(GameObject* go) {
  auto colliders = go->GetComponentsInChildren<Collider>();
  // Cameras form the outer loop, so a collider seen by the topmost camera wins over an earlier
  // collider seen only by a lower one.
  for (Camera* cam : CamerasTopmostFirst())
    for (Collider* c : colliders)
      if (auto t = SeenThrough(cam, c)) {
        // The collider may sit on a child, whose name SeenThrough filled in; the caller asked for
        // the parent's.
        t->name = go->name();
        return t;
      }
  return std::nullopt;
}

std::optional<ScreenTarget> ScreenProbe::Find(std::string_view name) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) return std::nullopt;
  std::vector<GameObject*> named;
  for (GameObject* go : rt->AllObjects())
    if (Live(go) && go->name() == name) named.push_back(go);
  for (GameObject* go : named)
    if (auto t = FindCanvas(go)) return t;
  for (GameObject* go : named)
    if (auto t = Find3d(go)) return t;
  return std::nullopt;
}

std::string ScreenProbe::Describe(const ScreenTarget& t) {
  // Rounds to the nearest pixel with halves away from zero, so 20.5 prints as 21.
  auto px = [](float v) { return std::to_string(static_cast<long long>(std::lround(v))); };
  return t.name + "\t" + t.kind + "\t" + t.camera + "\t" + px(t.rect.x) + " " + px(t.rect.y) + " " +
         px(t.rect.width) + " " + px(t.rect.height);
}

std::vector<ScreenTarget> ScreenProbe::List() {
  std::vector<ScreenTarget> out;
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) return out;
  for (GameObject* go : rt->AllObjects()) {
    if (!Live(go)) continue;
    bool hittable = false;
    // Only objects with their own raycast graphic are listed; a bare container whose child takes
    // the hit is skipped here, yet Find can still return it by name.
    for (Graphic* g : go->GetComponents<Graphic>())
      hittable = hittable || (g->isActiveAndEnabled() && g->raycastTarget);
    if (!hittable) continue;
    if (auto t = FindCanvas(go)) out.push_back(*t);
  }
  auto colliders = rt->FindObjectsOfType<Collider>();
  // Entries keep the name of the collider's own object, and a collider seen through two cameras
  // appears twice.
  for (Camera* cam : CamerasTopmostFirst())
    for (Collider* c : colliders)
      if (auto t = SeenThrough(cam, c)) out.push_back(*t);
  return out;
}

}  // namespace platform

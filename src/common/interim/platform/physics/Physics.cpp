/*
 * Simulates simple bodies, distance joints, rail guidance and trigger overlaps in fixed steps, and
 * answers raycasts on demand. Components enter the PhysicsWorld lists when attached and leave them
 * when detached, and the passes work on those raw pointers. Forces gathered between steps are used
 * up by the next Integrate; joints and rails then correct the positions, and trigger reports are
 * made from the result. RailPath builds the polylines that RailTrack holds and Guide follows.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {
namespace {
PhysicsWorld& World() { return Runtime::Current().Service<PhysicsWorld>(); }

// Keeps the order of the remaining entries. Triggers relies on this: a touching pair is looked up
// as (a, b) in list order, so the order must not flip between steps.
template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

// Covers destruction and activity of the object only; a collider's own enabled flag has to be
// tested separately.
bool Live(const Component* c) {
  return c && !c->destroy_requested() && c->gameObject()->activeInHierarchy();
}
}  // namespace

void Rigidbody::OnAttach() { World().bodies.push_back(this); }
void Rigidbody::OnDetach() { Erase(World().bodies, this); }
// Velocities are cleared only on the change to kinematic, so a body released later does not resume
// the speed it had before.
void Rigidbody::SetIsKinematic(bool k) {
  if (k && !kinematic_) velocity_ = angular_velocity_ = {};
  kinematic_ = k;
}
// Reduces four modes to two sums, which Integrate divides by the mass. The modes meant to ignore
// mass multiply by it here so that it cancels out: an acceleration of 3 on mass 2 stores 6, and
// the step adds 6 * dt / 2 = 3 * dt.
void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: force_ += f * mass_; break;
    case ForceMode::Impulse: impulse_ += f; break;
    case ForceMode::VelocityChange: impulse_ += f * mass_; break;
  }
}
// The push points away from `position` and fades linearly to zero at the radius: force 100 with
// radius 10 gives 60 at distance 4. It joins the continuous forces, so it acts for one step's dt.
void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius) {
  Vector3 d = transform()->position() - position;
  float dist = d.Magnitude();
  if (dist > radius || radius <= 0) return;
  force_ += d.Normalized() * (force * (1 - dist / radius));
}
Vector3 Rigidbody::position() const { return transform()->position(); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(); }
void Collider::OnAttach() { World().colliders.push_back(this); }
void Collider::OnDetach() { Erase(World().colliders, this); }

// Gives the axis-aligned box around the rotated collider, which can be larger than the collider
// itself. Half extents (1, 0.5, 0.5) turned 90 degrees about y span 0.5 either way in x and 1 in
// z.
void BoxCollider::Bounds(Vector3& mn, Vector3& mx) const {
  const Transform* t = transform();
  Vector3 s = Vector3::Scale(size_, t->lossyScale()) * 0.5f;
  Vector3 c = t->TransformPoint(center_);
  Quaternion r = t->rotation();
  mn = mx = c;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the signs, so i = 5 is the corner (+x, -y, +z) and the loop
    // visits all eight.
    Vector3 corner{(i & 1) ? s.x : -s.x, (i & 2) ? s.y : -s.y, (i & 4) ? s.z : -s.z};
    Vector3 w = c + r * corner;
    for (int k = 0; k < 3; ++k) {
      mn[k] = std::min(mn[k], w[k]);
      mx[k] = std::max(mx[k], w[k]);
    }
  }
}

// The current distance becomes the length SolveJoints holds. Passing null leaves the old length in
// place, which has no effect because joints without a connected body are skipped.
void HingeJoint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  if (body) distance_ = Vector3::Distance(transform()->position(), body->transform()->position());
}

// The start point is stored at once, so points_ is never empty and back() is valid in the methods
// that extend the path.
RailPath::RailPath(const Vector3& start, float heading) : points_{start}, heading_(heading) {}

RailPath& RailPath::Straight(float length) {
  float h = heading_ * Mathf::Deg2Rad;
  points_.push_back(points_.back() + Vector3{std::sin(h), 0, std::cos(h)} * length);
  return *this;
}

// Approximates the arc by at least two chords of at most 2 degrees each. A chord spans 2 * r *
// sin(step / 2) and points along the heading halfway through its step, which puts every vertex on
// the true circle. With radius 10 and 90 degrees there are 45 chords of about 0.349. Negative
// angles turn left; fabs keeps the chord length positive.
RailPath& RailPath::Arc(float radius, float degrees) {
  int n = std::max(2, static_cast<int>(std::ceil(std::fabs(degrees) / 2.0f)));
  float step = degrees / n;
  float chord = 2 * radius * std::sin(std::fabs(step) * 0.5f * Mathf::Deg2Rad);
  for (int i = 0; i < n; ++i) {
    float h = (heading_ + step * 0.5f) * Mathf::Deg2Rad;
    points_.push_back(points_.back() + Vector3{std::sin(h), 0, std::cos(h)} * chord);
    heading_ += step;
  }
  return *this;
}

// The arguments are x before z because heading 0 is +z: a step of (1, 0, 1) gives 45 degrees.
// Height does not affect the heading.
RailPath& RailPath::To(const Vector3& p) {
  Vector3 d = p - points_.back();
  heading_ = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
  points_.push_back(p);
  return *this;
}

// Drops repeated neighbours, such as those from an arc of 0 degrees, since Guide needs a direction
// from the first and last segments.
void RailTrack::SetPoints(const std::vector<Vector3>& pts) {
  points_.clear();
  for (const Vector3& p : pts)
    if (points_.empty() || !(points_.back() == p)) points_.push_back(p);
}

std::vector<Vector3> RailTrack::WorldPoints() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  for (const Vector3& p : points_) out.push_back(transform()->TransformPoint(p));
  return out;
}

// A track without points shrinks to its object's position.
void RailTrack::Bounds(Vector3& mn, Vector3& mx) const {
  auto w = WorldPoints();
  mn = mx = w.empty() ? transform()->position() : w[0];
  for (const Vector3& p : w)
    for (int k = 0; k < 3; ++k) {
      mn[k] = std::min(mn[k], p[k]);
      mx[k] = std::max(mx[k], p[k]);
    }
}

// Both cells are written so that a lookup gives the same answer whichever layer comes first.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  World().ignore[a][b] = World().ignore[b][a] = ignore;
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return World().ignore[a][b];
}
// Unknown names give -1, which must be checked before it is used as a shift count in a layer mask.
int Physics::NameToLayer(const std::string& name) {
  if (name == "Default") return 0;
  if (name == "Ignore Raycast") return 2;
  if (name == "Controls3d") return 9;
  return -1;
}

// Finds the nearest enabled collider by intersecting the ray with each bounding box, triggers
// included. `hit` is written only when something is found. Distances count in lengths of
// ray.direction, so they are world units only for a unit direction.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float max_distance, int layer_mask) {
  bool found = false;
  float best = max_distance;
  for (Collider* c : World().colliders) {
    if (!Live(c) || !c->enabled()) continue;
    if (!(layer_mask & (1 << c->gameObject()->layer()))) continue;
    Vector3 mn, mx;
    c->Bounds(mn, mx);
    // [t0, t1] is the part of the ray inside the faces tested so far. Starting at 0 makes an
    // origin inside a box hit at distance 0, and ending at `best` rejects boxes behind the current
    // hit. Looking along +z from 0 at a box spanning z 4 to 6 leaves [4, 6] and a hit at 4.
    float t0 = 0, t1 = best;
    bool miss = false;
    for (int k = 0; k < 3 && !miss; ++k) {
      float o = ray.origin[k], d = ray.direction[k];
      // Nearly parallel to this pair of faces: dividing by d would blow up, and the ray can hit
      // only if its origin lies between them.
      if (std::fabs(d) < 1e-8f) {
        if (o < mn[k] || o > mx[k]) miss = true;
        continue;
      }
      float a = (mn[k] - o) / d, b = (mx[k] - o) / d;
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
      if (t0 > t1) miss = true;
    }
    if (miss || t0 > best) continue;
    // On a tie the collider registered earlier stays. The `found` test still lets a first hit
    // exactly at max_distance count.
    if (found && t0 == best) continue;
    best = t0;
    found = true;
    hit.collider = c;
    hit.transform = c->transform();
    hit.distance = t0;
    hit.point = ray.GetPoint(t0);
  }
  return found;
}

void HingeJoint::OnAttach() { World().joints.push_back(this); }
void HingeJoint::OnDetach() { Erase(World().joints, this); }

// The order matters: joint corrections can pull bodies sideways off the track, so Guide comes
// after them, and Triggers comes last to compare the final positions.
void PhysicsWorld::OnFixedStep(float dt) {
  Integrate(dt);
  SolveJoints();
  Guide();
  Triggers();
}

namespace {
struct Projection {
  Vector3 point, dir;
  float dist2 = Mathf::Infinity;
  int end = 0;  // -1 before the first point, +1 past the last
};

// Finds the closest point on the polyline as seen from above. The result has y = 0, so the caller
// must supply the height. For a single segment from (0, 0, 0) to (10, 0, 0) and p = (12, 5, 3), t
// is 1.2, the point is clamped to (10, 0, 0), dist2 is 4 + 9 = 13 and end is 1.
Projection Project(const std::vector<Vector3>& pts, const Vector3& p) {
  Projection best;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector3 a{pts[i].x, 0, pts[i].z}, b{pts[i + 1].x, 0, pts[i + 1].z};
    Vector3 ab = b - a, q{p.x, 0, p.z};
    float len2 = ab.SqrMagnitude();
    if (len2 <= 0) continue;
    float t = Vector3::Dot(q - a, ab) / len2;
    int end = 0;
    if (t < 0 && i == 0) end = -1;
    if (t > 1 && i + 2 == pts.size()) end = 1;
    float tc = Mathf::Clamp01(t);
    Vector3 c = a + ab * tc;
    float d2 = (q - c).SqrMagnitude();
    if (d2 < best.dist2) {
      best = {c, ab.Normalized(), d2, end};
    }
  }
  return best;
}
}  // namespace

// Keeps each wheeled, non-kinematic body on a track: it stays on its remembered piece, or catches
// the nearest enabled one within kCatch, measured horizontally. Passing an end hands it over to a
// joining piece or sets it free. Being enabled matters only for entering a piece, not for staying
// on it.
void PhysicsWorld::Guide() {
  constexpr float kCatch = 2.5f, kJoin = 0.3f;
  std::vector<RailTrack*> tracks;
  for (Collider* c : colliders)
    if (auto* r = dynamic_cast<RailTrack*>(c); r && Live(r)) tracks.push_back(r);
  for (Rigidbody* b : bodies) {
    if (!Live(b) || b->kinematic_) continue;
    auto it = std::find_if(guided_.begin(), guided_.end(), [b](const OnRail& g) { return g.body.get() == b; });
    if (it == guided_.end()) {
      // The wheel search happens once per body and is remembered, so a RailWheel must be in place
      // before the body's first guided step.
      guided_.push_back({b, nullptr, b->gameObject()->GetComponentInChildren<RailWheel>() != nullptr});
      // push_back may reallocate the vector, which would invalidate the old iterator.
      it = guided_.end() - 1;
    }
    if (!it->wheels) continue;
    Vector3 pos = b->transform()->position();
    RailTrack* tr = it->track.get();
    Projection pr;
    if (!tr) {
      for (RailTrack* t : tracks) {
        if (!t->enabled()) continue;
        Projection p = Project(t->WorldPoints(), pos);
        if (p.dist2 < pr.dist2 && p.dist2 < kCatch * kCatch) {
          pr = p;
          tr = t;
        }
      }
    } else {
      pr = Project(tr->WorldPoints(), pos);
    }
    if (tr && pr.end != 0) {
      // Past an end: on to the enabled piece that continues from it, else off the rails.
      auto pts = tr->WorldPoints();
      Vector3 e = pr.end > 0 ? pts.back() : pts.front();
      // The unit direction from the passed end back into the piece, to be compared with the same
      // direction on each candidate.
      Vector3 inward = pr.end > 0 ? (pts[pts.size() - 2] - e).Normalized() : (pts[1] - e).Normalized();
      RailTrack* next = nullptr;
      // Dot products of unit vectors lie between -1 and 1, so 2 lets the first candidate win. The
      // smallest value is the straightest continuation: -1 runs straight on, 0 is a right-angle
      // turn.
      float best = 2;
      for (RailTrack* t : tracks) {
        if (t == tr || !t->enabled()) continue;
        auto w = t->WorldPoints();
        // Both ends are tried, so pieces join regardless of the direction in which their points
        // were laid.
        for (int side = 0; side < 2; ++side) {
          Vector3 s = side == 0 ? w.front() : w.back();
          if (Vector3::Distance(s, e) > kJoin) continue;
          Vector3 in = side == 0 ? (w[1] - s).Normalized() : (w[w.size() - 2] - s).Normalized();
          float d = Vector3::Dot(in, inward);
          if (d < best) {
            best = d;
            next = t;
          }
        }
      }
      tr = next;
      // The earlier projection belongs to the piece just left, so it has to be redone before the
      // body is placed.
      if (tr) pr = Project(tr->WorldPoints(), pos);
    }
    it->track = tr;
    b->on_rail_ = tr != nullptr;
    if (!tr) continue;
    Vector3 dir = pr.dir;
    // Segment direction follows the point order. Flipping it to agree with the body's forward
    // keeps a body from being spun round on a piece laid the other way.
    if (Vector3::Dot(b->transform()->forward(), dir) < 0) dir = -dir;
    b->transform()->SetPosition({pr.point.x, pos.y, pr.point.z});
    b->transform()->SetRotation(Quaternion::LookRotation(dir));
    // Only the speed along the rail remains: (3, 0, 4) on a rail along +z becomes (0, 0, 4). The
    // sign is kept, so a body can run backwards.
    b->velocity_ = dir * Vector3::Dot(b->velocity_, dir);
  }
  guided_.erase(std::remove_if(guided_.begin(), guided_.end(), [](const OnRail& g) { return !g.body; }),
                guided_.end());
}

void PhysicsWorld::Integrate(float dt) {
  auto snapshot = bodies;
  for (Rigidbody* b : snapshot) {
    if (!Live(b)) continue;
    if (b->kinematic_) {
      // Forces on a kinematic body are discarded here, otherwise they would pile up and act all at
      // once on release.
      b->force_ = b->impulse_ = {};
      continue;
    }
    // Velocity is updated first and then moves the body in the same step. With mass 2 and dt 0.02,
    // a force of 10 adds 0.1 and an impulse of 4 adds 2.
    b->velocity_ += b->force_ * (dt / b->mass_) + b->impulse_ / b->mass_;
    b->force_ = b->impulse_ = {};
    // The floor of 0 stops strong drag from reversing the motion: drag 60 at dt 0.02 would give a
    // factor of -0.2.
    b->velocity_ *= std::max(0.0f, 1.0f - b->drag_ * dt);
    b->angular_velocity_ *= std::max(0.0f, 1.0f - b->angular_drag_ * dt);
    float w = b->angular_velocity_.Magnitude();
    if (w > b->max_angular_velocity_) b->angular_velocity_ *= b->max_angular_velocity_ / w;
    Transform* t = b->transform();
    t->SetPosition(t->position() + b->velocity_ * dt);
  }
}

// Pulls or pushes each joined pair back to its stored distance, moving the lighter body further.
// Joints without a Rigidbody on their own object are left out.
void PhysicsWorld::SolveJoints() {
  std::vector<std::pair<HingeJoint*, Rigidbody*>> pairs;
  for (HingeJoint* j : joints)
    if (j->connectedBody() && Live(j))
      if (Rigidbody* a = j->gameObject()->GetComponent<Rigidbody>()) pairs.push_back({j, a});
  // Correcting one joint disturbs its neighbours in a chain, so repeated passes spread the error
  // along it.
  for (int iter = 0; iter < 4; ++iter) {
    for (auto [j, a] : pairs) {
      Rigidbody* c = j->connectedBody();
      if (!a || !c || !Live(a) || !Live(c)) continue;
      // Two kinematic bodies both weigh 0 below, and the division by their sum would fail.
      if (a->kinematic_ && c->kinematic_) continue;
      Vector3 gap = c->transform()->position() - j->transform()->position();
      float len = gap.Magnitude();
      if (len < 1e-6f) continue;
      // With a stored distance of 5 and a gap of 6, err is 1 long and points back towards the
      // joint; equal masses then move 0.5 each towards one another.
      Vector3 err = gap * ((j->distance_ - len) / len);
      float wa = a->kinematic_ ? 0.0f : 1.0f / a->mass_, wc = c->kinematic_ ? 0.0f : 1.0f / c->mass_;
      float sum = wa + wc;
      Transform* ta = a->transform();
      Transform* tc = c->transform();
      tc->SetPosition(tc->position() + err * (wc / sum));
      ta->SetPosition(ta->position() - err * (wa / sum));
      // The pair moves as one: share the momentum.
      if (!a->kinematic_ && !c->kinematic_) {
        // Mass 2 at speed 3 joined to mass 1 at rest gives both a speed of 2.
        Vector3 v = (a->velocity_ * a->mass_ + c->velocity_ * c->mass_) / (a->mass_ + c->mass_);
        a->velocity_ = c->velocity_ = v;
      } else if (a->kinematic_) {
        c->velocity_ = {};
      } else {
        a->velocity_ = {};
      }
    }
  }
}

// Compares bounding boxes pair by pair and reports only changes: enter when an overlap is new,
// exit when a remembered one was not seen again in this step.
void PhysicsWorld::Triggers() {
  for (auto& p : touching_) p.seen = false;
  struct Entry {
    Collider* c;
    Rigidbody* body;
    Vector3 mn, mx;
    int layer;
    bool trigger;
  };
  std::vector<Entry> live;
  live.reserve(colliders.size());
  for (Collider* c : colliders) {
    if (!Live(c) || !c->enabled() || dynamic_cast<RailTrack*>(c)) continue;
    Entry e{c, c->attachedRigidbody(), {}, {}, c->gameObject()->layer(), c->isTrigger()};
    c->Bounds(e.mn, e.mx);
    live.push_back(e);
  }
  // Tells the behaviours on the collider's own object and, if different, on its body's object, so
  // a body hears about its child colliders. Targets are collected first because a callback may
  // change the component list, and `other` is checked again before each call.
  auto tell = [](Collider* self, Collider* other) {
    std::vector<Behaviour*> targets;
    for (auto& c : self->gameObject()->components())
      if (auto* bh = dynamic_cast<Behaviour*>(c.get())) targets.push_back(bh);
    if (Rigidbody* r = self->attachedRigidbody(); r && r->gameObject() != self->gameObject())
      for (auto& c : r->gameObject()->components())
        if (auto* bh = dynamic_cast<Behaviour*>(c.get())) targets.push_back(bh);
    Ref<Collider> other_ref = other;
    for (Behaviour* bh : targets)
      if (bh->isActiveAndEnabled() && other_ref) bh->OnTriggerEnter(other);
  };
  for (size_t i = 0; i < live.size(); ++i) {
    const Entry& a = live[i];
    for (size_t k = i + 1; k < live.size(); ++k) {
      const Entry& b = live[k];
      // A pair counts only if at least one side is a trigger, at least one has a body, the bodies
      // differ and their layers are not set to ignore each other.
      if (!a.trigger && !b.trigger) continue;
      if (!a.body && !b.body) continue;
      if (a.body && a.body == b.body) continue;
      if (ignore[a.layer][b.layer]) continue;
      bool overlap = a.mn.x <= b.mx.x && a.mx.x >= b.mn.x && a.mn.y <= b.mx.y && a.mx.y >= b.mn.y &&
                     a.mn.z <= b.mx.z && a.mx.z >= b.mn.z;
      if (!overlap) continue;
      auto it = std::find_if(touching_.begin(), touching_.end(),
                             [&](const Pair& p) { return p.a.get() == a.c && p.b.get() == b.c; });
      if (it != touching_.end()) {
        it->seen = true;
        continue;
      }
      // The pair is recorded before the callbacks run. The references then show whether the first
      // round destroyed either collider, in which case the second side is not told.
      touching_.push_back({a.c, b.c, true});
      Ref<Collider> ar = a.c, br = b.c;
      tell(a.c, b.c);
      if (ar && br) tell(b.c, a.c);
    }
  }
  // Ended pairs leave touching_ before the exit callbacks. Disabling or deactivating a collider
  // also ends its pairs, since it is missing from `live`; a destroyed one produces no exit report.
  std::vector<Pair> gone;
  for (auto& p : touching_)
    if (!p.seen) gone.push_back(p);
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), [](const Pair& p) { return !p.seen; }),
                  touching_.end());
  for (auto& p : gone) {
    if (!p.a || !p.b) continue;
    for (auto [self, other] : {std::pair{p.a.get(), p.b.get()}, std::pair{p.b.get(), p.a.get()}}) {
      for (auto& c : self->gameObject()->components())
        if (auto* bh = dynamic_cast<Behaviour*>(c.get()); bh && bh->isActiveAndEnabled()) bh->OnTriggerExit(other);
      if (Rigidbody* r = self->attachedRigidbody(); r && r->gameObject() != self->gameObject())
        for (auto& c : r->gameObject()->components())
          if (auto* bh = dynamic_cast<Behaviour*>(c.get()); bh && bh->isActiveAndEnabled()) bh->OnTriggerExit(other);
    }
  }
}

}  // namespace platform

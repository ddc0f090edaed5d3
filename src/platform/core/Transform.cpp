/*
 * Maintains the transform tree and converts between local and world poses. Local values are what
 * is stored; world ones are computed on demand through the parents and kept until a write. World
 * setters convert to local values and call Touch, which raises the version and invalidates what is
 * kept below. Keep and Invalidate share holds_, which lets both walks stop early. Reads fill
 * mutable members, so const getters still write.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(const std::string& name) const {
  auto slash = name.find('/');
  std::string head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() != head || c->gameObject()->destroyRequested()) continue;
    if (slash == std::string::npos) return c;
    // A miss goes on to the next sibling: with two children named a, "a/b" is found even if only
    // the second has a b.
    if (Transform* r = c->Find(name.substr(slash + 1))) return r;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// A transform counts as its own child. SetParent uses this to refuse a move beneath a descendant,
// which would make the parent walks endless.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  GameObject::StructureChanged();
  // Read before parent_ changes, since these values depend on the old parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++parent_change_version_;
  Object::BumpNamingEpoch();
  Invalidate();
  if (world_position_stays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 2 under a parent of scale 4 gives local 0.5; a zero parent axis stores the world
    // value undivided. This bypasses SetLocalScale, so the Touch below must report it.
    local_scale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  Touch();
  gameObject()->RefreshActive();
}

Vector3 Transform::KeepPosition() const {
  world_position_ = ComputePosition();
  Keep(kPosition);
  return world_position_;
}

Vector3 Transform::ComputePosition() const { return parent_->TransformPoint(local_position_); }

Quaternion Transform::KeepRotation() const {
  world_rotation_ = (parent_->rotation() * local_rotation_).Normalized();
  Keep(kRotation);
  return world_rotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return local_scale_;
  if (!(kept_ & kScale)) {
    world_scale_ = Vector3::Scale(parent_->lossyScale(), local_scale_);
    Keep(kScale);
  }
  return world_scale_;
}

void Transform::SetPosition(const Vector3& p) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(const Quaternion& q) {
  local_rotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
  Touch();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  Vector3 p = local_position_ + local_rotation_ * Vector3::Scale(local_scale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 d = Quaternion::Inverse(local_rotation_) * (p - local_position_);
  // An axis scaled to zero cannot be inverted and gives 0.
  return {local_scale_.x != 0 ? d.x / local_scale_.x : 0.0f, local_scale_.y != 0 ? d.y / local_scale_.y : 0.0f,
          local_scale_.z != 0 ? d.z / local_scale_.z : 0.0f};
}

void Transform::Rotate(const Vector3& euler, bool self_space) {
  Quaternion q = Quaternion::Euler(euler);
  if (self_space) {
    SetLocalRotation(local_rotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Translate(const Vector3& delta, bool self_space) {
  SetPosition(position() + (self_space ? TransformDirection(delta) : delta));
}

void Transform::LookAt(const Vector3& world_target, const Vector3& up) {
  Vector3 d = world_target - position();
  // A squared length: targets within about 1e-6 units give no usable direction.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

uint64_t Transform::KeepVersion() const {
  // Local version 3, one parent change and a parent at 5 give 9; after one write to the parent,
  // the next read gives 10.
  world_version_ = local_version_ + parent_change_version_ + (parent_ ? parent_->version() : 0);
  Keep(kVersion);
  return world_version_;
}

void Transform::Keep(uint8_t what) const {
  kept_ |= what;
  // A marked transform has its whole parent chain marked, so the climb ends at the first one.
  for (const Transform* t = this; t && !t->holds_; t = t->parent_) t->holds_ = true;
}

void Transform::Invalidate() {
  // Comes before the early return, so a write here is reported even when nothing is kept.
  Notify();
  if (!holds_) return;
  holds_ = false;
  kept_ = 0;
  for (Transform* c : children_) c->Invalidate();
}

void Transform::Notify() const {
  if (flag_moves_) ++flagged_moves_;
  if (!watch_list_ || notified_) return;
  notified_ = true;
  watch_list_->push_back(watch_tag_);
}

void Transform::Watch(std::vector<int>* list, int tag) {
  watch_list_ = list;
  watch_tag_ = tag;
  notified_ = false;
  // Watching starts from a read, so the next write reaches this transform.
  version();
}

}  // namespace platform

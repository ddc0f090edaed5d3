#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

namespace platform {

// Position, rotation and scale relative to the parent, with world-space views. Every object has one.
class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Reparents; keeps the world pose when world_position_stays, otherwise keeps the local values.
  void SetParent(Transform* parent, bool world_position_stays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Room for n children, so that parenting them later allocates nothing.
  void ReserveChildren(size_t n) { children_.reserve(n); }
  Transform* root();
  // Direct child by name; a path "a/b" descends.
  Transform* Find(const std::string& name) const;
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform* other) const;

  const Vector3& localPosition() const { return local_position_; }
  const Quaternion& localRotation() const { return local_rotation_; }
  const Vector3& localScale() const { return local_scale_; }
  void SetLocalPosition(const Vector3& p) { local_position_ = p; Touch(); }
  void SetLocalRotation(const Quaternion& q) { local_rotation_ = q.Normalized(); Touch(); }
  void SetLocalScale(const Vector3& s) { local_scale_ = s; Touch(); }
  Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  // Kept world values are read inline; only a dropped one is computed out of line.
  Vector3 position() const {
    if (!parent_) return local_position_;
    return (kept_ & kPosition) ? world_position_ : KeepPosition();
  }
  Quaternion rotation() const {
    if (!parent_) return local_rotation_;
    return (kept_ & kRotation) ? world_rotation_ : KeepRotation();
  }
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

  // Rotates about the own axes (self) or the world axes, in degrees.
  void Rotate(const Vector3& euler, bool self_space = true);
  // Moves along the own axes (self) or the world axes.
  void Translate(const Vector3& delta, bool self_space = true);
  void LookAt(const Vector3& world_target, const Vector3& up = Vector3::Up());

  // Bumped on every write here or above; systems compare it to notice teleports.
  uint64_t version() const { return (kept_ & kVersion) ? world_version_ : KeepVersion(); }

  // Tells `list` (by pushing `tag` once) when this transform's world pose next changes: a write here
  // or above. The list is told again after the pose has been read since. A null list stops watching.
  void Watch(std::vector<int>* list, int tag);
  // Counts in flaggedMoves() the writes that reach this transform from now on, as Watch tells of them
  // (a write here, or above once the pose or version has been read since the last one): what the UI
  // checks to know that nothing it draws has moved. Any number of transforms may be flagged.
  void FlagMoves() { flag_moves_ = true; }
  static uint64_t flaggedMoves() { return flagged_moves_; }

 private:
  void Touch() {
    ++local_version_;
    Invalidate();
  }
  // World values are kept once computed and dropped for the whole subtree on a write. A transform with
  // a kept value has kept values (or at least the flag) on its whole parent chain, so dropping stops at
  // a transform that holds nothing.
  enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kVersion = 8 };
  void Invalidate();
  void Keep(uint8_t what) const;
  void Notify() const;
  Vector3 ComputePosition() const;
  Vector3 KeepPosition() const;
  Quaternion KeepRotation() const;
  uint64_t KeepVersion() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
  uint64_t local_version_ = 0;
  uint64_t parent_change_version_ = 0;
  mutable Vector3 world_position_;
  mutable Quaternion world_rotation_;
  mutable Vector3 world_scale_;
  mutable uint64_t world_version_ = 0;
  mutable uint8_t kept_ = 0;
  mutable bool holds_ = false;  // kept_ != 0 here or somewhere below
  mutable bool notified_ = false;
  bool flag_moves_ = false;
  static inline uint64_t flagged_moves_ = 0;
  int watch_tag_ = -1;
  std::vector<int>* watch_list_ = nullptr;
  friend class GameObject;
  friend class Runtime;
};

}  // namespace platform

/*
 * Builds an object around its transform, attaches components and spreads activity changes down the
 * tree. SetActive changes only the object's own flag; RefreshActive derives the effective state
 * from that flag and the parent, tells the runtime, then visits the children. Creation and lookups
 * go to the current Runtime.
 */
#include "platform/core/GameObject.h"

#include <deque>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

GameObject::GameObject(std::string name) {
  name_ = std::move(name);
  // The transform does not pass through AddComponent, so its owner and type number are filled in
  // here.
  auto t = std::unique_ptr<Transform>(new Transform());
  transform_ = t.get();
  transform_->game_object_ = this;
  transform_->attached_ = true;
  transform_->type_number_ = Component::TypeNumber<Transform>();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  for (auto& c : components_) c->MarkDead();
}

GameObject* GameObject::Create(const std::string& name) { return Runtime::Current().CreateObject(name); }
GameObject* GameObject::Find(const std::string& name) { return Runtime::Current().Find(name); }
GameObject* GameObject::FindWithTag(const std::string& tag) { return Runtime::Current().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  return Runtime::Current().FindAllWithTag(tag);
}

bool GameObject::keptAcrossLoads() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  // Only the root's handle counts, so a child gets the same answer as its root.
  return t->gameObject()->scene_handle_ == -1;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_->parent();
  // Looking at the direct parent is enough, because parents are refreshed before their children.
  // An object with its own flag on under an inactive parent comes out inactive.
  bool now = active_self_ && (!p || p->gameObject()->active_in_hierarchy_);
  // Descendants depend on this value alone, so when it has not changed the walk can stop here.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  ++activation_version_;
  if (now && runtime_) {
    // Its started behaviours take part in the phases again (in a build as well).
    for (auto& c : components_)
      if (Behaviour* b = c->asBehaviour(); b && b->started()) runtime_->ListInPhases(b);
  }
  if (runtime_ && !runtime_->building()) {
    if (now) {
      runtime_->OnObjectActivated(this);
    } else {
      runtime_->OnObjectDeactivated(this);
    }
  }
  // Callbacks may have reshaped the tree; walk a copy, in lists kept for each depth of the walk.
  static thread_local std::deque<std::vector<Transform*>> copies;
  static thread_local size_t depth = 0;
  if (copies.size() <= depth) copies.emplace_back();
  // This reference has to survive deeper calls that add lists. Growing a deque at its end leaves
  // its elements in place; a vector would move them.
  std::vector<Transform*>& kids = copies[depth];
  kids.assign(transform_->children().begin(), transform_->children().end());
  ++depth;
  for (Transform* c : kids) {
    // A callback may have moved the child elsewhere, and then this object no longer decides its
    // state.
    if (c->parent() == transform_) c->gameObject()->RefreshActive();
  }
  --depth;
  kids.clear();
}

void GameObject::AttachComponent(Component* c, int exec_order, const void* methods) {
  StructureChanged();
  c->game_object_ = this;
  // The cast is made once here, and asBehaviour() returns the kept answer from then on.
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    c->behaviour_ = b;
    b->execution_order_ = exec_order;
    b->methods_ = static_cast<const MethodTable*>(methods);
  }
  // Comes last, so the runtime meets a component whose owner, order and methods are already set.
  if (runtime_) runtime_->OnComponentAdded(this, c);
}

bool GameObject::SendMessage(const std::string& method) {
  bool any = false;
  // Goes by index and rereads the size, since a called method may add components and so reallocate
  // the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Behaviour* b = components_[i]->asBehaviour()) any |= b->CallMethod(method);
  }
  return any;
}

bool GameObject::SendMessage(const std::string& method, const std::string& arg) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Behaviour* b = components_[i]->asBehaviour()) any |= b->CallMethod(method, arg);
  }
  return any;
}

}  // namespace platform

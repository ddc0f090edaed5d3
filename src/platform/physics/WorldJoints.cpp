// Joints in the world: between railed bodies they are couplings that rail guidance keeps at length, a
// wheel-less body jointed to another rides along with it, and a free body gets a real Bullet hinge or
// spring.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

void PhysicsWorld::Impl::RebuildJoints() {
  joints_dirty = false;
  ForgetCarriers();
  std::vector<Coupling>& next = next_couplings;
  next.clear();
  n_carried = 0;
  JointsInCreationOrder(joint_order);
  for (int ji : joint_order) LinkJoint(*joints[ji].j, next);
  // A wheel-less body between two railed bodies couples them (a coupling link).
  for (size_t i = 0; i < n_carried; ++i) {
    const auto& l = carried[i];
    for (size_t k = 1; k < l.rail_partners.size(); ++k)
      AddCoupling(next, l.rail_partners[k - 1], l.rail_partners[k]);
  }
  couplings.swap(next);
  chain.reserve(bodies.size() + 1);
  chains.reserve(bodies.size() + 1);
}

// Room for what RebuildJoints can make of the joints there are, taken when a joint is added, so that
// trains coupling in play allocate nothing: a coupling per joint and one per link of a carried body.
void PhysicsWorld::Impl::ReserveJointScratch() {
  const size_t n = joints.size();
  if (joint_order.capacity() >= n) return;
  const size_t room = 2 * n;
  joint_order.reserve(room);
  next_couplings.reserve(2 * room);
  couplings.reserve(2 * room);
  carried.reserve(room);
  constexpr size_t kPartners = 4;
  while (carried.size() < room) carried.emplace_back().rail_partners.reserve(kPartners);
}

void PhysicsWorld::Impl::ForgetCarriers() {
  for (auto& b : bodies) {
    b.carrier = -1;
    b.n_no_collide = 0;
  }
}

// Joints in creation order, so every choice made from them is stable.
void PhysicsWorld::Impl::JointsInCreationOrder(std::vector<int>& order) const {
  order.clear();
  for (int i = 0; i < int(joints.size()); ++i)
    if (joints[i].j) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int x, int y) { return joints[x].id < joints[y].id; });
}

void PhysicsWorld::Impl::LinkJoint(const Joint& j, std::vector<Coupling>& next) {
  int owner = BodyOf(j.gameObject()->GetComponent<Rigidbody>());
  int other = BodyOf(j.connectedBody());
  if (owner < 0 || other < 0) return;
  BodyRec& a = bodies[owner];
  if (!j.enableCollision()) {
    BodyRec& o = bodies[other];
    if (a.n_no_collide < 4) a.no_collide[a.n_no_collide++] = other;
    if (o.n_no_collide < 4) o.no_collide[o.n_no_collide++] = owner;
  }
  if (a.rail_capable) {
    if (bodies[other].rail_capable) AddCoupling(next, owner, other);
    return;
  }
  if (a.carrier < 0) {
    a.carrier = other;
    a.carried_rel = {j.rel_position_, j.rel_rotation_};
  }
  CarriedLink* l = nullptr;
  for (size_t i = 0; i < n_carried; ++i)
    if (carried[i].owner == owner) l = &carried[i];
  if (!l) {
    if (n_carried == carried.size()) carried.emplace_back();
    l = &carried[n_carried++];
    l->owner = owner;
    l->rail_partners.clear();
  }
  if (bodies[other].rail_capable) l->rail_partners.push_back(other);
}

// Adds a coupling once, keeping the rest length an earlier coupling of the same bodies had measured.
void PhysicsWorld::Impl::AddCoupling(std::vector<Coupling>& next, int a, int b) const {
  if (a == b || a < 0 || b < 0) return;
  if (a > b) std::swap(a, b);
  for (auto& c : next)
    if (c.a == a && c.b == b) return;
  Coupling c{a, b, bodies[a].id, bodies[b].id, 0, false};
  for (auto& o : couplings)
    if (o.ida == c.ida && o.idb == c.idb) {
      c.rest = o.rest;
      c.have_rest = o.have_rest;
    }
  next.push_back(c);
}

void PhysicsWorld::Impl::DropConstraint(JointRec& r) {
  if (!r.c) return;
  world->removeConstraint(r.c);
  delete r.c;
  r.c = nullptr;
  r.c_owner = r.c_other = -1;
  r.c_connected = nullptr;
}

void PhysicsWorld::Impl::DropConstraintsOf(int body) {
  for (auto& r : joints)
    if (r.c && (r.c_owner == body || r.c_other == body)) DropConstraint(r);
}

// Free bodies get Bullet's own joints; railed and carried bodies are handled by the rails.
void PhysicsWorld::Impl::SyncConstraints() {
  for (auto& r : joints) {
    Joint* j = r.j;
    if (!j) continue;
    int owner = BodyOf(j->gameObject()->GetComponent<Rigidbody>());
    Rigidbody* conn = j->connectedBody();
    int other = BodyOf(conn);
    bool want = owner >= 0 && bodies[owner].bt && bodies[owner].rb->active_ &&
                bodies[owner].mode == BodyMode::Free && (!conn || (other >= 0 && bodies[other].bt));
    if (r.c && (!want || r.c_owner != owner || r.c_other != other || r.c_connected != conn ||
                r.c_serial != j->serial_))
      DropConstraint(r);
    if (!want || r.c) continue;
    btTypedConstraint* c = MakeConstraint(*j, owner, other);
    world->addConstraint(c, !j->enableCollision());
    r.c = c;
    r.c_owner = owner;
    r.c_other = other;
    r.c_connected = conn;
    r.c_serial = j->serial_;
  }
}

btTypedConstraint* PhysicsWorld::Impl::MakeConstraint(const Joint& j, int owner, int other) {
  BodyRec& a = bodies[owner];
  Vector3 pivot = Vector3::Scale(j.anchor(), a.rb->transform()->lossyScale());
  // The pivot in the owner's Bullet frame.
  btVector3 pa = B(Quaternion::Inverse(a.com.q) * (pivot - a.com.p));
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&j)) return MakeHinge(*hinge, a, other, pa);
  return MakeSpring(static_cast<const SpringJoint&>(j), a, other, pa);
}

btTypedConstraint* PhysicsWorld::Impl::MakeHinge(const HingeJoint& j, BodyRec& a, int other,
                                                 const btVector3& pa) {
  Vector3 axis = j.axis().Normalized();
  if (axis.SqrMagnitude() == 0) axis = Vector3::Right();
  btVector3 axa = B(Quaternion::Inverse(a.com.q) * axis);
  btHingeConstraint* h;
  if (other >= 0) {
    BodyRec& o = bodies[other];
    Quaternion io = Quaternion::Inverse(o.com.q);
    Vector3 world_axis = a.rb->transform()->rotation() * axis;
    Vector3 axis_o = io * (Quaternion::Inverse(o.rb->transform()->rotation()) * world_axis);
    h = new btHingeConstraint(*a.bt, *o.bt, pa, B(io * (j.connectedAnchor() - o.com.p)), axa, B(axis_o));
  } else {
    h = new btHingeConstraint(*a.bt, pa, axa);
  }
  if (j.useLimits()) h->setLimit(j.minLimit() * Mathf::Deg2Rad, j.maxLimit() * Mathf::Deg2Rad);
  return h;
}

btTypedConstraint* PhysicsWorld::Impl::MakeSpring(const SpringJoint& j, BodyRec& a, int other,
                                                  const btVector3& pa) {
  btTransform fa = btTransform::getIdentity();
  fa.setOrigin(pa);
  btGeneric6DofSpring2Constraint* g;
  if (other >= 0) {
    BodyRec& o = bodies[other];
    btTransform fo = btTransform::getIdentity();
    fo.setOrigin(B(Quaternion::Inverse(o.com.q) * (j.connectedAnchor() - o.com.p)));
    g = new btGeneric6DofSpring2Constraint(*a.bt, *o.bt, fa, fo);
  } else {
    g = new btGeneric6DofSpring2Constraint(*a.bt, fa);
  }
  // Free to turn and to stretch, pulled back by the spring.
  g->setAngularLowerLimit(btVector3(1, 1, 1));
  g->setAngularUpperLimit(btVector3(-1, -1, -1));
  g->setLinearLowerLimit(btVector3(1, 1, 1));
  g->setLinearUpperLimit(btVector3(-1, -1, -1));
  for (int k = 0; k < 3; ++k) {
    g->enableSpring(k, true);
    g->setStiffness(k, j.spring());
    g->setDamping(k, j.damper());
    g->setEquilibriumPoint(k, 0);
  }
  return g;
}

}  // namespace platform

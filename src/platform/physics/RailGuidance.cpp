// Rail guidance: bodies with wheels follow the rail under them. Coupled guided bodies form chains that
// move as one along the track with their pooled momentum; separate chains meet like buffers; a body
// that runs off an open end derails and becomes a free body.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rail.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

bool PhysicsWorld::Impl::Locate(BodyRec& b, const Pose& at) {
  ReleaseWheels(b);
  int wheel_layer = b.wheel_layer;
  auto layer_ok = [&](const RailTrack* t) { return LayersCollide(wheel_layer, t->gameObject()->layer()); };
  Vector3 fwd = at.q * Vector3::Forward();
  WheelLoc f, r;
  int prefer_f = b.front.piece, prefer_r = b.rear.piece;
  // A train is laid out straight: on a curve its last cars stand beside the rails until first put on them.
  const float snap = b.ever_located ? RailNetwork::kSnapDistance : RailNetwork::kFirstSnapDistance;
  if (!rails.Locate(at.p + at.q * b.wf, fwd, prefer_f, layer_ok, &f, snap)) return false;
  if (!b.single_wheel && !rails.Locate(at.p + at.q * b.wr, fwd, prefer_r, layer_ok, &r, snap)) return false;
  b.front = f;
  b.rear = b.single_wheel ? f : r;
  rails.Occupy(b.front, 1);
  if (!b.single_wheel) rails.Occupy(b.rear, 1);
  b.located = true;
  // Settle the wheelbase on the rail.
  if (!MoveBody(b, 0.0f)) {
    ReleaseWheels(b);
    return false;
  }
  b.ever_located = true;
  return true;
}

// From the wheels' points on the rail.
void PhysicsWorld::Impl::ComputeRailPose(BodyRec& b, const Vector3& pf, const Vector3& pr) {
  Quaternion q;
  Vector3 o;
  if (b.single_wheel) {
    q = Quaternion::LookRotation(rails.Tangent(b.front));
    o = pf - q * b.wf;
  } else {
    q = (Quaternion::LookRotation(pf - pr) * b.wheel_frame_inv).Normalized();
    o = (pf + pr) * 0.5f - q * ((b.wf + b.wr) * 0.5f);
  }
  b.pose = {o, q};
  b.fwd = q * Vector3::Forward();
}

bool PhysicsWorld::Impl::MoveBody(BodyRec& b, float ds) {
  bool ok = true;
  if (ds != 0.0f) {
    ok = rails.Move(b.front, ds);
    if (!b.single_wheel) ok = rails.Move(b.rear, ds) && ok;
  }
  Vector3 pf = rails.Point(b.front);
  Vector3 pr = b.single_wheel ? pf : rails.Point(b.rear);
  if (ok && !b.single_wheel) {
    // Keep the wheels a wheelbase apart (a chord on curves).
    for (int it = 0; it < 2; ++it) {
      Vector3 c = pf - pr;
      float len = c.Magnitude();
      float err = b.wheelbase - len;
      if (std::fabs(err) < 1e-5f || len < 1e-6f) break;
      float k = Vector3::Dot(rails.Tangent(b.front), c / len);
      if (k < 0.2f) break;
      ok = rails.Move(b.front, err / k);
      pf = rails.Point(b.front);
      if (!ok) break;
    }
  }
  ComputeRailPose(b, pf, pr);
  return ok;
}

void PhysicsWorld::Impl::WritePose(BodyRec& b, const Pose& p) {
  Transform* tf = b.rb->transform();
  tf->SetPositionAndRotation(p.p, p.q);
  b.written = PoseOf(tf);
  b.written_version = tf->version();
}

void PhysicsWorld::Impl::Derail(BodyRec& b) {
  Vector3 lead = rails.Tangent(b.u >= 0 ? b.front : b.rear);
  ReleaseWheels(b);
  b.derail = false;
  b.mode = BodyMode::Free;
  b.rb->velocity_ = lead * b.u;
  b.rb->angular_velocity_ = {};
  b.u = 0;
  ApplyBtMode(b);
  btTransform t = B(Mul(b.written, b.com));
  b.bt->setWorldTransform(t);
  b.bt->setInterpolationWorldTransform(t);
  b.bt->updateInertiaTensor();
}

void PhysicsWorld::Impl::StepRails(float dt) {
  LinkCoupledBodies();
  BuildChains();
  MeetAtBuffers();
  MoveChains(dt);
  for (auto& b : bodies)
    if (b.rb && b.mode == BodyMode::Guided && b.derail) Derail(b);
  CarryRiders();
  FollowTriggers();
}

// Couplings between guided bodies make neighbours; a guided body coupled to a kinematic one is held.
void PhysicsWorld::Impl::LinkCoupledBodies() {
  for (auto& b : bodies) {
    b.nnbr = 0;
    b.anchored = false;
  }
  for (int ci = 0; ci < int(couplings.size()); ++ci) {
    Coupling& c = couplings[ci];
    BodyRec& a = bodies[c.a];
    BodyRec& o = bodies[c.b];
    if (!a.rb || !o.rb || !a.rb->active_ || !o.rb->active_) continue;
    bool ga = a.mode == BodyMode::Guided, go = o.mode == BodyMode::Guided;
    if (ga && go) {
      if (a.nnbr < 4 && o.nnbr < 4) {
        a.nbr[a.nnbr] = c.b;
        a.nbr_coupling[a.nnbr++] = ci;
        o.nbr[o.nnbr] = c.a;
        o.nbr_coupling[o.nnbr++] = ci;
      }
      if (!c.have_rest) {
        c.rest = Vector3::Distance(a.pose.p, o.pose.p);
        c.have_rest = true;
      }
    } else if (ga && o.mode == BodyMode::Kinematic) {
      a.anchored = true;
    } else if (go && a.mode == BodyMode::Kinematic) {
      o.anchored = true;
    }
  }
}

void PhysicsWorld::Impl::BuildChains() {
  const int base = visit_mark + 1;
  chain.clear();
  chains.clear();
  for (auto& b : bodies) b.chain_id = -1;
  for (int start = 0; start < int(bodies.size()); ++start) {
    BodyRec& s0 = bodies[start];
    if (!s0.rb || !s0.rb->active_ || s0.mode != BodyMode::Guided || s0.visit >= base) continue;
    int begin = int(chain.size());
    int head = GatherChain(start);
    chain.resize(size_t(begin));
    OrderChain(head, begin);
  }
}

// Collects the chain of `start` at the end of `chain`; returns one of its ends.
int PhysicsWorld::Impl::GatherChain(int start) {
  int gather = ++visit_mark;
  size_t begin = chain.size();
  chain.push_back(start);
  bodies[start].visit = gather;
  for (size_t k = begin; k < chain.size(); ++k) {
    BodyRec& c = bodies[chain[k]];
    for (int n = 0; n < c.nnbr; ++n)
      if (bodies[c.nbr[n]].visit != gather) {
        bodies[c.nbr[n]].visit = gather;
        chain.push_back(c.nbr[n]);
      }
  }
  for (size_t k = begin; k < chain.size(); ++k)
    if (bodies[chain[k]].nnbr <= 1) return chain[k];
  return start;
}

// Lays the chain out from `head` so each body follows the one before, and pools its momentum.
void PhysicsWorld::Impl::OrderChain(int head, int begin) {
  int order = ++visit_mark;
  chain.push_back(head);
  bodies[head].visit = order;
  bodies[head].sigma = 1;
  bodies[head].parent = -1;
  double mom = 0, mass = 0;
  bool anchored = false;
  int id = int(chains.size());
  for (size_t k = size_t(begin); k < chain.size(); ++k) {
    BodyRec& c = bodies[chain[k]];
    c.chain_id = id;
    mom += double(c.rb->mass_) * c.sigma * c.u_new;
    mass += c.rb->mass_;
    anchored |= c.anchored;
    for (int n = 0; n < c.nnbr; ++n) {
      BodyRec& nb = bodies[c.nbr[n]];
      if (nb.visit == order) continue;
      nb.visit = order;
      nb.sigma = c.sigma * (Vector3::Dot(c.fwd, nb.fwd) >= 0 ? 1.0f : -1.0f);
      nb.parent = chain[k];
      nb.parent_coupling = c.nbr_coupling[n];
      chain.push_back(c.nbr[n]);
    }
  }
  float uc = anchored || mass <= 0 ? 0.0f : float(mom / mass);
  chains.push_back({begin, int(chain.size()), mass, uc, anchored});
}

// Separate chains whose bodies touched last step and close in on each other meet like buffers: a
// plastic impact along the line between the two bodies.
void PhysicsWorld::Impl::MeetAtBuffers() {
  for (int pass = 0; pass < 2; ++pass) {
    for (const TouchPair& tp : prev) {
      if (tp.trigger) continue;
      int ba = colliders[tp.a].body, bb = colliders[tp.b].body;
      if (ba < 0 || bb < 0) continue;
      BodyRec& a = bodies[ba];
      BodyRec& o = bodies[bb];
      if (a.chain_id < 0 || o.chain_id < 0 || a.chain_id == o.chain_id) continue;
      if (!PairAllowed(tp.a, tp.b)) continue;
      Chain& ca = chains[a.chain_id];
      Chain& co = chains[o.chain_id];
      Vector3 n = (o.pose.p - a.pose.p).Normalized();
      float ka = a.sigma * Vector3::Dot(a.fwd, n);
      float ko = o.sigma * Vector3::Dot(o.fwd, n);
      float closing = ka * ca.u - ko * co.u;
      if (closing <= 0) continue;
      float wa = ca.anchored ? 0.0f : float(ka * ka / ca.mass);
      float wo = co.anchored ? 0.0f : float(ko * ko / co.mass);
      if (wa + wo <= 1e-9f) continue;
      float j = closing / (wa + wo);
      if (!ca.anchored) ca.u -= float(j * ka / ca.mass);
      if (!co.anchored) co.u += float(j * ko / co.mass);
    }
  }
}

void PhysicsWorld::Impl::MoveChains(float dt) {
  for (const Chain& ch : chains)
    for (int k = ch.begin; k < ch.end; ++k) MoveChainBody(bodies[chain[k]], ch.u, dt);
}

// Moves one body of a chain along the track, then pulls it back to its coupling's length behind the
// body before it.
void PhysicsWorld::Impl::MoveChainBody(BodyRec& c, float uc, float dt) {
  Quaternion before = c.pose.q;
  bool ok = MoveBody(c, c.sigma * uc * dt);
  if (ok && c.parent >= 0) {
    const BodyRec& lead = bodies[c.parent];
    float rest = couplings[c.parent_coupling].rest;
    for (int it = 0; it < 2 && ok; ++it) {
      Vector3 d = c.pose.p - lead.pose.p;
      float dist = d.Magnitude();
      if (dist < 1e-4f) break;
      float f = dist - rest;
      if (std::fabs(f) < 1e-5f) break;
      float deriv = Vector3::Dot(d / dist, c.fwd);
      if (std::fabs(deriv) < 0.2f) break;
      ok = MoveBody(c, -f / deriv);
    }
  }
  c.u = c.sigma * uc;
  c.derail = !ok;
  Vector3 lead_t = rails.Tangent(c.u >= 0 ? c.front : c.rear);
  c.rb->velocity_ = lead_t * c.u;
  c.rb->angular_velocity_ = AngularVelocity(before, c.pose.q, dt);
  WritePose(c, c.pose);
  c.bt->setWorldTransform(B(Mul(c.written, c.com)));
}

// Bodies carried by others ride along.
void PhysicsWorld::Impl::CarryRiders() {
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode != BodyMode::Carried) continue;
    BodyRec& c = bodies[b.carrier];
    WritePose(b, Mul(c.written, b.carried_rel));
    b.pose = b.written;
    b.bt->setWorldTransform(B(Mul(b.written, b.com)));
    b.rb->velocity_ = c.rb->velocity();
    b.rb->angular_velocity_ = c.rb->angularVelocity();
  }
}

// Triggers on bodies that Bullet does not move follow them.
void PhysicsWorld::Impl::FollowTriggers() {
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode == BodyMode::Free) continue;
    for (int s : b.triggers) PlaceOwnObject(s, b.written);
  }
}

}  // namespace platform

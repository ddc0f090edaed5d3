/*
 * Keeps track pieces as world-space polylines, works out which of their ends meet, and carries
 * wheel positions along the resulting graph. Adding, removing or marking a piece only records that
 * work is due; Refresh then re-reads geometry whose versions differ and afterwards relinks the
 * ends, since linking reads the rebuilt points. Wheel queries and moves use this cached data
 * without checking it, so Refresh has to run between a change and their use. A wheel is a piece
 * slot, a segment and an arc length, and these must agree with each other.
 */
#include "platform/physics/RailNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Rail.h"

namespace platform {

int RailNetwork::Add(RailTrack* t, uint32_t id) {
  // Slots are indices held by links and wheels, so a freed one is reused in place and the vector
  // never shrinks. A fresh Piece has geometry_dirty set, which makes the next Refresh build it
  // whatever its versions are.
  int slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
    pieces_[slot] = Piece{};
  } else {
    slot = int(pieces_.size());
    pieces_.emplace_back();
    changed_.push_back(0);
  }
  pieces_[slot].track = t;
  pieces_[slot].id = id;
  links_dirty_ = true;
  dirty_.push_back(slot);
  // Room for one entry per slot, so that noting changed pieces during Refresh does not allocate.
  // The flag in changed_ keeps a slot from being listed twice.
  changed_list_.reserve(pieces_.size());
  dirty_.reserve(pieces_.size());
  return slot;
}

void RailNetwork::Remove(int slot) {
  if (slot < 0 || slot >= int(pieces_.size()) || !pieces_[slot].track) return;
  // Clearing the record also drops its links and occupancy. Neighbours may still link here until
  // Connect runs, but an empty piece has no occupancy and is not usable, so Move will not choose
  // it.
  pieces_[slot] = Piece{};
  free_.push_back(slot);
  if (!changed_[slot]) changed_list_.push_back(slot);
  changed_[slot] = 1;
  links_dirty_ = true;
}

void RailNetwork::MarkDirty(int slot) {
  if (slot < 0 || slot >= int(pieces_.size())) return;
  dirty_.push_back(slot);
}

int RailNetwork::count() const {
  int n = 0;
  for (auto& p : pieces_) n += p.track != nullptr;
  return n;
}

bool RailNetwork::Usable(int slot) const {
  if (slot < 0 || slot >= int(pieces_.size())) return false;
  const Piece& p = pieces_[slot];
  // valid() comes first because it guards the track pointer. It also needs two points, so a piece
  // that has not been built yet is not usable.
  return p.valid() && p.track->enabled() && p.track->physicsActive();
}

// Pieces are rebuilt in slot order whichever way they were found.
bool RailNetwork::Refresh() {
  bool any = false;
  for (int i : changed_list_) changed_[i] = 0;
  changed_list_.clear();
  if (poll_) {
    poll_ = false;
    // The poll visits every slot, which covers whatever was marked one by one.
    dirty_.clear();
    for (int i = 0; i < int(pieces_.size()); ++i) any |= Reread(i);
  } else if (!dirty_.empty()) {
    // A slot may have been marked several times; after sorting, equal entries are adjacent and
    // unique leaves one of each.
    std::sort(dirty_.begin(), dirty_.end());
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    for (int i : dirty_) any |= Reread(i);
    dirty_.clear();
  }
  if (links_dirty_) Connect();
  return any;
}

bool RailNetwork::Reread(int slot) {
  Piece& p = pieces_[slot];
  // A slot can be marked and then emptied before Refresh reaches it.
  if (!p.track) return false;
  uint64_t v = p.track->transform()->version();
  uint64_t pv = p.track->pointsVersion();
  // Both versions must match: the transform's covers movement, the other covers edits to the local
  // points. Marking an unchanged piece therefore costs only this comparison.
  if (!p.geometry_dirty && v == p.version && pv == p.points_version) return false;
  p.version = v;
  p.points_version = pv;
  p.geometry_dirty = false;
  Rebuild(p);
  if (!changed_[slot]) changed_list_.push_back(slot);
  changed_[slot] = 1;
  links_dirty_ = true;
  return true;
}

void RailNetwork::Rebuild(Piece& p) {
  const Transform* tf = p.track->transform();
  const auto& local = p.track->points();
  p.pts.clear();
  for (const Vector3& q : local) {
    Vector3 w = tf->TransformPoint(q);
    // Points closer than 1e-4 to the last kept one are dropped, so no segment has zero length and
    // the division by len below is sound.
    if (!p.pts.empty() && (w - p.pts.back()).SqrMagnitude() < 1e-8f) continue;
    p.pts.push_back(w);
  }
  p.cum.assign(p.pts.size(), 0.0f);
  p.dirs.assign(p.pts.size(), Vector3::Forward());
  // The bounds start from a real point; starting from zero would stretch them to the world origin.
  p.lo = p.hi = p.pts.empty() ? Vector3{} : p.pts[0];
  for (size_t i = 0; i < p.pts.size(); ++i) {
    const Vector3& q = p.pts[i];
    p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y), std::min(p.lo.z, q.z)};
    p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y), std::max(p.hi.z, q.z)};
    if (i + 1 < p.pts.size()) {
      Vector3 d = p.pts[i + 1] - q;
      float len = d.Magnitude();
      // Running arc length: points at 0, 3 and 7 along a line give cum 0, 3, 7 and a length of 7.
      p.cum[i + 1] = p.cum[i] + len;
      p.dirs[i] = d / len;
    } else if (i > 0) {
      // The last point starts no segment, so it repeats the direction of the one before.
      p.dirs[i] = p.dirs[i - 1];
    }
  }
  p.length = p.pts.size() >= 2 ? p.cum.back() : 0.0f;
  // Tangents blended between segments, so a sampled arc reports the arc's own direction.
  p.vtan.assign(p.pts.size(), Vector3::Forward());
  for (size_t i = 0; i + 1 < p.pts.size() || (i > 0 && i < p.pts.size()); ++i) {
    if (i == 0) {
      p.vtan[i] = p.dirs[0];
    } else if (i + 1 == p.pts.size()) {
      p.vtan[i] = p.dirs[i - 1];
    } else {
      Vector3 t = (p.dirs[i - 1] + p.dirs[i]).Normalized();
      // Two segments that fold straight back cancel out and leave no direction to normalize; the
      // outgoing one is used instead.
      p.vtan[i] = t.SqrMagnitude() > 0 ? t : p.dirs[i];
    }
  }
}

void RailNetwork::Connect() {
  links_dirty_ = false;
  struct End {
    Vector3 at, out, in;
  };
  // Gives an end's position with its directions out of and into the piece. Indexing n - 2 needs
  // two points, so callers check valid() first.
  auto end_of = [&](const Piece& p, int e) {
    size_t n = p.pts.size();
    if (e == 0) return End{p.pts[0], -p.dirs[0], p.dirs[0]};
    return End{p.pts[n - 1], p.dirs[n - 2], -p.dirs[n - 2]};
  };
  for (auto& p : pieces_) p.nlinks[0] = p.nlinks[1] = 0;
  for (int i = 0; i < int(pieces_.size()); ++i) {
    Piece& a = pieces_[i];
    if (!a.valid()) continue;
    for (int e = 0; e < 2; ++e) {
      End ea = end_of(a, e);
      struct Cand {
        float align;
        uint32_t id;
        Piece::Link link;
      } cands[4];
      int n = 0;
      for (int j = 0; j < int(pieces_.size()); ++j) {
        const Piece& b = pieces_[j];
        if (!b.valid()) continue;
        for (int f = 0; f < 2; ++f) {
          // Only the very same end is skipped: a piece may link to its own other end, which closes
          // a loop.
          if (i == j && e == f) continue;
          End eb = end_of(b, f);
          if ((ea.at - eb.at).SqrMagnitude() > kJoinDistance * kJoinDistance) continue;
          float align = Vector3::Dot(ea.out, eb.in);
          // Leaving one piece has to continue into the other. For unit directions 0.5 is a bend of
          // 60 degrees, so sharper joins and ends lying side by side are not linked.
          if (align < 0.5f) continue;
          Cand c{align, b.id, {j, int8_t(f)}};
          if (n < 4) {
            cands[n++] = c;
          }
        }
      }
      // Straightest first, then by creation order: the pick among several enabled pieces is stable.
      auto before = [](const Cand& x, const Cand& y) {
        if (x.align != y.align) return x.align > y.align;
        return x.id < y.id;
      };
      for (int k = 1; k < n; ++k)
        for (int m = k; m > 0 && before(cands[m], cands[m - 1]); --m) std::swap(cands[m], cands[m - 1]);
      for (int k = 0; k < n; ++k) a.links[e][k] = cands[k].link;
      a.nlinks[e] = n;
    }
  }
}

Vector3 RailNetwork::Point(const WheelLoc& l) const {
  const Piece& p = pieces_[l.piece];
  float len = p.cum[l.seg + 1] - p.cum[l.seg];
  // s counts from the piece's start, so the segment's own start is subtracted. With cum 3 and 7, s
  // = 4 gives t = 0.25.
  float t = len > 0 ? (l.s - p.cum[l.seg]) / len : 0.0f;
  return Vector3::LerpUnclamped(p.pts[l.seg], p.pts[l.seg + 1], t);
}

Vector3 RailNetwork::Tangent(const WheelLoc& l) const {
  const Piece& p = pieces_[l.piece];
  float len = p.cum[l.seg + 1] - p.cum[l.seg];
  float t = len > 0 ? (l.s - p.cum[l.seg]) / len : 0.0f;
  Vector3 v = Vector3::LerpUnclamped(p.vtan[l.seg], p.vtan[l.seg + 1], t).Normalized();
  // Opposite tangents can cancel midway between two points; the segment's plain direction stands
  // in.
  if (v.SqrMagnitude() == 0) v = p.dirs[l.seg];
  return l.dir > 0 ? v : -v;
}

bool RailNetwork::Move(WheelLoc& loc, float ds) {
  if (loc.piece < 0) return false;
  // ds follows the body's forward and s follows the piece, so a body facing the start moves the
  // other way along s.
  float s = loc.s + float(loc.dir) * ds;
  for (int guard = 0; guard < 64; ++guard) {
    Piece& p = pieces_[loc.piece];
    int end;
    float over;
    if (s > p.length) {
      end = 1;
      over = s - p.length;
    } else if (s < 0) {
      end = 0;
      over = -s;
    } else {
      loc.s = s;
      // seg resumes from its old value and walks to the segment holding s, which takes few steps
      // for a short move. The last segment starts at the second-to-last point.
      int last = int(p.pts.size()) - 2;
      while (loc.seg < last && s > p.cum[loc.seg + 1]) ++loc.seg;
      while (loc.seg > 0 && s < p.cum[loc.seg]) --loc.seg;
      return true;
    }
    // The wheel ahead of this one decides first (an occupied piece), then the enabled flags.
    int pick = -1;
    for (int k = 0; k < p.nlinks[end] && pick < 0; ++k) {
      const Piece& c = pieces_[p.links[end][k].piece];
      // Occupied pieces count even when disabled, so a train whose first wheels have passed is not
      // split by a switch thrown under it.
      if (c.occupancy > 0 && c.track->physicsActive()) pick = k;
    }
    for (int k = 0; k < p.nlinks[end] && pick < 0; ++k)
      if (Usable(p.links[end][k].piece)) pick = k;
    if (pick < 0) {
      // At an open end the wheel is parked exactly on the end point and the rest of the move is
      // dropped. Occupancy stays as it was.
      loc.s = end ? p.length : 0.0f;
      loc.seg = end ? int(p.pts.size()) - 2 : 0;
      return false;
    }
    int moving_a = end ? 1 : -1;  // direction of travel in the old piece's terms
    Piece::Link link = p.links[end][pick];
    p.occupancy -= 1;
    Piece& n = pieces_[link.piece];
    n.occupancy += 1;
    int moving_b = link.end == 0 ? 1 : -1;
    loc.piece = link.piece;
    // Joining two like ends reverses the piece's sense, so dir flips. Running 0.5 past the end of
    // one piece into the end of another of length 8 gives moving_a = 1, moving_b = -1 and s = 7.5.
    // The loop then repeats in case the overrun exceeds this piece too.
    loc.dir = int8_t(loc.dir * moving_a * moving_b);
    loc.seg = link.end == 0 ? 0 : int(n.pts.size()) - 2;
    s = link.end == 0 ? over : n.length - over;
  }
  return true;
}

}  // namespace platform

#pragma once
// Internal to the physics module: track pieces in world space, their connections and wheel positions.
#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"

namespace platform {

class RailTrack;

struct WheelLoc {
  int piece = -1;
  int seg = 0;
  float s = 0;     // distance from the piece's start
  int8_t dir = 1;  // +1 when the body's forward runs towards the piece's end
};

class RailNetwork {
 public:
  // Ends that meet within this distance, heading on, are connected.
  static constexpr float kJoinDistance = 0.05f;
  // How far a wheel may be from a rail to be put on it.
  static constexpr float kSnapDistance = 1.0f;
  // ... the first time its body is put on the rails: cars laid out in a straight line stand off a curved
  // track by a few metres at the end of a train.
  static constexpr float kFirstSnapDistance = 8.0f;

  struct Piece {
    RailTrack* track = nullptr;
    uint32_t id = 0;
    std::vector<Vector3> pts;
    std::vector<float> cum;
    std::vector<Vector3> dirs;
    std::vector<Vector3> vtan;  // smoothed tangent at each point
    float length = 0;
    Vector3 lo, hi;
    struct Link {
      int piece;
      int8_t end;  // 0 start, 1 end
    };
    Link links[2][4];
    int nlinks[2] = {0, 0};
    int occupancy = 0;
    uint64_t version = ~0ull;
    uint64_t points_version = ~0ull;
    bool geometry_dirty = true;
    bool valid() const { return track != nullptr && pts.size() >= 2; }
  };

  int Add(RailTrack* t, uint32_t id);
  void Remove(int slot);
  // The piece's object moved or its points changed: the next Refresh looks at it.
  void MarkDirty(int slot);
  // The next Refresh looks at every piece (after the world's records changed).
  void PollAll() { poll_ = true; }
  // Re-reads moved or changed pieces; returns true when any geometry changed (wheel places are stale).
  bool Refresh();
  bool Changed(int slot) const { return slot >= 0 && slot < int(changed_.size()) && changed_[slot]; }

  // Nearest place within `snap` on a usable piece whose layer `layer_ok` accepts, preferring `prefer`.
  template <class LayerOk>
  bool Locate(const Vector3& p, const Vector3& forward, int prefer, LayerOk layer_ok, WheelLoc* out,
              float snap = kSnapDistance) const;
  // Moves a wheel by ds along the body's forward. False when it ran off an open end (it stays there).
  bool Move(WheelLoc& loc, float ds);
  Vector3 Point(const WheelLoc& l) const;
  // Track direction at the wheel, along the body's forward.
  Vector3 Tangent(const WheelLoc& l) const;
  void Occupy(const WheelLoc& l, int delta) {
    if (l.piece < 0 || l.piece >= int(pieces_.size()) || !pieces_[l.piece].track) return;
    int& n = pieces_[l.piece].occupancy;
    n = n + delta < 0 ? 0 : n + delta;
  }
  bool Usable(int slot) const;
  const Piece& piece(int slot) const { return pieces_[slot]; }
  int count() const;

 private:
  void Rebuild(Piece& p);
  bool Reread(int slot);
  void Connect();
  std::vector<Piece> pieces_;
  std::vector<int> free_;
  std::vector<char> changed_;
  std::vector<int> changed_list_, dirty_;  // the slots set in changed_; pieces to look at
  bool poll_ = true;
  bool links_dirty_ = true;
};

template <class LayerOk>
bool RailNetwork::Locate(const Vector3& p, const Vector3& forward, int prefer, LayerOk layer_ok,
                         WheelLoc* out, float snap) const {
  // Disabled pieces count a little farther away, so a wheel standing on one stays there but a wheel
  // between two overlapping pieces takes the enabled one.
  constexpr float kDisabledPenalty = 0.3f;
  constexpr float kPreferBonus = 0.05f;
  float best = snap + kDisabledPenalty + 1.0f;
  bool found = false;
  for (int i = 0; i < int(pieces_.size()); ++i) {
    const Piece& pc = pieces_[i];
    if (!pc.valid() || !layer_ok(pc.track)) continue;
    if (p.x < pc.lo.x - snap || p.x > pc.hi.x + snap || p.y < pc.lo.y - snap ||
        p.y > pc.hi.y + snap || p.z < pc.lo.z - snap || p.z > pc.hi.z + snap)
      continue;
    bool usable = Usable(i);
    for (int s = 0; s + 1 < int(pc.pts.size()); ++s) {
      Vector3 a = pc.pts[s];
      Vector3 d = pc.pts[s + 1] - a;
      float len = pc.cum[s + 1] - pc.cum[s];
      float t = len > 0 ? Vector3::Dot(p - a, d) / (len * len) : 0.0f;
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      float dist = Vector3::Distance(p, a + d * t);
      if (dist > snap) continue;
      float score = dist + (usable ? 0.0f : kDisabledPenalty) - (i == prefer ? kPreferBonus : 0.0f);
      if (score < best) {
        best = score;
        found = true;
        out->piece = i;
        out->seg = s;
        out->s = pc.cum[s] + len * t;
        out->dir = Vector3::Dot(forward, pc.dirs[s]) >= 0 ? 1 : -1;
      }
    }
  }
  return found;
}

}  // namespace platform

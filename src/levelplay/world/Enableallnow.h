#pragma once
// Switches the level's prepared scenery pieces on one by one, so the level does not stall on one frame
// that activates everything. The level's way home destroys it.
#include <iterator>
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class Enableallnow : public platform::Behaviour {
 public:
  static constexpr float kFirstDelay = 1.0f;
  static constexpr float kInterval = 0.15f;
  static constexpr int kPieces = 77;
  // Piece numbers in switch-on order; number k is obj[k - 1]. Every piece 1..77 comes on once.
  static constexpr int kPieceOrder[kPieces] = {
      73, 75, 66, 67, 44, 49, 57, 31, 40, 21, 23, 37, 16, 6,  17, 18, 53, 14, 15, 9,  11, 12, 19, 20, 10, 22,
      7,  24, 25, 5,  27, 28, 29, 30, 4,  32, 33, 34, 35, 36, 8,  38, 39, 26, 41, 42, 43, 1,  45, 46, 47, 48,
      2,  50, 51, 52, 13, 54, 55, 56, 3,  58, 59, 60, 61, 62, 63, 64, 65, 68, 69, 70, 71, 72, 74, 77, 76};

  static inline platform::Ref<Enableallnow> Instanceobj;
  static inline const bool kept_ = common::ClassState::Keep(Instanceobj);

  std::vector<platform::Ref<platform::GameObject>> obj;
  std::vector<int> Piecenumbers{std::begin(kPieceOrder), std::end(kPieceOrder)};
  int count = 0;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

 private:
  void Enableall();
};

}  // namespace game

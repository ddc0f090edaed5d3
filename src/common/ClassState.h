#pragma once
#include <functional>

namespace common {

// Class-level state (singletons, flags, the hand-over between the menus and a level, counters) lives as
// long as the process. Every class registers its statics here, and one call puts them all back to their
// first values: the game makes it when a new game starts, the tests before each test.
//
// A class keeps its inline statics with a last member
//   static inline const bool kept_ = common::ClassState::Keep(Obj, LevelNumber, ...);
// so the registration is made wherever the class's header is used, after the statics are initialised.
class ClassState {
 public:
  // Remembers each variable's present value as the one to go back to.
  template <class... T>
  static bool Keep(T&... vars) {
    (Add([&vars, first = vars] { vars = first; }), ...);
    return true;
  }
  // For state that is not a copyable value (events, subscriptions): the function that resets it.
  static bool Add(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace common

#pragma once
// Timed sequences: C++20 coroutines that wait scaled or unscaled seconds, a frame, or a condition.
//   Coroutine Blink() { co_await WaitForSeconds{0.5f}; ... }
//   StartCoroutine(Blink());
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Methods.h"

namespace platform {

struct WaitState {
  enum class Kind { None, Frame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double until = 0;         // clock value to reach
  long long frame = 0;      // frame in which the wait began; resumes no earlier than the next one
  std::function<bool()> pred;
};

class Coroutine {
 public:
  struct promise_type {
    WaitState wait;
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  ~Coroutine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Helpers that fill the suspended coroutine's wait state; defined in Runtime.cpp (they read the clocks).
void BeginWait(WaitState& w, WaitState::Kind kind, double seconds, std::function<bool()> pred = {});

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { BeginWait(h.promise().wait, WaitState::Kind::ScaledSeconds, seconds); }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { BeginWait(h.promise().wait, WaitState::Kind::RealSeconds, seconds); }
  void await_resume() const noexcept {}
};

// Resumes on the next frame (what "wait 0 s" and "yield null" do).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { BeginWait(h.promise().wait, WaitState::Kind::Frame, 0); }
  void await_resume() const noexcept {}
};

// Resumes on the first frame (from the next one on) where the condition holds; ignores the time scale.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { BeginWait(h.promise().wait, WaitState::Kind::Until, 0, pred); }
  void await_resume() const noexcept {}
};

}  // namespace platform

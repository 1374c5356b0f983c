#pragma once
// Routines are coroutines resumed over later frames by the world. A routine
// belongs to a component and dies with it.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// What a routine is waiting for.
struct Wait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds } kind = Kind::NextFrame;
  float seconds = 0;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float s) { return {Wait::Kind::ScaledSeconds, s}; }
inline Wait RealSeconds(float s) { return {Wait::Kind::RealSeconds, s}; }

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(Wait w) {
      wait = w;
      return {};
    }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; returns what it now waits for.
  Wait Resume() {
    handle_.promise().wait = {};
    handle_.resume();
    return handle_.promise().wait;
  }

 private:
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine

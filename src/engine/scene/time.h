#pragma once

namespace engine {

// The frame's clock. Scaled time stops while the time scale is 0.
struct Time {
  static constexpr float kMaxDelta = 0.1f;  // a stall does not become a leap
  static constexpr float kPhysicsStep = 0.02f;

  float delta = 0;           // scaled seconds of this frame
  float unscaled_delta = 0;  // real seconds of this frame, capped
  float scale = 1;
  float time = 0;  // scaled seconds since the program started
  float unscaled_time = 0;
  unsigned long long frame = 0;
  // Between the last two physics steps, 0..1: what moves in physics steps is
  // drawn blended by this.
  float physics_blend = 1;
  int target_frame_rate = 60;
};

}  // namespace engine

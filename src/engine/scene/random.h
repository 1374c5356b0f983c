#pragma once
// The one seeded source of chance: a seed and a list of inputs always give the same run.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  // A whole number from min to max - 1, as the rules expect of a range.
  int Range(int min, int max_exclusive);
  // A number from min to max, both included.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t state_[2] = {};
};

}  // namespace engine

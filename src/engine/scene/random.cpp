/*
 * Expands one 64-bit seed into two state words and draws all numbers from them, so equal seeds and
 * equal calls repeat the same sequence.
 */
#include "engine/scene/random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

uint64_t Random::Next() {
  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int min, int max_exclusive) {
  // An empty or reversed range returns min without drawing, so the sequence does not advance.
  if (max_exclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max_exclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets unit reach 1.
  const float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1);
  return min + (max - min) * unit;
}

}  // namespace engine

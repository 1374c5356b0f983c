/*
 * Runs an emitter inside a real game, frame by frame at 60 a second, and checks its fixed pool of
 * particles: how full it gets, when slots come free and where falling particles end. Live
 * particles fill the first alive() slots, which is how the tests read them.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/scene/game.h"

namespace engine {
namespace {

struct Spray {
  Game game;
  ParticleEmitter& emitter = game.Create("Spray").AddComponent<ParticleEmitter>();
  Spray() {
    emitter.capacity = 50;
    emitter.life_seconds = {0.5f, 0.5f};
    emitter.box_size = {2, 0, 2};
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) game.Frame(1 / 60.f);
  }
};

TEST(ParticleEmitter, NeverHoldsMoreThanItsPoolAndEachDiesAtTheEndOfItsLife) {
  Spray spray;
  // Asks for some 200 births in 0.2 s, but the pool of 50 is full after about 0.05 s and nobody
  // dies before 0.5 s.
  spray.emitter.rate = 1000;
  spray.Run(0.2f);
  EXPECT_EQ(spray.emitter.alive(), 50) << "the pool is full and births wait for a free slot";
  const Particle* slots = spray.emitter.particles().data();
  spray.emitter.Emit(20);
  EXPECT_EQ(spray.emitter.alive(), 50);

  spray.emitter.rate = 0;
  spray.Run(0.3f);
  EXPECT_GT(spray.emitter.alive(), 0) << "the last ones born are still alive";
  spray.Run(0.3f);
  EXPECT_EQ(spray.emitter.alive(), 0);
  EXPECT_EQ(spray.emitter.particles().data(), slots) << "the same pool all along";
}

TEST(ParticleEmitter, ParticlesFallAndEndOnTheFloor) {
  Spray spray;
  // Lives far longer than the test, so that only the floor can end a particle.
  spray.emitter.life_seconds = {10, 10};
  spray.emitter.transform().SetPosition({0, 2, 0});
  spray.emitter.gravity = {0, -9.8f, 0};
  spray.emitter.floor = [](Vec3 p) { return p.x < 0 ? 1.f : 0.f; };  // a step up on the left
  spray.emitter.Emit(50);
  spray.Run(0.1f);
  EXPECT_EQ(spray.emitter.alive(), 50);
  // One frame at a time, so a particle below the floor is caught even if it would be gone a frame
  // later. Falling 2 m takes about 0.64 s.
  for (float t = 0; t < 1; t += 1 / 60.f) {
    spray.Run(1 / 60.f);
    for (int i = 0; i < spray.emitter.alive(); ++i) {
      const Vec3 p = spray.emitter.particles()[static_cast<size_t>(i)].position;
      ASSERT_GE(p.y, p.x < 0 ? 1.f : 0.f);
    }
  }
  EXPECT_EQ(spray.emitter.alive(), 0) << "everything fell 2 m within a second";
}

}  // namespace
}  // namespace engine

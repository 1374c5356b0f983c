#pragma once
// What a person sees: the player, within a distance and 45 degrees of the
// head's forward, and corpses, by a ray that sweeps left and right. The corpse
// count is kept for the whole class, so the sweep costs nothing while there are
// none, and a ray is cast only when it passes near one.

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

class HumanAI final {
 public:
  static constexpr float kSightDegrees = 45;
  static constexpr float kSweepSeconds = 0.6f;  // one half of the sweep, to one side
  static constexpr float kSweepDown = 0.2f;     // the sweep starts a little below straight ahead

  int ShitaiNo = 0;
  engine::Vec3 ShitaiPos{0};
  float LookCount = 0;
  bool bLookFlag = false;
  float PlayerDistance = 0;
  engine::Ref<engine::Object> ShitaiObj;

  static inline int DeadCount = 0;

  // The distance to the player, which both sight tests then use.
  void Cal(const engine::Transform& trans);
  bool IsLockPlayer(const engine::Transform& headtrans, float EyeDistance) const;
  bool IsLockShitai(const engine::Transform& HeadT, float EyeDistance);

  static void ResetDeadCount() { DeadCount = 0; }
  static void AddDeadCount() { ++DeadCount; }
  static void SubDeadCount() { DeadCount = DeadCount > 0 ? DeadCount - 1 : 0; }
};

#pragma once
// The exclamation marker that springs up over a startled character's head,
// and the flip-book that steps a material through a sheet of pictures.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class ExclamationScript final : public engine::Component {
 public:
  enum class Task { Grow = 0, Shrink = 1 };
  static constexpr float kHoldSeconds = 4;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kSpringDamping = 0.9f;
  static constexpr float kSmallest = 0.01f;  // a zero scale would leave no direction to draw

  float m_Scale = 0;
  float m_TargetScale = 1;
  float ScaleSpeed = 0;
  int TaskIndex = 0;
  float TaskCount = 0;  // seconds in the current task
  engine::Ref<engine::Object> obj;

  void SetTask(int n) {
    TaskIndex = n;
    TaskCount = 0;
  }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

// Steps its renderer's picture through a sheet of equal tiles, row by row
// from the top, at a steady rate of the game's clock.
class AnimatedTextureUVs final : public engine::Component {
 public:
  int uvAnimationTileX = 24;
  int uvAnimationTileY = 1;
  float framesPerSecond = 10;

  // The part of the sheet shown at `seconds`: offset and size in texture units.
  void TileAt(float seconds, engine::Vec2& offset, engine::Vec2& size) const;

 private:
  void OnBeingRendered() override;
};

#pragma once
// The aiming aid: a line from above the aiming object straight ahead to the
// first thing in the way, and a turn towards the student nearest that line.

#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
namespace render {
class LineRenderer;
}
}  // namespace engine

class LookEnemy final : public engine::Component {
 public:
  engine::LayerMask layerMask;            // what stops the aim line
  engine::Ref<engine::Object> TargetObj;  // the student picked by the last LookGirl
  engine::Ref<engine::render::LineRenderer> lineRenderer;
  engine::Vec3 pos1{0}, pos2{0};  // the aim line, world space
  engine::render::Ray ray;
  float size = 300;  // the aim's reach, metres

  // Aims ahead, picks the nearest student along the aim and turns to face them.
  void LookGirl();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

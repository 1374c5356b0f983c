#pragma once
// The incinerator behind the school: asked to burn, it slides its doors open,
// lights up, burns for a while with its eraser volume on at the end, and shuts
// again. Its label hangs over it only while it is ready.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class BoxCollider;
class Object;
namespace render {
class MeshRenderer;
}
}  // namespace engine
class DoorMove;

class Incinerator final : public engine::Component {
 public:
  enum class Task { Idle = 0, Opening = 1, Burning = 2, Closing = 3 };
  static constexpr float kOpeningSeconds = 3;
  static constexpr float kBurningSeconds = 10;
  static constexpr float kClosingSeconds = 4;

  engine::Ref<engine::BoxCollider> Collision;  // erases what lies inside while on
  engine::Ref<DoorMove> doormoveR, doormoveL;
  engine::Ref<engine::render::MeshRenderer> ActionText;
  // The objects of the fire's and the smoke's emitters, set up with the rate
  // they burn at; they stay quiet until the fire is lit.
  engine::Ref<engine::Object> FireParticle, SmokeParticle;
  bool Flag = false;  // the doors have been told to open
  int TaskIndex = 0;
  float TaskCount = 0;  // seconds in the current task

  // Starts a burn; false while a burn is under way or the label is hidden.
  bool Fire();
  Task task() const { return static_cast<Task>(TaskIndex); }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void SetTask(Task task);
  void Open();
  void Close();
  // Sets the emitter going at its burning rate, or lets it run out.
  void Burn(engine::Object* emitter, float rate);
  bool LabelShown() const;

  float fire_rate_ = 0, smoke_rate_ = 0;
};

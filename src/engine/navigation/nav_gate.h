#pragma once
// A gateway that can be shut, such as the school gate. Its box (in the
// object's frame) marks the polygons of the walkable surface that pass through
// it when the surface is baked, and the object's own colliders stay out of the
// bake; shutting it closes those polygons to every agent and sends whoever
// was planning through it another way. On a sliding leaf it can tell by
// itself: shut where it was built, open once slid far enough away.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class NavGate final : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  // Above 0: open while the object stands at least this far from where it was built.
  float open_when_moved = 0;

  bool open() const { return open_; }
  void SetOpen(bool open);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;

  bool open_ = true;
  bool told_ = false;  // the navigation system knows the state
  Vec3 built_position_{0};
};

}  // namespace engine

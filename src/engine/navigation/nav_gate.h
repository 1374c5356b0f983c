#pragma once
// A gateway that can be shut, such as the school gate. Its box (in the
// object's frame) marks the polygons of the walkable surface that pass through
// it when the surface is baked; shutting it closes those polygons to every
// agent and sends whoever was planning through it another way.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class NavGate final : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};

  bool open() const { return open_; }
  void SetOpen(bool open);

 private:
  void OnStart() override;

  bool open_ = true;
};

}  // namespace engine

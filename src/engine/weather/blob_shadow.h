#pragma once
// A soft dark patch on the ground under a body, whatever the sun does: it
// keeps people standing on the ground at night, in the rain and on phones
// that draw no shadows. It lies on the first ground below the body, tilted
// with it, and fades as the body rises away from it.

#include <memory>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {

namespace render {
class Material;
}

class BlobShadow final : public Component {
 public:
  float radius = 0.45f;    // metres
  float darkness = 0.38f;  // the patch's opacity right under the body
  float reach = 4;         // metres below the body where ground is looked for
  LayerMask ground = LayerMask::Of(Layers::kInnerWalls) | LayerMask::Of(Layers::kTerrain) |
                     LayerMask::Of(Layers::kFurniture) | LayerMask::Of(Layers::kOutdoorFixtures) |
                     LayerMask::Of(Layers::kDefault);

  // The patch, a child of the body: hidden when no ground is within reach.
  Object* patch() const { return patch_; }

 private:
  int Order() const override { return 900; }
  void OnStart() override;
  void OnAfterFrame(float dt) override;
  void OnDestroy() override;

  Object* patch_ = nullptr;
  std::shared_ptr<render::Material> material_;
};

}  // namespace engine

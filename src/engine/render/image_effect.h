#pragma once
// A full-screen pass on a camera: once the camera has drawn, its picture (which
// repeats at its edges) is drawn again through `material`, a screen shader.
// Several effects on one camera run in the order they were added.

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine::render {

class ImageEffect final : public Component {
 public:
  ImageEffect() = default;
  explicit ImageEffect(std::shared_ptr<Material> material) : material(std::move(material)) {}

  std::shared_ptr<Material> material;
};

}  // namespace engine::render

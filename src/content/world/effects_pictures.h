#pragma once
// The effects' pictures, drawn here pixel by pixel: no files to load.

#include <cstdint>
#include <memory>

namespace engine::render {
class Texture;
}

namespace content::effects {

// A cartoon splash: a wobbly blot with a few drops flung around it.
std::shared_ptr<engine::render::Texture> SplashPicture(uint32_t seed, int pixels = 128);
// A row of `tiles` square frames of bubbling lava, for a flip-book.
std::shared_ptr<engine::render::Texture> LavaSheet(int tiles, int pixels = 32);

}  // namespace content::effects

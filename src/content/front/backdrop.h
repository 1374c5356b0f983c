#pragma once

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace content {
// The school seen from its yard, behind the title; returns the camera.
engine::Object& BuildTitleBackdrop(engine::Game& game);
}  // namespace content

#pragma once
// The demonstration scene: a ball for player "P1" on a floor, watched by a
// follow camera whose picture runs through a sweeping screen shader.

namespace engine {
class Game;
}

inline constexpr const char* kDemoSceneName = "demo";
inline constexpr const char* kDemoPlayer = "P1";
inline constexpr const char* kDemoSweepShader = "demo/sweep";

// Adds the sweep shader to the library and the scene to the game.
void RegisterDemoScene(engine::Game& game);
// Builds the scene's objects: "Ball", "Floor" and "Main Camera".
void BuildDemoScene(engine::Game& game);

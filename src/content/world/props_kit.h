#pragma once
// Small pieces the props are made of.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/scene/math.h"

namespace engine {
class Game;
class Object;
class ParticleEmitter;
}  // namespace engine

namespace content::props {

// Loose things lying about: no body's shadow drapes over them as if they were ground.
inline constexpr int kLooseItems = 1;

// A trigger box of `size` whose bottom's middle is at `at`.
engine::Object& Volume(engine::Game& game, const std::string& name, std::string_view tag, engine::Vec3 at,
                       engine::Vec3 size, engine::Object* parent = nullptr);
// A toon-lit, outlined child of `parent` at a local position.
engine::Object& Part(engine::Object& parent, const std::string& name, engine::render::MeshHandle mesh,
                     engine::Vec3 local = engine::Vec3{0}, int layer = 0);
// A quiet emitter at `at` under `parent`: the caller sets its rate and looks.
engine::ParticleEmitter& Emitter(engine::Object& parent, const std::string& name, engine::Vec3 local);

// A can of `kind` standing at `at`, free to take.
void SetOutDrink(engine::Game& game, engine::Vec3 at, int kind);

// The drink's can of one kind, as a model a holder shows.
engine::render::MeshHandle CanMesh(int kind);

}  // namespace content::props

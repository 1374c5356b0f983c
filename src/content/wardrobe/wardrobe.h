#pragma once
// The wardrobe as templates: every body of the game with its face, hair,
// colours and accessories, ready for the rules to build and dress. Meshes are
// made on first use and shared by every copy.

#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class AnimatorController;
namespace render {
class Material;
class RenderSystem;
class Texture;
}  // namespace render
}  // namespace engine

namespace wardrobe {

// The people's shader, and the player's body templates as every figure's stock.
void Install();
// The ink line round people and things: at play distance as fine as the
// drawn figures, a pixel or two, not a border.
void SetInkLine(engine::render::RenderSystem& render);

// Player bodies by costume number (19 female, 9 male): the player, the senior,
// the partner and the menu figures.
std::vector<engine::Template> PlayerBodies(bool male);
// Other people's bodies by costume number, each with its head-parts holder,
// face and item holder.
std::vector<engine::Template> StudentBodies(bool male);
std::vector<engine::Template> TeacherBodies();
std::vector<engine::Template> LeaderBodies();
std::vector<engine::Template> ResidentBodies();
std::vector<engine::Template> OfficerBodies();
engine::Template CatBody();

// The head parts a character's body puts on: hair, colours and accessories by number.
// Each is made for a body of `height`, whose head it fits.
engine::Template HeadParts(bool male, float height);
std::vector<engine::Template> Hair(bool male, bool swinging, float height);
std::vector<std::shared_ptr<engine::render::Material>> HairColourMaterials();
std::vector<engine::Template> Accessories(float height);
// Face pictures by face number: the eyes open, shut for the blink, or crossed
// out on a dead body.
enum class Eyes { Open, Shut, Crossed };
std::vector<std::shared_ptr<engine::render::Texture>> Faces(bool male, Eyes eyes);

// The people's material: two-tone toon with an "_Outline" width.
std::shared_ptr<engine::render::Material> FigureMaterial();

}  // namespace wardrobe

#include "content/front/backdrop.h"

#include "content/props.h"
#include "content/world/town_backdrop.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"

namespace content {

engine::Object& BuildTitleBackdrop(engine::Game& game) {
  BuildTownBackdrop(game);
  // The tower stands off to the left and the roof below the name, so the sky
  // above the middle is free for it.
  return MakeMainCamera(game, {-58, 2.4f, -4}, {1, 210, 0});
}

}  // namespace content

#include "content/front/backdrop.h"

#include "content/props.h"
#include "content/world/school_front.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"

namespace content {

void BuildTitleBackdrop(engine::Game& game) {
  BuildSchoolFront(game);
  MakeMainCamera(game, {-58, 2.4f, -4}, {-6, 200, 0});
}

}  // namespace content

/*
 * Fills the game's scene table, pairing each name with the function that builds that scene. Shared
 * figure set-up comes before the first name is registered.
 */
#include "content/scenes.h"

#include "content/front/edit_scenes.h"
#include "content/front/front_scenes.h"
#include "content/front/menu_scenes.h"
#include "content/front/slot_scene.h"
#include "content/wardrobe/wardrobe.h"
#include "content/world/world_scene.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace content {

void RegisterScenes(engine::Game& game) {
  // Kept first, so that no builder can be reached by name before the figures' shared set-up has
  // run.
  wardrobe::Install();  // every figure in every scene dresses from it
  // Without a render system the ink line is skipped, and the scenes are still registered.
  if (auto* render = game.Get<engine::render::RenderSystem>()) wardrobe::SetInkLine(*render);
  game.RegisterScene("boot", BuildBoot);
  game.RegisterScene("logo", BuildLogo);
  game.RegisterScene("title", BuildTitle);
  game.RegisterScene("load", BuildLoading);
  game.RegisterScene("option", BuildOptions);
  game.RegisterScene("introduction", BuildIntroduction);
  game.RegisterScene("mission", BuildMissionSelect);
  game.RegisterScene("gameclear", BuildGameClear);
  game.RegisterScene("savemain", BuildSlots);
  game.RegisterScene("creategirl", BuildCreateGirl);
  game.RegisterScene("createboy", BuildCreateBoy);
  game.RegisterScene("world", BuildWorld);
  game.RegisterScene("main", BuildWorld);  // another name for the gameplay scene
}

}  // namespace content

/*
 * Builds the whole gameplay scene in one pass, creating the manager objects and handing them to
 * the builders that fill them. The order carries the dependencies: the town comes first with the
 * shared position manager, then the player and camera, which later steps find by name or tag and
 * use without a null check. The day's manager comes near the end, since it ties together the game
 * over screen, the HUD and the camera's fade.
 */
#include "content/world/world_scene.h"

#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/position_mgr.h"
#include "characters/student_mgr.h"
#include "content/props.h"
#include "content/weapons/weapons.h"
#include "content/world/club_ball.h"
#include "content/world/corpses.h"
#include "content/world/effects.h"
#include "content/world/game_over_screen.h"
#include "content/world/hud.h"
#include "content/world/people.h"
#include "content/world/player_rig.h"
#include "content/world/police.h"
#include "content/world/props_places.h"
#include "content/world/sky.h"
#include "content/world/town/clock_display.h"
#include "content/world/town/town.h"
#include "content/world/townsfolk.h"
#include "content/world/vehicles.h"
#include "core/day/game_mgr.h"
#include "core/props/object_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/sound/ambience.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/sound_mgr.h"
#include "engine/audio/audio_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"
#include "engine/weather/blob_shadow.h"
#include "engine/weather/weather_system.h"
#include "player/body/player_model.h"
#include "player/fadein_shader.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/notice_ui.h"

namespace content {

namespace {

// The player object; its body, camera and controls come from the player's own builders.
void Player(engine::Game& game) {
  engine::Object& player = game.Create("Player");
  player.SetTag("Player");
  player.SetLayer(15);
  // BuildWorld starts the camera at z -15.5 with the same half turn, 2.5 behind the player, so the
  // two poses should be moved together.
  player.transform().SetPose({-65, town::kGround, -18}, engine::FromEuler(0, 180, 0));
  player.AddComponent<PlayerModel>();
  player.AddComponent<TPSPlayer>().RagdollTemplate = PlayerRagdoll();
  player.AddComponent<engine::BlobShadow>();
}

}  // namespace

void BuildWorld(engine::Game& game) {
  // The police and the townsfolk are given this same manager after the town has been built with
  // it, so BuildTown has to stay ahead of them.
  auto& spots = game.Create("PositionMgr").AddComponent<PositionMgr>();
  town::BuildTown(game, spots);
  Player(game);
  engine::Object& camera = MakeMainCamera(game, {-65, 2.9f, -15.5f}, {8, 180, 0});
  camera.AddComponent<FadeinShader>();
  BuildPlayerRig(game, *game.Find("Player"), camera);
  BuildWeapons(game, *game.Find("Player")->GetComponent<TPSPlayer>());

  engine::Object& weather = game.Create("WeatherSystem");
  weather.AddComponent<engine::WeatherSystem>();
  weather.AddComponent<Ambience>();
  BuildSky(game);
  BuildEffects(game);
  auto& sounds = game.Create("SoundMgr").AddComponent<SoundMgr>();
  // Without an audio system the sound manager still exists, but no baked sounds are loaded into
  // it.
  if (auto* audio = game.Get<engine::audio::AudioSystem>()) LoadBakedSounds(sounds, *audio);
  game.Create("ObjectMgr").AddComponent<ObjectMgr>();
  BuildPolice(game, game.Create("PoliceMgr").AddComponent<PoliceMgr>(), spots);
  props::BuildProps(game, *game.Find("Player")->GetComponent<TPSPlayer>());
  BuildPeople(game, game.Create("StudentMgr").AddComponent<StudentMgr>());
  PlaceCorpses(game);
  BuildTownsfolk(game, spots);
  BuildClubBall(game);
  town::BuildClockDisplay(game);
  ParkVehicles(game);
  BuildAwards(game);
  auto& day = game.Create("GameMgr").AddComponent<GameMgr>();
  // The screen needs the day's manager to exist, and the HUD needs the screen, hence this order.
  day.GameOverCanvas = &BuildGameOverScreen(game, day);
  BuildHud(game, game.Find("Canvas_Controls"), day.GameOverCanvas.get());
  // Canvas_Controls is dereferenced here, so an earlier step must have created it.
  BuildTalk(game, *game.Find("Player")->GetComponent<TPSPlayer>(), *game.Find("Canvas_Controls"));
  day.ChaimuPos = &game.Create("Chaimu");
  day.ChaimuPos->transform().SetPosition({-57, 12, -38});
  day.Fadein = game.FindWithTag("MainCamera")->GetComponent<FadeinShader>();
  game.Create("VariableMgr").AddComponent<VariableMgr>();
}

}  // namespace content

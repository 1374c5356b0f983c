// The settings canvas: the eleven toggles, the look buttons, and the cull
// distances and render quality of the graphics levels and the far view.
#include <algorithm>

#include "characters/body/npc_model.h"
#include "core/day/game_mgr.h"
#include "core/define.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/detail_levels.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/weather/weather_system.h"
#include "player/body/face_texture_change.h"
#include "player/body/player_model.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/menu/menu_sound.h"

namespace {

// The far view's distance for every layer that QualityFor does not shorten by name.
constexpr float kFar = 240;

// The near view, layer by layer.
constexpr std::array<float, RenderQuality::kLayers> kNearView = {
    48,  48, 48, 48,  48, 48,  48, 48,  // 0..7
    96,  96, 48, 48,  80, 80,           // 8..13
    240, 64, 32, 240, 32, 48,           // 14..19
    18,  32, 24, 64,  48, 12,           // 20..25
    24,  24, 18, 16,  16, 240,          // 26..31
};

bool IsMale() { return SaveData::GenderNo == 1; }

}  // namespace

// Builds the values without applying them; SetCullDistance does that. The far view ignores the
// graphics level and leaves the shadow resolution and bone count as RenderQuality starts them. In
// the near view level 2 raises the values, level 0 lowers them, and any other level keeps the
// table as it stands with medium shadows and two bones.
RenderQuality EditCanvas::QualityFor(bool far_view, int graphics_level) {
  RenderQuality q;
  q.cull_distances.fill(kFar);
  if (far_view) {
    q.cull_distances[22] = 64;
    q.cull_distances[25] = 12;
    q.cull_distances[29] = q.cull_distances[30] = 48;
    q.lod_bias = 2;
    return q;
  }
  q.cull_distances = kNearView;
  q.lod_bias = 0.7f;
  q.shadow_resolution = static_cast<int>(engine::ShadowQuality::Medium);
  q.bones_per_vertex = 2;
  if (graphics_level == 2) {
    q.shadow_resolution = static_cast<int>(engine::ShadowQuality::High);
    q.bones_per_vertex = 4;
    q.lod_bias = 1;
    // Doubles the whole table, so layer 8 goes from 96 to 192.
    for (float& d : q.cull_distances) d *= 2;
    // Must follow the loop: layer 29 has just been doubled from 16 to 32 and is brought back to
    // 24.
    q.cull_distances[29] = 24;
  } else if (graphics_level == 0) {
    q.shadow_resolution = static_cast<int>(engine::ShadowQuality::Low);
    q.lod_bias = 0.4f;
    for (float& d : q.cull_distances) d *= 0.8f;
    // Set after the scaling for the same reason, replacing the 12.8 that 16 * 0.8 gives.
    q.cull_distances[29] = 8;
  }
  return q;
}

// Applies the far or near view to the detail levels, renderer, weather shadows and camera. Each
// target that is absent is skipped, and the others still get their values.
void EditCanvas::SetCullDistance(bool flag) {
  const RenderQuality q = QualityFor(flag, SaveData::GraphicsNo);
  LodBias = q.lod_bias;
  engine::render::DetailLevels::distance_bias = q.lod_bias;
  // A bone count of 0 means no choice: the last BonesPerVertex stays and is handed to the renderer
  // again.
  if (q.bones_per_vertex) BonesPerVertex = q.bones_per_vertex;
  if (auto* render = game().Get<engine::render::RenderSystem>())
    render->SetSkinBonesPerVertex(BonesPerVertex);
  // A resolution of 0 likewise leaves the weather's shadow quality as it was.
  if (q.shadow_resolution)
    if (auto* weather = VariableMgr::weatherScript.get())
      weather->shadow_quality = static_cast<engine::ShadowQuality>(q.shadow_resolution);
  if (auto* camera = CameraScript.get()) camera->layer_cull_distances = q.cull_distances;
}

// ---- looks

int EditCanvas::NextHair(int hair, int gender) {
  // Styles count from 0, so with ten of them style 9 is followed by 0. Gender 1 uses the male
  // count and every other value the female one.
  return (hair + 1) % (gender == 1 ? Define::HAIR_MALE_NUM : Define::HAIR_FEMALE_NUM);
}
// Both ends of the range belong to it, and it need not begin at 0: if it ran from 3 to 7, 6 would
// go to 7 and 7 back to 3. Hats and body accessories step the same way.
int EditCanvas::NextGlasses(int glasses) {
  return glasses + 1 > Define::ACC_FACENO_END ? Define::ACC_FACENO_START : glasses + 1;
}
int EditCanvas::NextHat(int hat) { return hat + 1 > Define::ACC_HEAD_END ? Define::ACC_HEAD_START : hat + 1; }
int EditCanvas::NextBodyAccessory(int body) {
  return body + 1 > Define::ACC_BODY_END ? Define::ACC_BODY_START : body + 1;
}

namespace {
// Null when there is no player; the callers then keep the new choice without showing it.
PlayerModel* Model() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  return player ? player->GetPlayerModel() : nullptr;
}
}  // namespace

void EditCanvas::ChangeHair() {
  // A reference into the save data, so the next line stores the new style in the field of the
  // current gender. The other gender's choice is untouched.
  int& hair = IsMale() ? SaveData::HairNo_Male : SaveData::HairNo_Female;
  hair = NextHair(hair, SaveData::GenderNo);
  if (PlayerModel* model = Model()) {
    model->SetHair(hair);
    // The colour is set again after the style, so the new hair takes the saved colour.
    model->SetHairColor(IsMale() ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female);
  }
  MenuSe(game(), kSeSelect);
}

void EditCanvas::ChangeAccessory() {
  // As with the hair, each gender keeps its own choice and the reference writes it straight into
  // the save data.
  int& glasses = IsMale() ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female;
  glasses = NextGlasses(glasses);
  if (PlayerModel* model = Model()) model->SetMegane(glasses);
  MenuSe(game(), kSeSelect);
}

void EditCanvas::ChangeHeadAccessory() {
  int& hat = IsMale() ? SaveData::HatNo_Male : SaveData::HatNo_Female;
  hat = NextHat(hat);
  if (PlayerModel* model = Model()) model->SetHat(hat);
  MenuSe(game(), kSeSelect);
}

void EditCanvas::ChangeBodyAccessory() {
  // Stored before the model is asked for, so the choice is kept even while there is no player.
  int& body = IsMale() ? SaveData::BodyNo_Male : SaveData::BodyNo_Female;
  body = NextBodyAccessory(body);
  if (PlayerModel* model = Model()) model->SetBody(body);
  MenuSe(game(), kSeSelect);
}

// The player's own changes: they also play the sound and ask for the advertisement.
void EditCanvas::ChangeHairColor() {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->ChangeHairColor();
}

void EditCanvas::ChangeFace() {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->ChangeFace();
}

void EditCanvas::ChangeCostume() {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->ChangeDress();
}

// ---- toggles

bool EditCanvas::Toggled(const engine::Ref<engine::ui::Toggle>& toggle) const {
  // A toggle that is not set counts as off, so the operations below can run without checking for
  // it.
  return toggle && toggle->is_on();
}

void EditCanvas::OnToggleFast() { SetTimeScale(Toggled(ToggleFast) ? kFastTimeScale : 1); }
void EditCanvas::OnToggleBlood() { Blood = Toggled(ToggleBlood); }

void EditCanvas::OnToggleMute() {
  Mute = Toggled(ToggleMute);
  if (auto* audio = game().Get<engine::audio::AudioSystem>()) audio->SetMasterVolume(Mute ? 0 : 1);
}

// Reaches the player and the characters tagged "Enemy" that are in the scene at this moment. The
// value is kept in bOutline at the end, whether or not a face was found.
void EditCanvas::OnToggleOutline() {
  const bool on = Toggled(ToggleOutline);
  if (engine::Object* player = VariableMgr::PlayerObj.get())
    if (auto* face = player->GetComponentInChildren<FaceTextureChange>()) face->SetOutLine(on);
  for (engine::Object* person : game().FindAllWithTag("Enemy"))
    if (auto* face = person->GetComponentInChildren<NpcFaceTexChange>()) face->SetOutLine(on);
  bOutline = on;
}

void EditCanvas::OnToggleShadow() {
  bShadow = Toggled(ToggleShadow);
  if (auto* weather = VariableMgr::weatherScript.get()) weather->cast_shadows = bShadow;
}

void EditCanvas::OnToggleDistanceView() {
  // The flag is stored as well as applied, because OnStart reads it to choose the view.
  bDistantView = Toggled(ToggleDistansView);
  SetCullDistance(bDistantView);
}

// Sets the same style and colour again instead of stepping to the next. The new flag is stored
// before the hair is set.
void EditCanvas::OnToggleHair() {
  bHairPhysics = Toggled(ToggleHair);
  if (PlayerModel* model = Model()) {
    model->SetHair(IsMale() ? SaveData::HairNo_Male : SaveData::HairNo_Female);
    model->SetHairColor(IsMale() ? SaveData::HairColorNo_Male : SaveData::HairColorNo_Female);
  }
}

// The gyro starts switched off in OnStart, so it runs only after this toggle turns it on.
void EditCanvas::OnToggleVR() {
  bGyro = Toggled(ToggleVR);
  if (auto* input = game().Get<engine::input::Input>()) input->SetGyroEnabled(bGyro);
}

// The flag is kept even when there is no player to pass it to; the super jump works alike.
void EditCanvas::OnToggleInifinityJump() {
  bInifiniteJump = Toggled(ToggleInfiniteJump);
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->SetInfiniteJump(bInifiniteJump);
}

void EditCanvas::OnToggleSuperJump() {
  bSuperJump = Toggled(ToggleSuperJump);
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->SetSuperJump(bSuperJump);
}

void EditCanvas::OnToggleTimeFaster() {
  // Stored before SetTimeSpeed is called, since that call is not given the new value.
  bTimeFaster = Toggled(ToggleTimeFaster);
  GameMgr::SetTimeSpeed();
}

#pragma once
// The gameplay scene's registry: the player, the scene's managers, the weather
// clock, the layer masks and the character table, for every other part to read.
// The scene owns the objects; the references go stale when the scene ends and
// the next gameplay scene fills them again.

#include <array>

#include "core/registry/student_data.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class WeatherSystem;
}  // namespace engine
class TPSPlayer;
class MakerMgr;
class PositionMgr;
class EffectMgr;
class SoundMgr;
class ObjectMgr;
class BgmManager;
class EditCanvas;
class GameMgr;
class PoliceMgr;
class StudentMgr;
class NoticeUI;

// A mask with the bit of each layer of the physics layer table.
template <class... Layer>
constexpr int MaskOf(Layer... layer) {
  return static_cast<int>((engine::LayerMask::Of(layer) | ...).bits());
}

class VariableMgr final : public engine::Component {
 public:
  static constexpr int kCharacterSlots = 128;
  static constexpr int kFillOrder = -1000;  // before every other creation step of the scene
  static constexpr float kSecondsPerMinute = 60;

  static inline engine::Ref<engine::Object> PlayerObj;
  static inline engine::Ref<TPSPlayer> PlayerScript;
  static inline engine::Ref<MakerMgr> makerMgr;
  static inline engine::Ref<PositionMgr> posmgr;
  static inline engine::Ref<EffectMgr> effectMgr;
  static inline engine::Ref<SoundMgr> soundMgr;
  static inline engine::Ref<ObjectMgr> objectMgr;
  static inline engine::Ref<BgmManager> bgmMgr;
  static inline engine::Ref<EditCanvas> editcanvas;
  static inline engine::Ref<GameMgr> gameMgr;
  static inline engine::Ref<PoliceMgr> policeMgr;
  static inline engine::Ref<StudentMgr> studentMgr;
  static inline engine::Ref<NoticeUI> noticeUI;
  static inline engine::Ref<engine::Object> weatherObj;
  static inline engine::Ref<engine::WeatherSystem> weatherScript;

  static constexpr int LayerMaskMap = MaskOf(engine::Layers::kTerrain, engine::Layers::kInnerWalls);
  static constexpr int LayerMaskEnemy =
      MaskOf(engine::Layers::kPeople, engine::Layers::kScreens) | LayerMaskMap;
  static constexpr int LayerMaskPlayer =
      MaskOf(engine::Layers::kPlayerLook, engine::Layers::kScreens) | LayerMaskMap;
  static constexpr int LayerMaskShitai =
      MaskOf(engine::Layers::kCorpseLook, engine::Layers::kScreens) | LayerMaskMap;

  static inline std::array<StudentData, kCharacterSlots> StudentDataList{};
  static inline std::array<bool, kCharacterSlots> StudentCreateFlag{};
  static inline float timecount = 0;  // scaled seconds since the gameplay scene started
  static inline int PlayTime = 0;     // minutes of the record when the scene started

  // Puts the current story record's play time, player pose and weapon into effect.
  static void Load();
  // Story play: copies the scene's state into the current record and writes its slot.
  // False when nothing was saved or the slot could not be written.
  static bool Save(engine::Game& game);

  int Order() const override { return kFillOrder; }

 private:
  void OnCreate() override;
  void OnFrame(float dt) override { timecount += dt; }
};

// Keep their object through scene loads.
class ManagerList final : public engine::Component {
 public:
  void Clear() {}

 private:
  void OnStart() override;
};

class DontDestory final : public engine::Component {
  void OnStart() override;
};

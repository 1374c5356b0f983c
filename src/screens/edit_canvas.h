#pragma once
// The in-game menu of the gameplay scene: the pause screen, the settings
// canvas with its toggles, and the quick buttons of the HUD (save, phone,
// camera distance, looks, weather, time, warp, a thrown object, share, exit).
// It also watches the input each frame: the pad on the pause and game-over
// screens, whether a pad or a finger is in use, and the back key, which pauses.
//
// The run-time settings are class-level: they start from fixed values each
// time the program runs, are never stored, outlast scene loads, and are
// applied again whenever a gameplay scene starts.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
namespace render {
class Camera;
}
namespace ui {
class Toggle;
}
}  // namespace engine
class CameraMode;
class NoticeUI;
class WeatherClock_Disp;

// What the graphics level and the far view set besides the cull distances.
struct RenderQuality {
  static constexpr int kLayers = 32;
  std::array<float, kLayers> cull_distances{};
  float lod_bias = 1;         // scales the distances at which detail drops
  int shadow_resolution = 0;  // texels; 0 leaves it as it is
  int bones_per_vertex = 0;   // 0 leaves it as it is
};

class EditCanvas final : public engine::Component {
 public:
  // ---- run-time settings
  static inline bool Blood = true;
  static inline bool Mute = false;
  static inline bool bShadow = false;
  static inline bool bOutline = true;
  static inline bool bDistantView = false;
  static inline bool bHairPhysics = false;
  static inline int GamePadInputCount = 0;
  static inline bool bGyro = false;
  static inline bool bSuperJump = false;
  static inline bool bInifiniteJump = false;
  static inline bool bTimeFaster = false;
  static inline int weatherNo = 0;

  // What the last SetCullDistance asked of the renderer; the far view keeps
  // the shadow resolution and skin weights of the last near view.
  static inline float LodBias = 1;
  static inline int BonesPerVertex = 2;

  static constexpr int kSeSelect = 0, kSeConfirm = 1, kSeSave = 2;
  static constexpr int kNoticeSaved = 0, kNoticeSaveFailed = 1, kNoticePhotoFailed = 2;
  static constexpr float kFastTimeScale = 2;
  static constexpr float kThrowSpeed = 10;
  static constexpr int kPadFramesToHide = 3;

  // ---- set in the scene
  engine::Ref<engine::Object> PhoneCanvasObj;
  engine::Ref<NoticeUI> Noticeui;
  engine::Ref<CameraMode> m_CameraMode;
  engine::Ref<engine::render::Camera> CameraScript;
  engine::Ref<WeatherClock_Disp> ClockDispScript;
  engine::Ref<engine::Object> SaveButton, PauseCanvas, EditCanvasObj, UICanvasObj, GameOverCanvasObj;
  engine::Ref<engine::ui::Toggle> ToggleFast, ToggleBlood, ToggleMute, ToggleOutline, ToggleShadow,
      ToggleDistansView, ToggleHair, ToggleVR, ToggleInfiniteJump, ToggleSuperJump, ToggleTimeFaster;
  int ObjectNo = 0;
  std::vector<std::string> mPadName;
  engine::Template PhoneCanvasPrefub;

  // ---- pause
  void OnClockStop();
  void OnClockPlay();
  void OnClockRestart();
  void OnClockTitle();
  void OnClickExit();
  // ---- settings canvas, save, phone, camera
  void OnClickEditOpen();
  void OnEditClose();
  void OnClickSaveButton();
  void CreatePhone();
  void ChangeCameraMode();
  // ---- looks
  void ChangeHair();
  void ChangeAccessory();
  void ChangeHeadAccessory();
  void ChangeBodyAccessory();
  void ChangeHairColor();
  void ChangeFace();
  void ChangeCostume();
  // ---- world
  void OnButtonAddObject();
  void OnWeather();
  void SetWeather(int wNo);
  void OnButtonTime8() { SetTime(0.326f); }
  void OnButtonTime12() { SetTime(0.492f); }
  void OnButtonTime15() { SetTime(0.621f); }
  void OnButtonTime17() { SetTime(0.7076f); }
  void OnButtonTimeAdd();
  void OnButtonTimeSub();
  void ChangeTime();
  void OnWarp(int no);
  void OnPushShare();
  void SetCullDistance(bool flag);
  // ---- toggles: each reads its own toggle as it runs
  void OnToggleFast();
  void OnToggleBlood();
  void OnToggleMute();
  void OnToggleOutline();
  void OnToggleShadow();
  void OnToggleDistanceView();
  void OnToggleHair();
  void OnToggleVR();
  void OnToggleInifinityJump();
  void OnToggleSuperJump();
  void OnToggleTimeFaster();

  // Saves the story and tells the user how it went: the save notice only
  // after a save that succeeded, else the failure notice, which replaces any
  // notice on show. Play goes on either way.
  static bool SaveWithNotice(engine::Game& game, NoticeUI* notice);
  // The cull distances and render settings of the far or near view at a graphics level.
  static RenderQuality QualityFor(bool far_view, int graphics_level);
  // Look numbers stepped within their ranges: hair by gender, glasses 0..7,
  // hats 8..20, body accessories 21..23.
  static int NextHair(int hair, int gender);
  static int NextGlasses(int glasses);
  static int NextHat(int hat);
  static int NextBodyAccessory(int body);

  int Order() const override { return 10; }  // after the player, whose settings it mirrors

 private:
  static constexpr float kTimeUp = 0.041f, kTimeDown = 0.042f;

  void OnStart() override;
  void OnFrame(float dt) override;
  void SetTime(float fraction_of_day);
  void Dress();
  bool Toggled(const engine::Ref<engine::ui::Toggle>& toggle) const;
  void SetTimeScale(float scale);
  void StopMusic(bool at_once);
};

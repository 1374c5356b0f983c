#pragma once
// The award countdown of the gameplay scene: a minute runs down (paused while
// the player sits in a car), then the award items thrown earlier vanish and
// the offer panel slides in, an item for a video. Award spots open a second
// panel, a car for a video. Each panel slides in and out by itself, so
// closing one never strands the other.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
class Object;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// A panel that slides between its hidden place and its rest place.
struct PanelSlide {
  static constexpr float kSpeed = 4;  // of `scale`, per second
  static constexpr float kFull = 1.75f;
  static constexpr engine::Vec3 startPos{-1050, 0, 0};
  static constexpr float kDistance = 600;

  engine::Ref<engine::ui::RectTransform> RT;
  int currentint = 0;  // 0 idle, 1 in, 2 out
  float scale = 0;

  void Step(float dt);
};

class Countdowncontrol final : public engine::Component {
 public:
  static constexpr int kMinute = 60;
  static constexpr float kCloseSeconds = 0.5f;
  static inline engine::Ref<Countdowncontrol> Instance;

  engine::Ref<engine::ui::Text> Countdowntext;
  engine::Ref<engine::Object> ZJimage;   // the offer panel
  engine::Ref<engine::Object> AwardUI1;  // the award panel
  int gametime = kMinute;
  float timer = 0;
  bool openpanel = true;
  std::vector<engine::Template> carrierlist;
  engine::Ref<engine::Object> carpos;
  int carindex = 0;
  engine::Ref<engine::Object> Awardobj;
  bool incar = false;
  PanelSlide offer, award;

  // The offer panel.
  void yesfunc();
  void clospanel();
  void offCountdownUI();
  void yesfuncCallBack() { getDrop(); }
  // The award panel.
  void OpenAwardUI();
  void CloseAwardUI();
  void OffAwardUI();
  void confirmbutton();
  void confirmbuttonCallBack();

  void getDrop();
  void getcarfunc();
  void destroystuff();

  bool OnMessage(std::string_view name, std::string_view argument) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;
};

// An award spot: standing in it lets Y open the award panel.
class AwardSpot final : public engine::Component {
 private:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerLeave(engine::Collider& other) override;
};

// The award item templates and the copies thrown into the scene.
class AwardMgr final : public engine::Component {
 public:
  static inline engine::Ref<AwardMgr> Instance;
  std::vector<engine::Template> ObjectList;

  engine::Object* Add(int no, engine::Vec3 position, engine::Quat rotation);

 private:
  void OnCreate() override { Instance = this; }
};

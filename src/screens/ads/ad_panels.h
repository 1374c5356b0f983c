#pragma once
// Small advertising pieces of the scenes: the page buttons, the device-type
// answer and the close-button timer of an advertisement panel.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

// Buttons for the more-games page and the privacy-policy page.
class AD final : public engine::Component {
 public:
  void More();
  void YS();
};

// Receives the host's device-type answer, which the game does not use.
class MobileComponent final : public engine::Component {
 public:
  static inline std::string Mobile;
  engine::Ref<engine::Object> Email;
  engine::Ref<engine::Object> PackageName;

  void MobileType_CallBack(std::string_view) {}

 private:
  bool OnMessage(std::string_view name, std::string_view argument) override;
};

// Shows the panel's close button 2 s after the panel is shown.
class guanggaocontrol final : public engine::Component {
 public:
  static constexpr float kCloseDelay = 2;
  static constexpr float kCloseFadeSeconds = 1;

  engine::Ref<engine::Object> Closebutton;
  float timer = kCloseDelay;

  void Closefunc() { Invoke(&guanggaocontrol::offobj, kCloseFadeSeconds); }
  void offobj();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

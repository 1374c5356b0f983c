#pragma once
// Scene-building aids: a zone marker, a weather key and
// the skinned-mesh refresh after the application comes back.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class WeatherSystem;
}  // namespace engine

// Marks a zone while a scene is laid out. There is no scene editor to draw it
// in, and in play the zone must not be seen, so it draws nothing.
class DrawSolidCube final : public engine::Component {
 public:
  engine::Vec4 zoneColor{1, 0, 0, 0.5f};
};

// R picks a random forecast on the scene's weather system, to look at every
// kind of weather without waiting for it.
class RandomWeather final : public engine::Component {
 public:
  static constexpr const char* kWeatherObjectName = "WeatherSystem";

  engine::Ref<engine::Object> weatherSystem;
  engine::Ref<engine::WeatherSystem> weatherSystemScript;

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;
};

// Some phones drop skinned meshes' vertex buffers while the application is in
// the background; on pause and on resume every skinned mesh shown is handed to
// the renderer again.
class bugFix final : public engine::Component {
  void OnApplicationPause(bool paused) override;
};

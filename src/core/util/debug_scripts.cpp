#include "core/util/debug_scripts.h"

#include "core/util/pointer_scripts.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"

void RandomWeather::OnCreate() {
  weatherSystem = game().Find(kWeatherObjectName);
  if (weatherSystem) weatherSystemScript = weatherSystem->GetComponent<engine::WeatherSystem>();
}

void RandomWeather::OnFrame(float) {
  engine::input::Input* input = GameInput(*this);
  if (!input || !weatherSystemScript || !input->GetKeyDown(engine::input::Key::R)) return;
  weatherSystemScript->SetForecast(
      game().random().Range(engine::WeatherSystem::kFirstForecast, engine::WeatherSystem::kLastForecast + 1));
}

void bugFix::OnApplicationPause(bool) {
  for (engine::render::MeshRenderer* renderer : game().FindObjectsOfType<engine::render::MeshRenderer>()) {
    if (!renderer->mesh || !renderer->mesh->skinned()) continue;
    // Renderers hold meshes read-only so that the rules never edit shared
    // geometry; every mesh is built writable, and this only bumps its version.
    const_cast<engine::render::Mesh&>(*renderer->mesh).MarkChanged();
  }
}

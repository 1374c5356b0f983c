#pragma once
// The clock on the screen: the time as text, the weather as an icon, and the
// hour and minute that the gate, the senior and the wall clocks follow.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace engine {
class WeatherSystem;
namespace ui {
class Text;
}
}  // namespace engine
class Clock;

class WeatherClock_Disp final : public engine::Component {
 public:
  static constexpr float kDayLength = 45;
  static constexpr float kNightLength = 1;
  static constexpr float kIconDelaySeconds = 1;

  engine::Ref<engine::ui::Image> WeatherImage;
  engine::ui::Sprite ClearWeatherIcon, MostlyClearWeatherIcon, PartlyCloudyWeatherIcon,
      MostlyCloudyWeatherIcon, LightRainWeatherIcon, HeavyRainWeatherIcon, ThunderStormsWeatherIcon,
      LightSnowWeatherIcon, HeavySnowWeatherIcon, FoggyWeatherIcon, WindyWeatherIcon;
  bool use12hourclock = false;
  engine::Ref<engine::ui::Text> ClockText;
  engine::Ref<Clock> clockObj;
  static inline int Hour = 0;    // 0..23, copied every frame
  static inline int Minute = 0;  // 0..59
  bool bUpdateIconFlag = false;
  float IconUpdateCount = 0;

  // Asks for the icon to follow the weather a second from now.
  void OnUpdateICon();

  // "Time:8:05", or the dated 12-hour form.
  static std::string ClockString(int hour, int minute, bool twelve_hour, int year, int month, int day);
  // Story play starts the clock at the record's hour and minute.
  static float StartTimeOf(int hour, int minute);
  // The icon for a weather name; none for a name it does not know.
  const engine::ui::Sprite* IconFor(std::string_view weather_name, float fahrenheit) const;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void RefreshIcon();
  engine::WeatherSystem* Weather() const;
};

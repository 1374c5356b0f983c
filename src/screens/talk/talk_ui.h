#pragma once
// The talk panel: one layout per talk kind, slid in from the left edge of the
// in-game canvas while a talk is open and slid out when an option ends it.
// Its buttons send their option to the player; option 1 first asks the host
// for a rewarded video and is performed only when the host answers.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Object;
namespace ui {
class RectTransform;
}
}  // namespace engine

class TalkUI final : public engine::Component {
 public:
  static constexpr float kSlidePerSecond = 4;
  static constexpr float kTravel = 600;
  enum class Task { Idle = 0, SlideIn = 1, SlideOut = 2 };

  std::vector<engine::Template> obj;  // a panel per talk kind
  engine::Ref<engine::Object> CanvasObj;
  engine::Ref<engine::ui::RectTransform> rt;
  float scale = 0;
  engine::Vec3 startPos{-900, -20, 0};
  engine::Vec3 moveDistance{0};
  int TaskIndex = 0;  // a Task
  int UIIndex = 0;

  bool IsActive() const { return static_cast<bool>(CanvasObj); }
  void OnDispUI(int no);
  void OffDispUI() { TaskIndex = static_cast<int>(Task::SlideOut); }
  void SetTask(int no) { TaskIndex = no; }
  // The host's answer once the video for option 1 has been watched.
  void OnClickCallBack();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;
  void Place();
};

// On each option button of a panel: the option it sends.
class TalkButton final : public engine::Component {
 public:
  static constexpr int kVideoOption = 1;

  int no = 0;
  void OnClick(int option);

 private:
  void OnStart() override;
};

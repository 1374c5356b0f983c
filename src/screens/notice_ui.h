#pragma once
// The notice banner on "Canvas_UI": a notice drops in from the top, holds for
// two seconds and goes back. One notice is on show at a time; a second one is
// dropped, except a notice marked urgent (a failed save), which takes the
// place of the one on show so that the user is never left with the wrong news.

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

class NoticeUI final : public engine::Component {
 public:
  enum class Task { Idle = 0, DropIn = 1, Hold = 2, GoBack = 3 };
  static constexpr float kSlidePerSecond = 4;
  static constexpr float kHoldSeconds = 2;
  static constexpr float kDropDistance = -150;

  std::vector<engine::Template> obj;  // notice templates by number; 0 the save notice
  engine::Ref<engine::Object> CanvasObj;
  engine::Ref<engine::ui::RectTransform> rt;
  float scale = 0;
  engine::Vec3 startPos{0, 400, 0};
  engine::Vec3 moveDistance{0};
  Task TaskIndex = Task::Idle;
  int UIIndex = -1;
  float taskcount = 0;

  // Shows notice `no`, unless one is on show.
  void OnDispUI(int no);
  // Shows notice `no` at once, replacing any on show.
  void OnDispUrgent(int no);
  bool IsActive() const { return static_cast<bool>(CanvasObj); }
  void SetTask(Task no) {
    taskcount = 0;
    TaskIndex = no;
  }

 private:
  void OnFrame(float dt) override;
  void Show(int no);
  void Place();
};

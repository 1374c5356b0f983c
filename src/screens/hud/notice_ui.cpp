/*
 * Shows one notice at a time, picked by number from a list of templates, and moves it through
 * drop, hold and return. Show creates the notice and starts the drop, OnFrame advances the steps,
 * and Place turns the current scale into a position. An ordinary request gives way to a notice on
 * show, while an urgent one replaces it.
 */
#include "screens/notice_ui.h"

#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

void NoticeUI::OnDispUI(int no) {
  if (IsActive()) return;
  Show(no);
}

void NoticeUI::OnDispUrgent(int no) {
  // Destroying takes effect at the end of the frame, so the old notice would
  // still read as on show: let go of it first.
  if (engine::Object* shown = CanvasObj.get()) {
    CanvasObj = nullptr;
    game().Destroy(*shown);
  }
  Show(no);
}

void NoticeUI::Show(int no) {
  // A number outside the list, or an empty template, changes nothing. The urgent path has already
  // removed the old notice by then.
  if (no < 0 || static_cast<size_t>(no) >= obj.size() || !obj[static_cast<size_t>(no)]) return;
  const engine::Template& notice = obj[static_cast<size_t>(no)];
  UIIndex = no;
  engine::Object& made = game().Instantiate(notice, notice.position, notice.rotation, &object());
  CanvasObj = &made;
  rt = made.GetComponent<engine::ui::RectTransform>();
  scale = 0;
  Place();
  taskcount = 0;
  TaskIndex = Task::DropIn;
}

void NoticeUI::OnFrame(float dt) {
  switch (TaskIndex) {
    case Task::Idle:
      return;
    case Task::DropIn:
      // The scale runs from 0 to 1 and is the share of the drop distance covered, so the time
      // taken is 1 / kSlidePerSecond seconds.
      scale += kSlidePerSecond * dt;
      if (scale > 1) {
        scale = 1;
        taskcount = 0;
        TaskIndex = Task::Hold;
      }
      break;
    case Task::Hold:
      taskcount += dt;
      if (taskcount > kHoldSeconds) {
        taskcount = 0;
        TaskIndex = Task::GoBack;
      }
      return;
    case Task::GoBack:
      scale -= kSlidePerSecond * dt;
      if (scale < 0) {
        // The handle is cleared together with the destruction, so the notice no longer counts as
        // held during the rest of this frame.
        if (engine::Object* shown = CanvasObj.get()) game().Destroy(*shown);
        CanvasObj = nullptr;
        scale = 0;
        taskcount = 0;
        TaskIndex = Task::Idle;
      }
      break;
  }
  Place();
}

// At scale 0.5 the notice stands half of kDropDistance from startPos along y; its own size stays
// at 1.
void NoticeUI::Place() {
  moveDistance = {0, scale * kDropDistance, 0};
  if (auto* r = rt.get()) {
    r->local_scale = {1, 1};
    r->anchored_position = {startPos.x + moveDistance.x, startPos.y + moveDistance.y};
  }
}

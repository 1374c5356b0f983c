/*
 * Slides a talk panel in from startPos, and out again before destroying it, and passes the chosen
 * options to the player. OnDispUI creates the panel, and OnFrame moves scale between 0 and 1,
 * which Place turns into a position. The video option goes to the advertising system instead, and
 * its answer returns as a message.
 */
#include "screens/talk/talk_ui.h"

#include "core/registry/variable_mgr.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "player/tps_player.h"
#include "screens/ads/advertising_system.h"

void TalkUI::OnStart() {
  // The desktop's stand-in activity answers the talk's video on this object.
  if (auto* host = dynamic_cast<engine::DesktopHost*>(game().Get<engine::Host>()))
    host->SetAnswerObject("TalkUI", object().name());
}

void TalkUI::OnDispUI(int no) {
  if (no < 0 || no >= static_cast<int>(obj.size())) return;
  UIIndex = no;
  engine::Object& panel =
      game().Instantiate(obj[static_cast<size_t>(no)], engine::Vec3{0}, engine::kIdentity, &object());
  CanvasObj = &panel;
  engine::Log("谈话");
  AdvertisingSystem::ADShowTable(game());
  rt = panel.GetComponent<engine::ui::RectTransform>();
  if (rt) rt->anchored_position = {startPos.x, startPos.y};
  TaskIndex = static_cast<int>(Task::SlideIn);
}

void TalkUI::OnFrame(float dt) {
  switch (static_cast<Task>(TaskIndex)) {
    case Task::SlideIn:
      scale += kSlidePerSecond * dt;
      if (scale > 1) scale = 1, TaskIndex = static_cast<int>(Task::Idle);
      break;
    case Task::SlideOut:
      scale -= kSlidePerSecond * dt;
      // The panel is destroyed only once it is fully back. Place still runs after this, so it has
      // to cope with an rt that no longer points to anything.
      if (scale < 0) {
        if (CanvasObj) game().Destroy(*CanvasObj);
        CanvasObj.reset();
        scale = 0;
        TaskIndex = static_cast<int>(Task::Idle);
      }
      break;
    case Task::Idle:
      // Place can be skipped, because the frame that ended the slide has already placed the panel
      // at its final scale.
      return;
  }
  Place();
}

void TalkUI::Place() {
  moveDistance = {scale * kTravel, 0, 0};
  if (!rt) return;
  rt->local_scale = {1, 1};
  rt->anchored_position = {startPos.x + moveDistance.x, startPos.y + moveDistance.y};
}

void TalkUI::OnClickCallBack() {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnTalk(TalkButton::kVideoOption);
}

bool TalkUI::OnMessage(std::string_view name, std::string_view) {
  if (name != "OnClickCallBack") return false;
  OnClickCallBack();
  return true;
}

void TalkButton::OnStart() {
  if (auto* button = object().GetComponent<engine::ui::Button>())
    button->on_click = [self = engine::Ref<TalkButton>(this)] {
      // The handler holds a Ref and tests it, so a click arriving after this component has gone
      // does nothing.
      if (self) self->OnClick(self->no);
    };
}

void TalkButton::OnClick(int option) {
  // The player is not told yet: OnTalk gets this option later, from TalkUI::OnClickCallBack.
  if (option == kVideoOption) {
    AdvertisingSystem::ADShowAward(game(), "gensui");
    return;
  }
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnTalk(option);
}

/*
 * Forwards a component's switches, delayed calls and routines to its game, adding only the checks
 * that need the component's own state.
 */
#include "engine/scene/component.h"

#include "engine/scene/game.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Game& Component::game() const { return *game_; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is already stored here, so ComponentActivated reads the new value whenever it next
  // runs for this component.
  if (!object_ || destroyed_ || !object_->active_in_hierarchy()) return;
  if (enabled) {
    game_->ComponentActivated(*this);
  } else {
    game_->ComponentDeactivated(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

void Component::ScheduleCall(std::function<void()> call, float seconds) {
  game_->ScheduleCall(*this, std::move(call), seconds);
}

bool Component::IsInvoking() const { return game_->HasScheduledCall(*this); }

void Component::StartRoutine(Routine routine) { game_->AddRoutine(*this, std::move(routine)); }

}  // namespace engine

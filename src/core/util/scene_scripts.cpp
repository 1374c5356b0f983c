/*
 * Destroys the whole object at creation while the shared flag is off.
 */
#include "core/util/scene_scripts.h"

#include "engine/scene/game.h"

void DebugMode::OnCreate() {
  if (!bDebugMode) game().Destroy(object());
}

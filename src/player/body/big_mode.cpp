/*
 * Moves the scale by dt each frame until it reaches or passes its target, then snaps to the exact
 * value and goes idle a frame later.
 */
#include "player/body/big_mode.h"

#include "engine/scene/object.h"

void BigMode::OnFrame(float dt) {
  if (m_Index == 2) {
    if (m_Scale < BigScale) {
      m_Scale += dt;
    } else {
      m_Scale = BigScale;
      m_Index = 0;
    }
  } else if (m_Index == 1) {
    if (m_Scale > NormalScale) {
      m_Scale -= dt;
    } else {
      m_Scale = NormalScale;
      m_Index = 0;
    }
  } else {
    return;
  }
  transform().SetLocalScale(engine::Vec3{m_Scale});
}

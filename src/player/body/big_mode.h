#pragma once
// Grows the player to big mode and back, one unit of scale per second.

#include "engine/scene/component.h"

class BigMode final : public engine::Component {
 public:
  int m_Index = 0;  // 0 idle, 1 shrinking, 2 growing
  float m_Scale = 1;
  float BigScale = 1.62f;
  float NormalScale = 1;

  void SetBigScale() { m_Index = 2; }
  void SetNormalScale() { m_Index = 1; }

 private:
  void OnFrame(float dt) override;
};

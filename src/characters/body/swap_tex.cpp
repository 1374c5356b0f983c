/*
 * Counts time up to the period, then draws a number that picks the face shown until the next draw.
 */
#include "characters/body/swap_tex.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game.h"

void Swap_Tex::OnFrame(float dt) {
  if (ctime < change) {
    ctime += dt;
    return;
  }
  // With eStab at 95 the draws 96 to 99 shut the eyes, about 4 in 100.
  swp = game().random().Range(0, 100);
  auto* renderer = object().GetComponent<engine::render::MeshRenderer>();
  if (renderer && matno < static_cast<int>(renderer->materials.size()) && renderer->materials[matno])
    renderer->materials[matno]->SetTexture("texture", swp > eStab ? Face2 : Face1);
  ctime = 0;
}

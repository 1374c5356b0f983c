#pragma once
// The render system's side of skinning: handing a draw its bone matrices.

#include "engine/render/render_gpu.h"

namespace engine::render {

// Sets u_skinned and u_bones for one draw of `renderer` with `program` bound.
void BindSkin(const GpuProgram& program, const MeshRenderer& renderer);

}  // namespace engine::render

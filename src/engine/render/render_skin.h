#pragma once
// The render system's side of skinning: handing a draw its bone matrices.

#include "engine/render/render_gpu.h"

namespace engine::render {

// Sets u_skinned, u_bones and u_bone_count for one draw of `renderer` with
// `program` bound, each vertex moved by at most `bones_per_vertex` bones.
void BindSkin(const GpuProgram& program, const MeshRenderer& renderer, int bones_per_vertex);

}  // namespace engine::render

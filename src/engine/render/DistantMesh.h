#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace Engine {

/// A copy of `mesh` with its vertices gathered into `cellsAcross` cells along its longest side, for when it shows only
/// a few pixels across. The vertices in one cell that face the same way become one, at their mean, and the triangles
/// that this folds away are dropped: the shape keeps its outline, its sides and its colours, and gains no cracks.
/// Each submesh stays a submesh of its own.
std::shared_ptr<Mesh> Gathered(const Mesh& mesh, int cellsAcross);

}  // namespace Engine

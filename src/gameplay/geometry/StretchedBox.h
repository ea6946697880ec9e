#pragma once

// Boxes made by stretching a model of a unit box (faces at ±0.5) to any size. The model's submeshes are its top and
// bottom, its sides, its rims along the edges and its corners; a rim vertex's colour tells which axis its texture runs
// along: red x, green z, blue y.

#include "engine/core/Math.h"

namespace Vessa {
class EditableMesh;
}

namespace Vessa::StretchedBox {

enum Submesh { top, side, rim, corner };

/// Moves the faces to ±`size`/2 while each vertex keeps its distance to the nearest face, and stretches the texture of
/// the top, the sides and the rims about its middle along the axes that they run on; the corners keep theirs.
void Resize(EditableMesh& box, Vector3 size);

}  // namespace Vessa::StretchedBox

#pragma once

// The faces of a box-shaped item as surfaces to hang other items on: each a frame in the middle of the face, looking
// into the box, with the face's rectangle about it.

#include "foundation/math/OrientedPoint.h"

namespace Vessa::BoxSurfaces {

enum Face { bottom, top, front, rear, right, left, faceCount };

/// The point of face `face` of a box of extent `extent` at `relativePosition` across it, (0.5, 0.5) in its middle;
/// positions outside 0..1 lie beyond the face. No point for a face the box lacks.
OrientedPoint At(int face, Vector3 extent, Vector2 relativePosition);

}  // namespace Vessa::BoxSurfaces

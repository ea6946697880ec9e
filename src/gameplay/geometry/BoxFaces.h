#pragma once

// The six faces of a box centred on the origin, as the box generators lay them: each face's frame has its x and y
// across the face and looks into the box, and the top and left borders of the six faces are the box's twelve edges,
// each once.

#include <array>

#include "gameplay/geometry/SlabFace.h"

namespace Vessa::BBCurve::BoxFaces {

enum Face { bottom, top, front, back, right, left, faceCount };

/// Face `index` of a box of extents `size`; its origin is the face's middle.
SlabFace Of(int index, Vector3 size);

/// The sixteen corners of the four square patches of `cornerSize` in the corners of the flat part of a face of
/// `faceSize` whose edges are cut by `edgeSize`: four for each corner, from top-left round to bottom-left, each
/// starting at the outer corner and going clockwise.
std::array<Vector2, 16> LayoutPoints(Vector2 faceSize, float edgeSize, float cornerSize);

}  // namespace Vessa::BBCurve::BoxFaces

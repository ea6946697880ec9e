#pragma once

// The track of a saw blade: a low strip along a backbone with a ridge on each side of a shallow groove, closed at
// both ends. It is only seen; the blade is what collides.

#include "gameplay/geometry/TubeExtruder.h"

namespace Vessa::BBCurve {

class GeneratorSawbladePath final : public TubeExtruder {
public:
    GeneratorSawbladePath();

    /// A track `width` wide on a backbone of width 1.
    GeneratedMesh GenerateRendererMesh(float width, const Backbone& backbone, Engine::Mesh& mesh) const;

    static Slice2D GetRendererSlice(float width);
};

}  // namespace Vessa::BBCurve

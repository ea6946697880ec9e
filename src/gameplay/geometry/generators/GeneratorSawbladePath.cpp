/*
 * Describes the track as one open line of six points across its width, which the base class
 * extrudes along the backbone. The width is built into the points, so the backbone's own width
 * multiplies it.
 */
#include "gameplay/geometry/generators/GeneratorSawbladePath.h"

namespace Vessa::BBCurve {
namespace {

// The groove lies this far above the backbone, whatever the track's width.
constexpr float grooveHeight = 0.01f;

}  // namespace

GeneratorSawbladePath::GeneratorSawbladePath() {
    settings.fadeFront.bottom = true;
    settings.fadeRear.bottom = true;
}

GeneratedMesh GeneratorSawbladePath::GenerateRendererMesh(float width, const Backbone& backbone,
                                                          Engine::Mesh& mesh) const {
    return GenerateMesh(backbone, GetRendererSlice(width), mesh);
}

Slice2D GeneratorSawbladePath::GetRendererSlice(float width) {
    // u is the place across the track, from 0 to 1, so -0.3 of the width gets 0.2. The ridges grow
    // with the width and the groove does not: at a width of 1 they stand 0.1 high over 0.01, and
    // at 0.1 they are level with it.
    const float s = width;
    const auto point = [](Vector2 at, float u) {
        return Point2D{.relativePosition = at, .normal2D = {0.0f, 1.0f}, .fixedUV = {u, 0.0f}};
    };
    return {.edges = {{.uvMapping = UVMapping::FixedU,
                       .uvScale = Vector2{defaultUVScale},
                       .points = {point({-0.5f * s, 0.0f}, 0.0f), point({-0.3f * s, 0.1f * s}, 0.2f),
                                  point({-0.1f * s, grooveHeight}, 0.4f), point({0.1f * s, grooveHeight}, 0.6f),
                                  point({0.3f * s, 0.1f * s}, 0.8f), point({0.5f * s, 0.0f}, 1.0f)}}}};
}

}  // namespace Vessa::BBCurve

/*
 * Sweeps an angle over the crown of the bump and places four points at each step: two on the hump
 * and two on the outline of its ends at the buried depth. Neighbouring steps are joined by a
 * rectangle along the hump and two triangles at either end. The underside is left open.
 */
#include "gameplay/geometry/generators/GeneratorSpeedBump.h"

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using RingStrips::Point;
using RingStrips::Rectangle;
using RingStrips::Triangle;

constexpr float smallestNormal = 1e-5f;

}  // namespace

float GeneratorSpeedBump::ArcAngle() const {
    // The chord at the buried depth lies radius - height - buried from the circle's centre. With
    // 0.5, 0.25 and 0.02 that is 0.23, so the arc is about 125 degrees. height + buried must lie
    // between 0 and twice the radius, or acos has no answer.
    return glm::degrees(2.0f * std::acos((radius - height - buried) / radius));
}

MeshStats GeneratorSpeedBump::GenerateMesh(Engine::Mesh& mesh) const {
    EditableMesh editMesh(submeshCount);
    Generate(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorSpeedBump::Generate(EditableMesh& mesh) const {
    const float r = radius, h = height, b = buried, halfLength = length * 0.5f;
    const float arc = ArcAngle();
    // Both u and v are measured against this length, so the texture is not stretched: u covers the
    // arc once while v may run well past 0 and 1 along the bump.
    const float arcLength = r * std::numbers::pi_v<float> * arc / 180.0f;  // scales the texture along the bump
    const float topEnd = halfLength - h;
    struct Step {
        Point topLeft, topRight, baseLeft, baseRight;
    };
    const auto stepAt = [&](int i) {
        const float u = static_cast<float>(i) / static_cast<float>(rezolution);
        const float theta =
            glm::radians((180.0f - arc) * 0.5f + arc / static_cast<float>(rezolution) * static_cast<float>(i));
        // The circle's centre lies at z = height - radius. The middle step therefore reaches z =
        // height, and the first and last come down to z = -buried.
        const float y = -r * std::cos(theta), z = r * std::sin(theta) - r + h;
        Vector3 normal{0.0f, -std::cos(theta), std::sin(theta)};
        if (glm::length(normal) <= smallestNormal) normal = Math::zero;
        // The ends slope down to an outline on the base that curves out to the tips.
        const float end = r * std::sin(theta) + halfLength - r;
        // Written out, end is topEnd + z: the outline lies as far beyond the hump's end as the
        // hump is high there. At the crown that makes it halfLength, the tip of the bump.
        return Step{{{-topEnd, y, z}, Math::Normalized(normal), {u, 0.5f - topEnd / arcLength}},
                    {{topEnd, y, z}, Math::Normalized(normal), {u, 0.5f + topEnd / arcLength}},
                    {{-end, y, -b}, {-std::sin(theta), -std::cos(theta), 0.0f}, {u, 0.5f - end / arcLength}},
                    {{end, y, -b}, {std::sin(theta), -std::cos(theta), 0.0f}, {u, 0.5f + end / arcLength}}};
    };
    // rezolution must be at least 1, as each step's angle is divided by it.
    Step previous = stepAt(0);
    for (int i = 1; i <= rezolution; ++i) {
        const Step step = stepAt(i);
        Rectangle(mesh, 0, step.topLeft, previous.topLeft, step.topRight, previous.topRight);
        Triangle(mesh, 0, step.topLeft, step.baseLeft, previous.topLeft);
        Triangle(mesh, 0, previous.topLeft, step.baseLeft, previous.baseLeft);
        Triangle(mesh, 0, previous.topRight, step.baseRight, step.topRight);
        Triangle(mesh, 0, previous.baseRight, step.baseRight, previous.topRight);
        previous = step;
    }
}

}  // namespace Vessa::BBCurve

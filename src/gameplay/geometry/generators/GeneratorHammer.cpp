/*
 * Builds a hammer's meshes out of rings of points, each described by a small lambda that places
 * the ring and textures it. The drawn mesh joins pairs of rings into bands and closes the ends
 * that show with flat caps, while the collision mesh is a plain cylinder in submesh 0. Everything
 * is worked out afresh from the size and step fields, so a coarser hammer is just a copy with
 * lower step counts sent down the same path.
 */
#include "gameplay/geometry/generators/GeneratorHammer.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using namespace RingStrips;

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

MeshStats GeneratorHammer::GenerateMesh(Engine::Mesh& mesh, bool isCollider) const {
    return RingStrips::Generate(
        mesh, isCollider, submeshCount, [this](EditableMesh& editMesh) { GenerateCollider(editMesh); },
        [this](EditableMesh& editMesh) { GenerateRenderer(editMesh); });
}

// The default sizes give 0_250__5_000__1_000__2_000__0_666__0_400. With three decimals, sizes a
// tenth of a millimetre apart can print alike. A copy from `Coarser` prints the same as the full
// hammer, since step counts are not part of the name.
std::string GeneratorHammer::GetFingerPrint() const {
    std::string print = fmt::format("{:.3f}__{:.3f}__{:.3f}__{:.3f}__{:.3f}__{:.3f}", handleDiameter, hammerLength,
                                    headDiameter, headLength, handleLinkLength, handleLinkDiameter);
    std::ranges::replace(print, '.', '_');
    return print;
}

GeneratorHammer GeneratorHammer::Coarser(float farther) const {
    // Steps round each part that keep its outline within half a pixel of the round from 4, 16 and 64 times 6 m on,
    // for the default sizes, and so from those times `laidFor`; a hammer drawn farther off still takes the last.
    struct Steps {
        float farther;
        int head, handle, hinge;
    };
    constexpr std::array<Steps, 3> forms{{{4.0f, 12, 6, 10}, {16.0f, 6, 4, 5}, {64.0f, 4, 3, 4}}};
    // The first row that reaches `farther` wins, so the rows must stay in rising order: 10 passes
    // over 4 and takes the row of 16, with 6, 4 and 5 steps. Anything up to 4, even 1, takes the
    // first row.
    const auto form = std::ranges::find_if(forms, [farther](const Steps& each) { return farther <= each.farther; });
    const Steps& steps = form == forms.end() ? forms.back() : *form;
    GeneratorHammer coarser = *this;
    // The lower count wins, so a hammer already laid with fewer steps than the row never gains
    // any.
    coarser.headResolution = std::min(headResolution, steps.head);
    coarser.handleResolution = std::min(handleResolution, steps.handle);
    coarser.hingeResolution = std::min(hingeResolution, steps.hinge);
    return coarser;
}

void GeneratorHammer::GenerateRenderer(EditableMesh& mesh) const {
    const float r = headDiameter * 0.5f;
    // The head's axis lies one radius short of the full length: 0.5 - 5 = -4.5 by default, which
    // puts the head's far side at -5 and its near side at -4.
    const float axisZ = r - hammerLength;
    const float halfLength = headLength * 0.5f;
    // `headMargin` has to stay below half of `headLength`, or the body's two rings meet or change
    // places, and above zero, since the end bands divide by it.
    const float inner = halfLength - headMargin;
    const int n = headResolution;
    // The length of one step round the rim, 3.14 / 24 = 0.131 m by default. It puts the body's u
    // in metres, to match its v, which is x in metres.
    const float perStep = twoPi * r / static_cast<float>(n);

    // The head's rings lie across x, about its axis.
    const auto headRing = [&](float x, auto uv) {
        return MakeRing(n, r, [&](int i, Vector2 at, Vector2 normal) {
            return Point{{x, at.x, axisZ + at.y}, {0.0f, normal.x, normal.y}, uv(i, at)};
        });
    };
    // The inner lambda copies `scale` and `v`, as it runs after this call has ended and its
    // parameters are gone.
    const auto fixedV = [&](float scale, float v) {
        return [=](int i, Vector2) { return Vector2{scale * static_cast<float>(i), v}; };
    };
    Band(mesh, body, headRing(-inner, fixedV(perStep, -inner)), headRing(inner, fixedV(perStep, inner)));
    // Across an end band v goes from 0 at the rim to 1 at the body, so u is counted in band widths
    // too: 0.131 / 0.5 = 0.262 a step keeps the texture in proportion. The left band counts u
    // backwards, as the mirror image of the right one.
    const float marginStep = perStep / headMargin;
    Band(mesh, collar, headRing(-halfLength, fixedV(-marginStep, 0.0f)), headRing(-inner, fixedV(-marginStep, 1.0f)));
    Band(mesh, collar, headRing(inner, fixedV(marginStep, 1.0f)), headRing(halfLength, fixedV(marginStep, 0.0f)));

    // The flat ends.
    const auto faceRing = [&](float x, float uSign) {
        Ring ring = headRing(x, [&](int, Vector2 at) {
            return Vector2{0.5f + uSign * at.x / headDiameter, at.y / headDiameter + 0.5f};
        });
        // `headRing` gives normals that point away from the axis; a flat end needs them along x,
        // or it would be lit as if it were rounded.
        for (Point& point : ring) point.normal = {x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
        return ring;
    };
    // The two ends are seen from opposite sides, so the same order of points runs clockwise on one
    // and anticlockwise on the other. That is why both the sign of u and the last argument differ.
    Cap(mesh, face, faceRing(-halfLength, 1.0f), {{-halfLength, 0.0f, axisZ}, -Math::right, {0.5f, 0.5f}}, true);
    Cap(mesh, face, faceRing(halfLength, -1.0f), {{halfLength, 0.0f, axisZ}, Math::right, {0.5f, 0.5f}}, false);

    // The handle and the collar stand upright, about the z axis.
    const auto uprightRing = [&](int steps, float radius, float z, auto uv) {
        return MakeRing(steps, radius, [&](int i, Vector2 at, Vector2 normal) {
            return Point{{at.x, at.y, z}, {normal.x, normal.y, 0.0f}, uv(i, at)};
        });
    };
    // Works on its own copy of the ring and overwrites normals and texture, so the zeros of
    // `fixedV(0, 0)` that callers pass never show. A scale of 1 / `handleDiameter` spans the
    // picture once over the handle; a scale of 1 lays it in metres.
    const auto topCap = [&](Ring ring, float z, float uvScale, int submesh) {
        for (Point& point : ring) {
            point.normal = {0.0f, 0.0f, 1.0f};
            point.uv = {0.5f - point.position.x * uvScale, point.position.y * uvScale + 0.5f};
        }
        Cap(mesh, submesh, ring, {{0.0f, 0.0f, z}, {0.0f, 0.0f, 1.0f}, {0.5f, 0.5f}}, false);
    };
    const int nh = handleResolution;
    // 0.375 above the pivot by default, so clear of the hinge's radius of 0.25. The texture goes
    // twice round the handle and twice per metre down it, from v = 0 here to 2 * (-4.5 - 0.375) =
    // -9.75 at the head's axis.
    const float handleTop = 1.5f * handleDiameter;
    const float handleStep = 2.0f / static_cast<float>(nh);
    const auto handleUV = [&](float v) {
        return [=](int i, Vector2) { return Vector2{handleStep * static_cast<float>(i) + 0.5f, v}; };
    };
    Band(mesh, handle, uprightRing(nh, handleDiameter * 0.5f, axisZ, handleUV(2.0f * (axisZ - handleTop))),
         uprightRing(nh, handleDiameter * 0.5f, handleTop, handleUV(0.0f)));
    topCap(uprightRing(nh, handleDiameter * 0.5f, handleTop, fixedV(0, 0)), handleTop, 1.0f / handleDiameter, handle);

    const float collarRadius = handleLinkDiameter * 0.5f;
    // The top of the head plus the collar's rise: 1 - 5 + 0.666 = -3.334 by default. The lower
    // rings of collar and handle sit on the head's axis, inside it, and so get no cap.
    const float collarTop = headDiameter - hammerLength + handleLinkLength;
    const float collarStep = twoPi * collarRadius / static_cast<float>(nh);
    const auto collarUV = [&](float v) {
        return [=](int i, Vector2) { return Vector2{collarStep * static_cast<float>(i) + 0.5f, v}; };
    };
    Band(mesh, handleLink, uprightRing(nh, collarRadius, axisZ, collarUV(-(headDiameter + handleLinkLength) * 0.5f)),
         uprightRing(nh, collarRadius, collarTop, collarUV(0.0f)));
    topCap(uprightRing(nh, collarRadius, collarTop, fixedV(0, 0)), collarTop, 1.0f, handleLink);

    // The hinge lies along y, as wide as the handle on either side.
    const int ng = hingeResolution;
    const float hingeRadius = handleDiameter;
    const auto hingeRing = [&](float y, float v) {
        return MakeRing(ng, hingeRadius, [&](int i, Vector2 at, Vector2 normal) {
            return Point{{at.x, y, at.y},
                         {normal.x, 0.0f, normal.y},
                         {2.0f * static_cast<float>(i) / static_cast<float>(ng), v}};
        });
    };
    Band(mesh, hinge, hingeRing(handleDiameter, 0.0f), hingeRing(-handleDiameter, 1.0f));
    // The hinge's diameter, so that each cap shows the picture once, from 0 to 1. u runs against x
    // on the lower cap and with x on the upper, as they face opposite ways.
    const float across = 2.0f * handleDiameter;
    Ring lower = hingeRing(-handleDiameter, 0.0f);
    for (Point& point : lower) {
        point.normal = -Math::up;
        point.uv = {0.5f - point.position.x / across, point.position.z / across + 0.5f};
    }
    Cap(mesh, hinge, lower, {{0.0f, -handleDiameter, 0.0f}, -Math::up, {0.5f, 0.5f}}, false);
    Ring upper = hingeRing(handleDiameter, 0.0f);
    for (Point& point : upper) {
        point.normal = Math::up;
        point.uv = {point.position.x / across + 0.5f, point.position.z / across + 0.5f};
    }
    Cap(mesh, hinge, upper, {{0.0f, handleDiameter, 0.0f}, Math::up, {0.5f, 0.5f}}, true);
}

void GeneratorHammer::GenerateCollider(EditableMesh& mesh) const {
    const float r = headDiameter * 0.5f;
    const float axisZ = r - hammerLength;
    const float halfLength = headLength * 0.5f;
    const int n = headResolution;
    const float perStep = twoPi * r / static_cast<float>(n);
    const auto headRing = [&](float x) {
        return MakeRing(n, r, [&](int i, Vector2 at, Vector2 normal) {
            return Point{{x, at.x, axisZ + at.y}, {0.0f, normal.x, normal.y}, {perStep * static_cast<float>(i), x}};
        });
    };
    const Ring left = headRing(-halfLength);
    const Ring right = headRing(halfLength);
    const Point leftCentre{{-halfLength, 0.0f, axisZ}, -Math::right, {0.5f, 0.5f}};
    const Point rightCentre{{halfLength, 0.0f, axisZ}, Math::right, {0.5f, 0.5f}};
    // Joins each point to the one before and never wraps round, so the side closes only if a ring
    // ends on the point where it began.
    for (size_t i = 1; i < left.size(); ++i) {
        Rectangle(mesh, 0, left[i], left[i - 1], right[i], right[i - 1]);
        // The centre comes second on the left and last on the right, which turns the two fans
        // opposite ways so that both face outwards.
        Triangle(mesh, 0, left[i], leftCentre, left[i - 1]);
        Triangle(mesh, 0, right[i], right[i - 1], rightCentre);
    }
}

}  // namespace Vessa::BBCurve

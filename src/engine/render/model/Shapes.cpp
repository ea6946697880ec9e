/*
 * Builds meshes by laying rows of vertices as grids and closing open ends with triangulated caps.
 * Sphere, Capsule, Cylinder and Torus only make a profile and hand it to Lathe. Lathe, Extrude and
 * Rail tidy their outline, let Contour turn it into points with normals, and repeat those points
 * round an axis, through a depth or along a path. Box, Quad and Tube compute their grid points
 * directly. Lathe, Extrude, Rail and Tube return an empty mesh when they get too few points to
 * span a surface.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Shapes {
namespace {

using Vertex = MeshBuilder::Vertex;

constexpr float halfTurn = Math::pi;
constexpr float quarterTurn = halfTurn / 2.0f;
constexpr float creaseCosine = 0.74f;  // corners sharper than about 42° are shaded as edges
// Steps in a quarter circle, so 30° each. Extrude's bevels and Tube's round ends share it.
constexpr int bevelSteps = 3;
constexpr float smallCorner = 0.1f;  // m; two facets round such a corner well enough

float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Vector2 OnCircle(float angle) {
    // Snapped, so that poles and seams meet exactly.
    const Vector2 point(std::cos(angle), std::sin(angle));
    // In floats the cosine of a quarter turn is about -4e-8 rather than 0. Without the snap, the
    // ring at a sphere's pole would be a tiny circle instead of one point.
    return glm::mix(point, Vector2(0.0f), glm::lessThan(glm::abs(point), Vector2(1e-6f)));
}

// Both ends are included, so this adds steps + 1 points.
void AddArc(Outline& outline, Vector2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) outline.push_back(centre + radius * OnCircle(glm::mix(from, to, Share(i, steps))));
}

struct ContourPoint {
    Vector2 position;
    Vector2 normal;
    Vector2 mitre;  // moves both neighbouring edges outwards by 1
    float along;    // 0..1
};

/// Walks a tidied outline. A sharp corner comes twice, with the normal of each side; a closed one ends at its start.
std::vector<ContourPoint> Contour(const Outline& outline, bool closed) {
    // Neighbouring points must differ, because an edge of length 0 has no direction to normalise.
    const size_t count = outline.size();
    // Turns an edge clockwise, which points outwards on a counter-clockwise outline: the bottom
    // edge (1, 0) gives (0, -1). A lathe profile that climbs from bottom to top faces away from
    // the axis in the same way.
    const auto outwards = [](Vector2 edge) { return Vector2(edge.y, -edge.x); };
    std::vector<ContourPoint> contour;
    float along = 0.0f;
    // A closed outline visits its first point again with the full length behind it, so the texture
    // ends at 1 there instead of running back to 0.
    for (size_t i = 0; i < (closed ? count + 1 : count); ++i) {
        const Vector2 point = outline[i % count];
        Vector2 before = outwards(point - outline[(i + count - 1) % count]);
        Vector2 after = outwards(outline[(i + 1) % count] - point);
        if (i > 0) along += glm::length(before);
        // An end of an open outline has one edge, which stands in for both, so normal and mitre
        // come out the same.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;

        const Vector2 first = glm::normalize(before);
        const Vector2 second = glm::normalize(after);
        const float cosine = glm::dot(first, second);
        // At a right angle, (1, 0) and (0, 1) give (1, 1), which moves both edges by 1. The floor
        // of 0.3 takes over where the outline turns by more than about 134°, and keeps the mitre
        // of a thin spike from growing without limit.
        const Vector2 mitre = (first + second) / std::max(1.0f + cosine, 0.3f);
        // A turn of 45° has a cosine of 0.71 and is split, while one of 30° has 0.87 and is
        // smoothed. The two points share a position, so the strip between them has no width.
        if (cosine < creaseCosine) {
            contour.push_back({point, first, mitre, along});
            contour.push_back({point, second, mitre, along});
        } else {
            // Weighting by length keeps a long flat side flat up to the small arc that rounds it.
            contour.push_back({point, glm::normalize(before + after), mitre, along});
        }
    }
    for (ContourPoint& point : contour) point.along /= along;
    return contour;
}

/// Moves a point of the outline inwards. Round a tip that is tighter than the move, the points would pass each other
/// and fold the surface, so they are pushed on until they meet.
Vector2 Inset(const Outline& outline, const ContourPoint& point, float distance) {
    constexpr int mostPushes = 60;
    // Serves both as the tolerance and as the spacing for measuring the slope of the distance
    // field.
    const float step = distance * 0.001f;
    Vector2 position = point.position - point.mitre * distance;
    // The signed distance is negative inside. A point meant to lie 0.1 deep but found at 0.07
    // lacks 0.03, and moves that far down the slope, away from the nearest edge. The limit ends
    // the search where the outline is too thin to be that deep anywhere. A distance of 0 skips the
    // loop, and with it a division by a step of 0.
    for (int push = 0; push < mostPushes && distance > 0.0f; ++push) {
        const auto at = [&](float x, float y) { return Outlines::SignedDistance(outline, position + Vector2(x, y)); };
        const float lacking = distance + at(0, 0);
        if (lacking < step) break;
        position -= Vector2(at(step, 0) - at(-step, 0), at(0, step) - at(0, -step)) / (2.0f * step) * lacking;
    }
    return position;
}

/// Where a face of a rounded box has its grid lines along one side.
std::vector<float> GridLines(float half, float radius) {
    if (radius <= 0.0f) return {-half, half};
    const float flat = half - radius;
    if (radius < smallCorner) return {-half, -flat, flat, half};
    // Box pushes grid points onto the rounding, where a face covers 45° before its neighbour takes
    // over. The tangent of 22.5° puts this line in the middle of that arc.
    const float middle = flat + radius * std::tan(quarterTurn / 4.0f);
    return {-half, -middle, -flat, flat, middle, half};
}

}  // namespace

MeshBuilder Box(Vector3 size, float cornerRadius) {
    const Vector3 half = size * 0.5f;
    // A larger radius would make the flat part negative, so a 1 × 1 × 0.1 box gets at most 0.05.
    const float radius = std::min({cornerRadius, half.x, half.y, half.z});
    // Seen from outside, each face's picture stands upright.
    constexpr std::array<std::array<int, 3>, 3> faceAxes{{{0, 2, 1}, {1, 0, 2}, {2, 0, 1}}};
    MeshBuilder box;
    for (const auto [out, across, up] : faceAxes) {
        for (const float side : {-1.0f, 1.0f}) {
            const std::vector<float> columns = GridLines(half[across], radius);
            std::vector<Vertex> grid;
            for (const float row : GridLines(half[up], radius)) {
                for (const float column : columns) {
                    Vertex vertex{.normal = Vector3(0.0f)};
                    vertex.normal[out] = side;
                    vertex.position[out] = half[out] * side;
                    vertex.position[across] = column;
                    vertex.position[up] = row;
                    // Taken from the flat grid before rounding, so the picture still spans 0..1
                    // over the full size of the face.
                    vertex.uv = Vector2(column / size[across] * (out == 2 ? -side : side), row / size[up]) + 0.5f;
                    if (radius > 0.0f) {
                        // The core is the nearest point of a box that is smaller by the radius on
                        // each side. With half = 0.5 and radius = 0.1, the corner (0.5, 0.5, 0.5)
                        // has its core at 0.4 and ends at about 0.458 on each axis. On the flat
                        // part only the outward axis differs, so the point stays where it is.
                        const Vector3 core = glm::clamp(vertex.position, radius - half, half - radius);
                        vertex.normal = glm::normalize(vertex.position - core);
                        vertex.position = core + vertex.normal * radius;
                    }
                    grid.push_back(vertex);
                }
            }
            box.AddGrid(grid, columns.size());
        }
    }
    return box;
}

MeshBuilder Quad(Vector2 size) {
    std::vector<Vertex> corners;
    // Two rows of two, with u running fastest, as the row width of 2 below expects.
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        corners.push_back({Vector3((uv - 0.5f) * size, 0.0f), {0, 0, -1}, uv});
    }
    MeshBuilder quad;
    quad.AddGrid(corners, 2);
    return quad;
}

MeshBuilder Sphere(float radius, Sweep sweep) {
    Outline profile;
    // From the bottom pole to the top one, so that normals face outwards. 24 segments give 12
    // steps of 15°, the same as round the axis.
    AddArc(profile, {0, 0}, radius, -quarterTurn, quarterTurn, std::max(sweep.segments / 2, 2));
    return Lathe(profile, false, sweep).Paint([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); });
}

MeshBuilder Capsule(float radius, float height, Sweep sweep) {
    // With a height of 2 and a radius of 0.5 this is 0.5. A height below twice the radius gives 0,
    // which leaves a sphere of the full radius.
    const float halfShaft = std::max(height * 0.5f - radius, 0.0f);
    const int steps = std::max(sweep.segments / 4, 3);
    Outline profile;
    AddArc(profile, {0, -halfShaft}, radius, -quarterTurn, 0.0f, steps);
    AddArc(profile, {0, halfShaft}, radius, 0.0f, quarterTurn, steps);
    // Normals point away from the nearest point of the shaft's axis, replacing those that Contour
    // averaged from the edges.
    return Lathe(profile, false, sweep).Paint([&](Vertex& vertex) {
        vertex.normal =
            glm::normalize(vertex.position - Vector3(0, std::clamp(vertex.position.y, -halfShaft, halfShaft), 0));
    });
}

MeshBuilder Cylinder(float radius, float topRadius, float height, float edgeRadius, Sweep sweep) {
    const float half = height * 0.5f;
    // The profile starts and ends on the axis, so the sweep itself makes the flat ends. A top
    // radius of 0 puts the last two points in one place, hence the tidying before the corners are
    // rounded.
    const Outline profile = Outlines::Tidied({{0, -half}, {radius, -half}, {topRadius, half}, {0, half}}, false);
    return Lathe(Outlines::Rounded(profile, edgeRadius, false, edgeRadius < smallCorner ? 3 : 4), false, sweep);
}

MeshBuilder Torus(float radius, float tubeRadius, Sweep sweep, int tubeSegments) {
    Outline profile;
    // Starting at minus half a turn puts the seam on the side nearest to the axis.
    AddArc(profile, {radius, 0}, tubeRadius, -halfTurn, halfTurn,
           tubeSegments > 0 ? tubeSegments : std::clamp(sweep.segments / 2, 10, 16));
    return Lathe(profile, true, sweep);
}

MeshBuilder Lathe(const Outline& profile, bool closed, Sweep sweep) {
    const Outline outline = Outlines::Tidied(profile, closed);
    MeshBuilder lathe;
    if (outline.size() < 2) return lathe;
    const float angle = glm::radians(sweep.degrees);
    const auto turned = [](Vector2 point, Vector2 heading) {
        return Vector3(point.x * heading.x, point.y, point.x * heading.y);
    };

    std::vector<Vertex> grid;
    for (const ContourPoint& point : Contour(outline, closed)) {
        // The last column of a full turn repeats the first one's positions, but with u = 1 instead
        // of 0.
        for (int i = 0; i <= sweep.segments; ++i) {
            const float u = Share(i, sweep.segments);
            const Vector2 heading = OnCircle(angle * u);
            grid.push_back({turned(point.position, heading), turned(point.normal, heading), {u, point.along}});
        }
    }
    lathe.AddGrid(grid, static_cast<size_t>(sweep.segments) + 1);

    if (sweep.degrees >= 360.0f) return lathe;
    for (const auto& [a, b, c] : Outlines::Triangulate(outline)) {
        // Caps face away from the swept part. After a sweep of 90° the end lies towards +z and
        // faces 180°, which is -x; the start lies towards +x and faces -z.
        for (const auto& [end, facing] : {std::pair(0.0f, -quarterTurn), std::pair(angle, angle + quarterTurn)}) {
            const auto cap = [&, end = end, facing = facing](size_t index) {
                return Vertex{turned(outline[index], OnCircle(end)), turned({1, 0}, OnCircle(facing))};
            };
            lathe.AddTriangle(cap(a), cap(b), cap(c));
        }
    }
    return lathe;
}

MeshBuilder Extrude(const Outline& face, float depth, float bevel) {
    const Outline outline = Outlines::Tidied(face, true);
    MeshBuilder solid;
    if (outline.size() < 3) return solid;
    const std::vector<ContourPoint> contour = Contour(outline, true);
    const float half = depth * 0.5f;
    // A bevel deeper than half the depth would make the front and back roundings pass each other.
    bevel = std::min(bevel, half);

    std::vector<Vertex> wall;
    const int steps = bevel > 0.0f ? bevelSteps : 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // Rows run from the back face to the front, so the back bevel counts down. Dividing by
            // bevelSteps rather than steps avoids 0 / 0 without a bevel, where both rows get an
            // angle of 0.
            const Vector2 tilt = OnCircle(quarterTurn * Share(side < 0.0f ? steps - step : step, bevelSteps));
            for (const ContourPoint& point : contour) {
                // With half = 0.1 and bevel = 0.05, angle 0 gives no inset at z = 0.05, and a
                // quarter turn gives an inset of 0.05 at z = 0.1.
                const Vector2 position = Inset(outline, point, bevel * (1.0f - tilt.x));
                wall.push_back({Vector3(position, side * (half - bevel * (1.0f - tilt.y))),
                                Vector3(point.normal * tilt.x, side * tilt.y), position + 0.5f});
            }
        }
    }
    solid.AddGrid(wall, contour.size());

    Outline inset;
    // The same inset as in the first and last rows of the wall, so caps and wall meet. Contour
    // doubles sharp corners and repeats the start, so the result is tidied before it is
    // triangulated.
    for (const ContourPoint& point : contour) inset.push_back(Inset(outline, point, bevel));
    inset = Outlines::Tidied(inset, true);
    for (const auto& [a, b, c] : Outlines::Triangulate(inset)) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto cap = [&](size_t index) {
                return Vertex{Vector3(inset[index], side * half), {0, 0, side}, inset[index] + 0.5f};
            };
            solid.AddTriangle(cap(a), cap(b), cap(c));
        }
    }
    return solid;
}

MeshBuilder Rail(const Outline& section, const std::vector<Vector3>& path) {
    const Outline outline = Outlines::Tidied(section, true);
    MeshBuilder rail;
    if (outline.size() < 3 || path.size() < 2) return rail;
    const std::vector<ContourPoint> contour = Contour(outline, true);
    const size_t last = path.size() - 1;

    std::vector<Vertex> grid;
    float travelled = 0.0f;
    for (size_t i = 0; i <= last; ++i) {
        // The frame looks from the previous point to the next one, so at a bend the section stands
        // between both directions. At the ends the point itself replaces the missing neighbour.
        const Vector3 before = path[i > 0 ? i - 1 : 0];
        const Quaternion frame = Math::LookRotation(path[std::min(i + 1, last)] - before);
        travelled += glm::distance(before, path[i]);
        const auto vertex = [&](Vector2 point, Vector3 normal) {
            return Vertex{path[i] + frame * Vector3(point, 0.0f), frame * normal, {point.x, travelled}};
        };
        for (const ContourPoint& point : contour) grid.push_back(vertex(point.position, {point.normal, 0.0f}));
        if (i != 0 && i != last) continue;
        // Given in the section's own frame; the vertex helper turns it to face out along the path.
        const Vector3 out = i == 0 ? Math::back : Math::forward;
        for (const auto& [a, b, c] : Outlines::Triangulate(outline)) {
            rail.AddTriangle(vertex(outline[a], out), vertex(outline[b], out), vertex(outline[c], out));
        }
    }
    rail.AddGrid(grid, contour.size());
    return rail;
}

MeshBuilder Tube(const std::vector<Vector4>& points, bool closed, int segments) {
    MeshBuilder tube;
    const size_t count = points.size();
    if (count < 2) return tube;
    std::vector<Vertex> grid;
    Vector3 side(0.0f);
    for (size_t i = 0; i < (closed ? count + 1 : count); ++i) {
        const Vector4 point = points[i % count];
        // At an open end the difference becomes zero and adds nothing to the heading. The two
        // directions are normalised before they are added, so a long stretch doesn't outweigh a
        // short one.
        const Vector4 before = closed || i > 0 ? points[(i + count - 1) % count] : point;
        const Vector4 after = closed || i + 1 < count ? points[(i + 1) % count] : point;
        const Vector3 forward =
            Math::Normalized(Math::Normalized(Vector3(point - before)) + Math::Normalized(Vector3(after - point)));
        // Carrying the last ring's side along keeps the tube from twisting.
        side = Math::Normalized(side - forward * glm::dot(side, forward));
        // Happens on the first ring, and wherever the tube turns right into the old side. World y
        // serves as the reference unless the tube runs within about 26° of it, where the cross
        // product would grow short.
        if (side == Vector3(0.0f)) {
            side =
                Math::Normalized(glm::cross(forward, std::abs(forward.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
        }
        // Step 0 is a full ring. Steps towards -3 or 3 shrink it over a half ball, down to a point
        // one radius beyond the end.
        const auto addRing = [&](int capStep) {
            const Vector2 tilt = OnCircle(quarterTurn * static_cast<float>(capStep) / bevelSteps);
            for (int j = 0; j <= segments; ++j) {
                const Vector2 round = OnCircle(2.0f * halfTurn * Share(j, segments));
                const Vector3 normal =
                    (side * round.x + glm::cross(forward, side) * round.y) * tilt.x + forward * tilt.y;
                grid.push_back({Vector3(point) + normal * point.w, normal, {Share(j, segments), Share(i, count - 1)}});
            }
        };
        // The first ring of an open tube runs its steps from -3 to 0 and the last from 0 to 3, so
        // rows stay in order along the tube.
        const int first = !closed && i == 0 ? -bevelSteps : 0;
        const int last = !closed && i + 1 == count ? bevelSteps : 0;
        for (int capStep = first; capStep <= last; ++capStep) addRing(capStep);
    }
    tube.AddGrid(grid, static_cast<size_t>(segments) + 1);
    return tube;
}

}  // namespace Engine::Shapes

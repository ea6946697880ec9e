/*
 * Makes, refines and measures flat outlines, with no state kept between calls. Polygon and Star
 * produce corners, Smoothed and Rounded add points between or around them, and Tidied removes
 * repeats and settles the direction. Triangulate depends on that counter-clockwise direction,
 * because IsEar accepts only left turns. SignedDistance works for either direction, but needs
 * neighbouring points to differ.
 */
#include "engine/render/model/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine::Outlines {
namespace {

// Positive when b lies counter-clockwise from a; its size is twice the area of the triangle they
// span with the origin.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// An ear is a left turn whose triangle holds no other remaining corner, even on its border. Points
// that coincide with one of its own corners are passed over, so a repeated position does not block
// it.
bool IsEar(const Outline& polygon, const std::vector<size_t>& left, const std::array<size_t, 3>& ear) {
    const Vector2 a = polygon[ear[0]];
    const Vector2 b = polygon[ear[1]];
    const Vector2 c = polygon[ear[2]];
    return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(left, [&](size_t index) {
               const Vector2 p = polygon[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
                      Cross(a - c, p - c) >= 0.0f;
           });
}

}  // namespace

Outline Polygon(int sides, float radius) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * Math::pi * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back(Vector2(-std::sin(angle), std::cos(angle)) * radius);
    }
    return outline;
}

Outline Star(int points, float radius, float innerRadius) {
    Outline outline = Polygon(points * 2, 1.0f);
    // Even corners are the tips, starting at the top, and odd ones the notches: 5 points give 10
    // corners.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? radius : innerRadius;
    return outline;
}

Outline Rounded(const Outline& outline, float radius, bool closed, int steps) {
    if (radius <= 0.0f) return outline;
    const size_t count = outline.size();
    Outline rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 corner = outline[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Vector2 neighbour) {
            // An arc takes at most half of an edge, so those of two neighbouring corners can meet
            // but not overlap. On an edge of length 1, a radius of 0.25 starts a quarter of the
            // way along, and a radius of 3 at the middle.
            return glm::mix(corner, neighbour, std::min(radius / glm::distance(corner, neighbour), 0.5f));
        };
        const Vector2 from = towards(outline[(i + count - 1) % count]);
        const Vector2 to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic Bézier curve with the corner as its control point, so it bends towards
            // the corner without reaching it. Both ends are included: 4 steps give 5 points.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

std::vector<Vector4> Smoothed(const std::vector<Vector4>& points, bool closed, int steps) {
    const int count = static_cast<int>(points.size());
    if (steps < 2 || count < 3) return points;
    // The spline needs a neighbour beyond each end of a span. A closed curve wraps round, so -1 is
    // the last point; an open one repeats its end point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vector4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    // Each span leaves out its end, which the next one supplies as its start; the last span of an
    // open curve has no next. 5 points at 3 steps give 4 * 3 + 1 = 13 open, or 15 closed.
    if (!closed) curve.push_back(points.back());
    return curve;
}

Outline Smoothed(const Outline& outline, bool closed, int steps) {
    std::vector<Vector4> points;
    for (const Vector2& point : outline) points.emplace_back(point, 0.0f, 0.0f);
    Outline curve;
    for (const Vector4& point : Smoothed(points, closed, steps)) curve.emplace_back(point);
    return curve;
}

Outline Tidied(Outline outline, bool closed) {
    const auto same = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (closed && outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    // An open profile is closed through the y axis, about which it will be turned.
    Outline ring = outline;
    // The added points serve only to find the direction. For (1, 0), (1, 2) they are (0, 2) and
    // (0, 0), and the crosses sum to 4, twice the area, so the order stays; the reverse gives -4
    // and is turned round.
    if (!closed && !ring.empty()) ring.insert(ring.end(), {{0.0f, outline.back().y}, {0.0f, outline.front().y}});
    float area = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i) area += Cross(ring[i], ring[(i + 1) % ring.size()]);
    if (area < 0.0f) std::ranges::reverse(outline);
    return outline;
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& polygon) {
    std::vector<size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), size_t{0});
    std::vector<std::array<size_t, 3>> triangles;
    // `left` holds indices into the polygon, and each pass that clips removes one, so n corners
    // give n - 2 triangles, and fewer than 3 give none.
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        // An outline that crosses itself runs out of ears; clipping on regardless still ends.
        if (!IsEar(polygon, left, ear) && ++misses <= left.size()) continue;
        triangles.push_back(ear);
        // The next corner slides into this place and ++at then steps past it, which spreads the
        // clipping round the outline.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

float SignedDistance(const Outline& polygon, Vector2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, glm::mix(a, b, t)));
        // Counts the edges crossed by a ray towards +x, an odd number meaning inside. Comparing
        // with > at both ends makes a corner level with the point count once where the border
        // passes through it, and leaves out level edges.
        if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0.0f) == (b.y > a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

}  // namespace Engine::Outlines

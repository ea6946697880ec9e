#include "engine/render/model/PaintRegion.h"

#include <limits>

#include "engine/render/Noise.h"
#include "engine/render/model/Placement.h"

namespace Engine {
namespace {

using Region = MeshBuilder::Region;
using Slices = MeshBuilder::Slices;

constexpr float fullTurn = 2.0f * Math::pi;
constexpr float farAway = std::numeric_limits<float>::max();
// Each point painted asks every copy how far it is: the shipped balls paint at most 60 copies.
constexpr size_t mostCopies = 128;

// Each region is laid out about the y axis; the coat's "axis" turns it.

float TurnsAboutY(Vector3 p) {
    return std::atan2(p.z, p.x) / fullTurn;
}

/// The distance, in periods, to stripes that are centred on the whole numbers.
float ToStripe(float periods, float width) {
    return std::abs(periods - std::round(periods)) - width * 0.5f;
}

/// A point's height, less the "wave" or "zigzag" of [count, height] that runs round the axis. Without either, the
/// heights are flat.
std::pair<std::function<float(Vector3)>, bool> ReadHeight(ModelNode& coat) {
    const Vector2 wave = coat.Get("wave", Vector2(0.0f));
    const Vector2 zigzag = coat.Get("zigzag", Vector2(0.0f));
    if (wave.y == 0.0f && zigzag.y == 0.0f) return {[](Vector3 p) { return p.y; }, true};
    return {[=](Vector3 p) {
                const float turns = TurnsAboutY(p);
                return p.y - wave.y * std::cos(turns * wave.x * fullTurn) -
                       zigzag.y * 4.0f * ToStripe(turns * zigzag.x, 0.5f);
            },
            false};
}

/// The border on planes across the y axis, if the heights are flat.
std::optional<std::vector<Slices>> AcrossY(bool flat, Slices slices) {
    if (!flat) return std::nullopt;
    return std::vector{std::move(slices)};
}

Region Band(ModelNode& coat) {
    const Vector2 range = coat.Get("band", Vector2());
    const auto [height, flat] = ReadHeight(coat);
    return {[range, height = height](Vector3 p) { return std::max(range.x - height(p), height(p) - range.y); },
            AcrossY(flat, {.offsets = {range.x, range.y}}), true};
}

Region Stripes(ModelNode& coat) {
    const float period = coat.Length("stripes", 1.0f);
    const float width = coat.Get("width", 0.5f);
    const auto [height, flat] = ReadHeight(coat);
    return {[=, height = height](Vector3 p) { return ToStripe(height(p) / period, width) * period; },
            AcrossY(flat, {.offsets = {-width * period * 0.5f, width * period * 0.5f}, .period = period}), true};
}

Region Wedges(ModelNode& coat) {
    const auto count = static_cast<float>(coat.Count("wedges", 1));
    const float width = coat.Get("width", 0.5f);
    const float twist = coat.Get("twist", 0.0f) / 360.0f;  // turns a metre along the axis
    const float swirl = coat.Get("swirl", 0.0f) / 360.0f;  // turns a metre away from it
    Region wedges{[=](Vector3 p) {
        const float radius = std::hypot(p.x, p.z);
        const float turns = TurnsAboutY(p) - twist * p.y - swirl * radius;
        const float steepness = std::hypot(1.0f, fullTurn * radius * std::hypot(twist, swirl));
        return ToStripe(turns * count, width) * fullTurn * radius / count / steepness;
    }};
    if (twist != 0.0f || swirl != 0.0f) return wedges;
    // Straight wedges end on planes through the axis; a plane holds the borders on both of its sides.
    std::vector<float> halfTurns;
    for (float wedge = 0.0f; wedge < count; ++wedge) {
        for (const float side : {-0.5f, 0.5f}) {
            const float turns = (wedge + side * width) / count;
            halfTurns.push_back(turns * 2.0f - std::floor(turns * 2.0f));
        }
    }
    std::ranges::sort(halfTurns);
    std::vector<Slices> planes;
    for (size_t i = 0; i < halfTurns.size(); ++i) {
        if (i > 0 && halfTurns[i] - halfTurns[i - 1] < 1e-6f) continue;
        const float angle = halfTurns[i] * Math::pi;
        planes.push_back({.normal = {-std::sin(angle), 0.0f, std::cos(angle)}, .offsets = {0.0f}});
    }
    wedges.flatBorder = std::move(planes);
    return wedges;
}

Region Checks(ModelNode& coat) {
    const Vector3 size = coat.Get("checks", Math::one);
    std::vector<Slices> planes;
    for (int axis = 0; axis < 3; ++axis) {
        if (size[axis] <= 0.0f) continue;
        Vector3 normal(0.0f);
        normal[axis] = 1.0f;
        planes.push_back({.normal = normal, .offsets = {0.0f}, .period = size[axis]});
    }
    return {[=](Vector3 p) {
                float distance = farAway;
                float sign = -1.0f;
                for (int axis = 0; axis < 3; ++axis) {
                    if (size[axis] <= 0.0f) continue;
                    const float along = ToStripe(p[axis] / (2.0f * size[axis]) - 0.25f, 0.5f) * 2.0f * size[axis];
                    distance = std::min(distance, std::abs(along));
                    sign *= Math::Sign(along);
                }
                return distance * sign;
            },
            std::move(planes), true};
}

Region Spot(ModelNode& coat) {
    return {[radius = coat.Length("spot", 1.0f)](Vector3 p) { return Math::length(p) - radius; }};
}

Region Box(ModelNode& coat) {
    return {[half = coat.Get("box", Math::one) * 0.5f](Vector3 p) {
        const Vector3 beyond = glm::abs(p) - half;
        return std::max({beyond.x, beyond.y, beyond.z});
    }};
}

Region Patches(ModelNode& coat) {
    const float size = coat.Length("patches", 1.0f);
    const float level = Math::Lerp(0.2f, 0.8f, coat.Get("cover", 0.4f));
    const Vector3 shift(static_cast<float>(coat.Get("seed", 0)) * 7.31f + 0.37f);
    return {[=](Vector3 p) {
        const Vector3 at = p / size + shift;
        return (0.75f * Noise::Smooth(at) + 0.25f * Noise::Smooth(at * 2.1f) - level) * size;
    }};
}

/// The seams between panels spread over a ball.
Region Seams(ModelNode& coat) {
    const float width = coat.Get("width", 0.02f);
    // Each point painted is measured against every pair of panels.
    const std::vector<Vector3> spread = SpreadDirections(coat.Count("seams", 2, 2, 64));
    return {[width, centres = spread](Vector3 p) {
                const Vector3 own =
                    *std::ranges::max_element(centres, {}, [&](Vector3 centre) { return Math::dot(centre, p); });
                float distance = farAway;
                for (const Vector3& other : centres) {
                    if (other != own) distance = std::min(distance, Math::dot(p, Math::Normalized(own - other)));
                }
                return distance - width * 0.5f;
            },
            std::nullopt, false, 2 * spread.size()};
}

Region Line(ModelNode& coat) {
    const std::vector<Vector3> path = coat.ReadPath("line", "smooth");
    return {[points = path, width = coat.Get("width", 0.02f)](Vector3 p) {
                float distance = farAway;
                for (size_t i = 1; i < points.size(); ++i) {
                    const Vector3 from = points[i - 1];
                    const Vector3 span = points[i] - from;
                    const float t = Math::Clamp01(Math::dot(p - from, span) / Math::SqrLength(span));
                    distance = std::min(distance, Math::distance(p, from + span * t));
                }
                return distance - width * 0.5f;
            },
            std::nullopt, false, std::max<size_t>(path.size(), 1)};
}

/// An outline thrown onto whatever lies along the axis from the origin.
Region Decal(ModelNode& coat) {
    ModelNode shape(coat["decal"]);
    const Outline outline = shape.ReadOutline(true);
    shape.RejectUnusedKeys();
    float reach = 0.0f;
    for (const Vector2& point : outline) reach = std::max(reach, Math::length(point));
    return {[=](Vector3 p) {
                const Vector2 flat(p.x, p.z);
                const float beyond = Math::length(flat) - reach;
                return std::max(beyond > reach ? beyond : Outlines::SignedDistance(outline, flat), -p.y);
            },
            std::nullopt, false, std::max<size_t>(outline.size(), 1)};
}

constexpr std::pair<std::string_view, Region (*)(ModelNode&)> kinds[]{
    {"band", Band}, {"stripes", Stripes}, {"wedges", Wedges}, {"checks", Checks}, {"spot", Spot},
    {"box", Box},   {"patches", Patches}, {"seams", Seams},   {"line", Line},     {"decal", Decal}};

Region ReadKind(ModelNode& coat) {
    for (const auto& [name, read] : kinds) {
        if (!coat[name].IsNull()) return read(coat);
    }
    coat.Fail("expected a kind of paint, such as \"band\" or \"spot\"");
}

/// Takes +y to the axis so that a decal stands upright for whoever looks at it.
Matrix4 TurnTo(Vector3 axis) {
    if (std::abs(axis.y) > 0.999f) return glm::mat4_cast(Math::Euler(axis.y > 0.0f ? 0.0f : 180.0f, 0.0f, 0.0f));
    return glm::mat4_cast(Math::LookRotation(Math::ProjectOnPlane(Math::up, axis), axis));
}

/// The slices in the space from which `toRegion` takes points to theirs.
Slices Carried(const Slices& slices, const Matrix4& toRegion) {
    // dot(n, A p + t) = c is dot(A^T n, p) = c - dot(n, t).
    const Vector3 normal = glm::transpose(glm::mat3(toRegion)) * slices.normal;
    const float length = Math::length(normal);
    const float shift = Math::dot(slices.normal, Vector3(toRegion[3]));
    Slices carried{.normal = normal / length, .period = slices.period / length};
    for (const float offset : slices.offsets) carried.offsets.push_back((offset - shift) / length);
    return carried;
}

}  // namespace

Region ReadPaintRegion(ModelNode& coat) {
    struct Copy {
        Matrix4 toRegion;
        float scale;

        /// As `MultiplyPoint`, to the bit, with no work on the fourth row: each point painted asks every copy.
        [[nodiscard]] Vector3 Carry(Vector3 point) const {
            return (Vector3(toRegion[0]) * point.x + Vector3(toRegion[1]) * point.y) +
                   (Vector3(toRegion[2]) * point.z + Vector3(toRegion[3]));
        }
    };
    std::vector<Copy> copies;
    const Matrix4 turn = TurnTo(coat.Axis("axis"));
    for (const Matrix4& placement : ReadPlacements(coat, mostCopies)) {
        const float scale = std::min({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
        copies.push_back({glm::inverse(placement * turn), scale});
    }
    Region within{[](Vector3) { return -farAway; }, std::vector<Slices>(), false, 0};
    if (const Json limit = coat["within"]; !limit.IsNull()) {
        ModelNode node(limit);
        within = ReadPaintRegion(node);
        node.RejectUnusedKeys();
    }
    const float stroke = coat.Get("stroke", 0.0f);
    const float sign = coat.Get("invert", false) ? -1.0f : 1.0f;
    const Region one = ReadKind(coat);

    Region region{[=, distance = one.distance, within = within.distance](Vector3 point) {
        float nearest = farAway;
        for (const Copy& copy : copies) {
            nearest = std::min(nearest, distance(copy.Carry(point)) * copy.scale);
        }
        if (stroke > 0.0f) nearest = std::abs(nearest) - stroke * 0.5f;
        return std::max(nearest * sign, within(point));
    }};
    region.cost = copies.size() * one.cost + within.cost;
    // A stroke runs beside the border, which is no plane of the region's own.
    if (!one.flatBorder || !within.flatBorder || stroke > 0.0f) return region;
    std::vector<Slices> planes = *within.flatBorder;
    for (const Copy& copy : copies) {
        for (const Slices& slices : *one.flatBorder) planes.push_back(Carried(slices, copy.toRegion));
    }
    region.flatBorder = std::move(planes);
    // Copies may cover each other's planes, and a limit covers the planes beyond it.
    region.isAllBorder = one.isAllBorder && copies.size() == 1 && within.flatBorder->empty();
    return region;
}

}  // namespace Engine
